/*
 * Renders the whole catalogue into one image for a person to inspect. Each picture is keyed as its
 * file would be, then shown over a checkerboard so key pixels read as see-through. Each cell is
 * labelled with its sprite number and file name. Cells are grouped under section headings in order
 * of first appearance. One layout routine runs twice: first with no painter to measure the height,
 * then on the sheet, so both passes place everything identically.
 */
#include "contact_sheet.h"

#include "canvas.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace defset {
namespace {

constexpr int kSheetWidth = 1500;

// The keyed file as the game sees it: key pixels transparent.
QImage asLoaded(const QImage& painted) {
  // Any pixel that is pure black after keying is the key and becomes fully transparent; toKeyed
  // has already lifted covered black to grey, so it does not match.
  QImage keyed = toKeyed(painted).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0) line[x] = 0;
  }
  return keyed;
}

QString sectionOf(const Picture& p) {
  if (p.folder == "officer") return "Officer portraits (a..e)";
  if (p.folder == "landscape") return "Landscapes of the information panel";
  if (p.folder == "colorcode") return "Colour codes of tactical headquarters";
  if (p.folder == "type") return "Type folder: extra counters, unit-type pictures, event pictures";
  // Sprites 201..360 form the unit-counter block; the folder checks come first, so pictures in
  // other folders are sorted by folder instead.
  if (p.sprite >= 201 && p.sprite <= 360) return "Unit counters (15 colours, out of supply, out of command)";
  return "Map: hexes, terrain, sides, markers";
}

}  // namespace

QImage contactSheet(const std::vector<Picture>& set) {
  struct Cell {
    QImage image;
    int scale;
    QString label;
  };
  std::vector<std::pair<QString, std::vector<Cell>>> sections;
  for (const Picture& p : set) {
    const QString name = sectionOf(p);
    // Sections keep the order in which their first picture appears; sectionOf can return only six
    // names, so a linear search is enough.
    auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == name; });
    if (it == sections.end()) {
      sections.push_back({name, {}});
      it = sections.end() - 1;
    }
    // Pictures no larger than a cell plus a little are drawn at double size, so a 43 x 41 cell
    // shows as 86 x 82.
    const bool small = p.image.width() <= 43 && p.image.height() <= 50;
    it->second.push_back({asLoaded(p.image), small ? 2 : 1, QString::number(p.sprite) + " " + p.fileName});
  }

  QFont labelFont("DejaVu Sans");
  labelFont.setPixelSize(9);
  QFont headFont("DejaVu Sans");
  headFont.setPixelSize(15);
  headFont.setBold(true);

  // lay out once to find the height, then paint
  auto layout = [&](QPainter* p) {
    int y = 8;
    for (const auto& [title, cells] : sections) {
      if (p) {
        p->setFont(headFont);
        p->setPen(QColor(20, 20, 20));
        p->drawText(QPoint(10, y + 16), title);
      }
      y += 26;
      int x = 10;
      int rowHeight = 0;
      for (const Cell& c : cells) {
        // Each cell takes at least 80 pixels of width so the label has room, and 14 extra pixels
        // below the image hold the label.
        const int w = std::max(c.image.width() * c.scale, 80);
        const int h = c.image.height() * c.scale + 14;
        // A cell that would cross the right margin starts a new row 6 pixels below the tallest
        // cell of the current row.
        if (x + w > kSheetWidth - 10) {
          x = 10;
          y += rowHeight + 6;
          rowHeight = 0;
        }
        if (p) {
          const QRect box(x, y, c.image.width() * c.scale, c.image.height() * c.scale);
          // a checkerboard behind each picture shows which pixels are the key
          for (int cy = box.top(); cy < box.bottom(); cy += 6)
            for (int cx = box.left(); cx < box.right(); cx += 6)
              p->fillRect(QRect(cx, cy, 6, 6).intersected(box),
                          ((cx - box.left()) / 6 + (cy - box.top()) / 6) % 2 ? QColor(196, 196, 196) : QColor(150, 150, 150));
          p->drawImage(box, c.image);
          p->setFont(labelFont);
          p->setPen(QColor(30, 30, 30));
          p->drawText(QPoint(x, y + h - 3), c.label);
        }
        x += w + 8;
        rowHeight = std::max(rowHeight, h);
      }
      // Each section ends 14 pixels below its last row.
      y += rowHeight + 14;
    }
    return y;
  };

  // The first pass draws nothing and only returns the final y, which sets the sheet's height.
  const int height = layout(nullptr);
  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(QColor(236, 234, 226));
  QPainter p(&sheet);
  // Smooth scaling is off, so doubled pictures keep crisp pixels.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  layout(&p);
  p.end();
  return sheet;
}

}  // namespace defset

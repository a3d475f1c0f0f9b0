#include "main_window/splash_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <filesystem>

#include "map_view/sprites.h"
#include "platform/frontend.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "state/sounds.h"

namespace {

// A hex of the set with its black made transparent; the plain hex where the
// set lacks the sprite.
QImage keyedHex(int sprite) {
  const QImage& hex = SpritePic[sprite].isNull() ? SpritePic[1] : SpritePic[sprite];
  if (hex.isNull()) return {};
  QImage keyed = hex.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if ((line[x] & 0xFFFFFFu) == 0) line[x] = 0;
    }
  }
  return keyed;
}

// The splash picture: the game's name over a strip of the graphics set's own
// hexes, so that a missing set still shows a readable splash.
QPixmap splashPicture(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(20, 30, 60));
  sky.setColorAt(1, QColor(60, 80, 50));
  painter.fillRect(picture.rect(), sky);
  // Land above and below a row of sea; each picture is keyed once, not once per hex.
  const QImage land = keyedHex(1);
  const QImage sea = keyedHex(1004);
  for (int i = 0; i < size.width() / 42 + 1; ++i) {
    for (int row = 0; row < 3; ++row) {
      const QImage& hex = row == 1 ? sea : land;
      if (hex.isNull()) continue;
      painter.drawImage(i * 42 + (row % 2) * 21 - 21, size.height() - 130 + row * 30, hex);
    }
  }
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(52);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(230, 210, 140));
  painter.drawText(QRect(0, 30, size.width(), 70), Qt::AlignCenter, QStringLiteral("VARNHOLT"));
  QFont line(QStringLiteral("DejaVu Sans"));
  line.setPixelSize(15);
  painter.setFont(line);
  painter.setPen(QColor(220, 220, 220));
  painter.drawText(QRect(0, 105, size.width(), 24), Qt::AlignCenter,
                   QStringLiteral("A war game of hexes for up to ten sides"));
  return picture;
}

}  // namespace

Form10::Form10(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form10"));
  setFixedSize(480, 300);
  Picture1 = new QLabel(this);
  Picture1->setGeometry(0, 0, 480, 300);
  Command1 = new QPushButton(QStringLiteral("Allright"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(190, 138, 100, 28);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form10::doform10() {
  Picture1->setPixmap(splashPicture(Picture1->size()));
  // Start-up shows the splash before the frame: it waits over nothing.
  showOver(*this, nullptr);
  Command1->setFocus();
  form10key = 0;
  if (game.SoundOff == 0) frontend().playSound(std::filesystem::path(soundFile(Sound::Intro)));
  waitForAnswer(*this, [this] { return form10key != 0; });
  leave(*this);
}

void Form10::Command1_Click() { form10key = -1; }

void Form10::closeEvent(QCloseEvent* event) {
  form10key = -1;
  event->accept();
}

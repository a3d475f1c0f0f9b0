/*
 * Builds the information panel's controls at fixed window positions, passes mouse events from its
 * child controls to the main window's callbacks, and draws one hex's information into them.
 * drawHexInfo always refreshes the header. For a hex on the map while the map picture is shown, it
 * clears every picture and label and asks infoPanelView for a finished view. It then draws the hex
 * section and the unit section, and the unit section ends in the troop slots or the pool list.
 * PanelPicture keeps a back buffer that blit, print and counterOn draw into, and painting only
 * copies that buffer to the screen. The free functions at the end act on the panel held in
 * currentPanel, which the constructor sets and the destructor clears.
 */
#include "map_view/info_panel.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>

#include "map_view/hex_terrain.h"
#include "map_view/info_panel_rules.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "map_view/unit_counter.h"
#include "platform/qt/cut_to_place.h"
#include "platform/text_encoding.h"
#include "state/game_state.h"

namespace {

// The panel the free functions act on. Each constructor overwrites it, so the newest panel wins,
// and only that panel's own destructor resets it.
InfoPanel* currentPanel = nullptr;

// Colour keys handed to transBlt. Black is the key unless a view asks for cyan.
constexpr std::uint32_t kBlackKey = 0;
// Read in the 0x00BBGGRR order, this value has blue and green full and red zero, which is cyan.
constexpr std::uint32_t kCyanKey = 0xFFFF00;  // 0x00BBGGRR

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);

// Maps the rules' colour names to Qt colours. A value outside the enum falls through to black.
QColor colour(PanelColour c) {
  switch (c) {
    case PanelColour::Black: return Qt::black;
    case PanelColour::White: return Qt::white;
    case PanelColour::Green: return kGreen;
    case PanelColour::Yellow: return kYellow;
    case PanelColour::Red: return kRed;
    case PanelColour::Cyan: return kCyan;
  }
  return Qt::black;
}

// Every game string is held as cp1252 bytes, so each caption, tip and list line passes through
// here on its way to Qt.
QString text(const std::string& bytes) { return QString::fromStdString(cp1252ToUtf8(bytes)); }

// A null label is ignored, so callers may pass the unset indices of label and labelc.
void setCaption(NameLabel* l, const std::string& caption) {
  if (l) l->setText(text(caption));
}
// Besides emptying the text, this shows the label again in case something hid it.
void blank(NameLabel* l) {
  if (!l) return;
  l->setText(QString());
  l->setVisible(true);
}

// Copies the top-left width×height part of the sprite into the picture's buffer at (left, top),
// keyed by key. It does not schedule a repaint, so each drawing step ends with update() or
// clearPicture() on the picture.
void blit(PanelPicture* picture, int left, int top, int sprite, int width, int height,
          std::uint32_t key = kBlackKey) {
  transBlt(picture->buffer(), left, top, width, height, SpritePic[sprite], 0, 0, width, height, key);
}

// The label is owned by its Qt parent and is laid out in the parent's coordinates, with text
// anchored at the top-left.
NameLabel* makeLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                     const QFont& font, const QString& caption = {}) {
  auto* l = new NameLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(left, top, width, height);
  l->setFont(font);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

// ---- PanelPicture -------------------------------------------------------------

PanelPicture::PanelPicture(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           QColor background)
    : QWidget(parent), buffer_(width, height, QImage::Format_RGB32), background_(background) {
  // The buffer is made at the same width and height as the geometry set here, so the paint copy
  // maps pixel for pixel.
  setObjectName(name);
  setGeometry(left, top, width, height);
  // paintEvent covers the whole exposed rectangle from the buffer, so Qt need not erase the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  buffer_.fill(background_);
}

// Also schedules a repaint, so a picture cleared and not drawn again still shows blank.
void PanelPicture::clearPicture() {
  buffer_.fill(background_);
  update();
}

// Built anew on each call from the last name, size and boldness set, so a setter takes effect at
// the next print or counterOn.
QFont PanelPicture::currentFont() const { return layoutFont(fontName_, fontSize_, fontBold_); }

// Under twip scale the coordinates are divided by 15, so print(15, 20) on Picture3 lands at about
// pixel (1, 1.3). The 400×60 box with TextDontClip lets text run past the picture's right edge.
void PanelPicture::print(double x, double y, const std::string& line) {
  const double scale = twips_ ? 1.0 / 15.0 : 1.0;
  QPainter painter(&buffer_);
  painter.setFont(currentFont());
  painter.setPen(foreColour_);
  painter.drawText(QRectF(x * scale, y * scale, 400, 60),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text(line));
}

// Only the exposed rectangle is copied, at the same coordinates in widget and buffer.
void PanelPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), buffer_, event->rect());
}

// ---- InfoPanel ----------------------------------------------------------------

InfoPanel::InfoPanel(QWidget* parent) : QWidget(parent) {
  // The controls are built before the mask and filters, because both read the finished controls.
  setObjectName(QStringLiteral("InfoPanel"));
  setGeometry(0, 0, kWidth, kHeight);
  buildControls();
  QRegion shape;
  // The mask is the union of the six header labels and the two section widgets. Anything placed
  // outside these geometries would be neither drawn nor clickable.
  for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label7),
                     PicControl, PicUnit})
    shape += w->geometry();
  setMask(shape);
  // Points the shared picture buffers at Picture2's back buffer. The destructor clears this only
  // if it still points here.
  pictureBuffers.Picture2 = &Picture2->buffer();
  // Only these widgets and the non-null labelc entries get the filter. Plain label entries and
  // Picture3, Picture4 and Picture10 report no clicks.
  for (QWidget* w : {static_cast<QWidget*>(Picture9), static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Picture5),
                     static_cast<QWidget*>(Picture6), static_cast<QWidget*>(Picture7), static_cast<QWidget*>(Picture8),
                     PicUnit})
    w->installEventFilter(this);
  for (NameLabel* l : labelc)
    if (l) l->installEventFilter(this);
  currentPanel = this;
}

// Resets the counter targets of the four modes counterOn uses (9 for the stack panel, 2 for the
// selected counter, 6 and 7 for troop cargo), so none is left holding this panel's buffers.
InfoPanel::~InfoPanel() {
  if (pictureBuffers.Picture2 == &Picture2->buffer()) pictureBuffers.Picture2 = nullptr;
  for (int mode : {2, 6, 7, 9}) setCounterTarget(mode, nullptr, layoutFont("Small Fonts", 7));
  if (currentPanel == this) currentPanel = nullptr;
}

InfoPanel* InfoPanel::current() { return currentPanel; }

// Apart from a tool tip on PicUnit, this always returns false, so the watched control still gets
// every event it is sent.
bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && watched == PicUnit) {
    // The tip is worked out just before it shows, which is as good as on every
    // movement and needs no tracking of the pointer over the child controls.
    if (!PicUnit_ToolTip) return false;
    // The callback receives the position in PicUnit's own coordinates, which is how
    // unitPanelToolTip's boxes are laid out.
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    return showTip(event, wrappedForTip(text(PicUnit_ToolTip(at.x(), at.y())), PicUnit), PicUnit);
  }
  // Every other event type is let through untouched, and only button releases go on to the click
  // handling below.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  // A filter hears the mouse even over a disabled control: while a window of
  // the game waits over the main window, the panel takes no click.
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isEnabled()) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  // The stack panel hears a release of any button, even one outside its rectangle, and the
  // callback sorts out the position.
  if (watched == Picture9) {
    if (Picture9_MouseUp) Picture9_MouseUp(at.x(), at.y());
    return false;
  }
  // A click: the left button let go over the control it went down on.
  if (mouse->button() != Qt::LeftButton || !widget->rect().contains(at.toPoint())) return false;
  if (watched == Picture2) {
    if (Picture2_Click) Picture2_Click();
    return false;
  }
  // The troop pictures report their slot as 1..4, so Picture7 gives troopPicture_Click(3).
  const std::array<PanelPicture*, 4> troops{Picture5, Picture6, Picture7, Picture8};
  for (std::size_t k = 0; k < troops.size(); ++k)
    if (watched == troops[k] && troopPicture_Click) troopPicture_Click(static_cast<int32_t>(k) + 1);
  // A label reports its own index in labelc unchanged, so a click on labelc[9] calls
  // labelc_Click(9).
  for (std::size_t i = 0; i < labelc.size(); ++i)
    if (labelc[i] && watched == labelc[i] && labelc_Click) labelc_Click(static_cast<int32_t>(i));
  return false;
}

// The header labels are children of the panel and are placed in window coordinates. Everything
// else sits inside PicControl or PicUnit and is placed relative to them.
void InfoPanel::buildControls() {
  const QFont sans = layoutFont("MS Sans Serif", 8.25);
  const QFont sansBold = layoutFont("MS Sans Serif", 8.25, true);
  const QFont small = layoutFont("Small Fonts", 6.75);
  const QFont smallBold = layoutFont("Small Fonts", 6.75, true);
  const QFont figure = layoutFont("MS Sans Serif", 9.75, true);
  const QFont quantity = layoutFont("MS Sans Serif", 18, true);
  const QFont arial = layoutFont("Arial", 8.25, true);
  const QFont arialBig = layoutFont("Arial", 9.75, true);

  Label2 = makeLabel(this, "Label2", 810, 6, 50, 16, sans, "Player:");
  Label5 = makeLabel(this, "Label5", 862, 6, 127, 16, sans);
  Label3 = makeLabel(this, "Label3", 810, 26, 36, 16, sans, "Turn:");
  Label6 = makeLabel(this, "Label6", 847, 26, 43, 16, sans);
  Label4 = makeLabel(this, "Label4", 891, 26, 46, 16, sans, "Pol.Pts:");
  Label7 = makeLabel(this, "Label7", 938, 26, 55, 16, sans);

  // The hex section's container fills its own background, so the map does not show through between
  // its labels.
  PicControl = new QWidget(this);
  PicControl->setObjectName(QStringLiteral("PicControl"));
  PicControl->setGeometry(781, 519, 212, 161);
  PicControl->setAutoFillBackground(true);
  Label8 = makeLabel(PicControl, "Label8", 7, 2, 190, 16, sansBold);
  Label13 = makeLabel(PicControl, "Label13", 7, 17, 190, 16, sans);
  Label9 = makeLabel(PicControl, "Label9", 7, 31, 190, 16, sans);
  Label10 = makeLabel(PicControl, "Label10", 7, 43, 190, 16, sans);
  Label11 = makeLabel(PicControl, "Label11", 7, 56, 190, 16, sans);
  Label12 = makeLabel(PicControl, "Label12", 7, 69, 190, 16, sans);
  // The stack panel: drawHexSection puts the hex's terrain, the stack's counters and the supply
  // figures here.
  Picture9 = new PanelPicture(PicControl, "Picture9", 5, 83, 200, 75);

  PicUnit = new QWidget(this);
  PicUnit->setObjectName(QStringLiteral("PicUnit"));
  PicUnit->setGeometry(31, 518, 751, 163);
  PicUnit->setAutoFillBackground(true);
  // Picture2 is exactly one counter in size (43×41), which is the size every counter blit into it
  // uses.
  Picture2 = new PanelPicture(PicUnit, "Picture2", 5, 1, 43, 41);
  // Picture3 holds the officer portrait, and its disruption text is placed in twips.
  Picture3 = new PanelPicture(PicUnit, "Picture3", 60, 109, 40, 50);
  Picture3->setTwipScale(true);
  Picture3->setFontName("MS Sans Serif");
  Picture3->setFontSize(8.25);
  Picture3->setFontBold(true);
  Picture4 = new PanelPicture(PicUnit, "Picture4", 160, 76, 24, 25);
  Picture10 = new PanelPicture(PicUnit, "Picture10", 17, 81, 16, 15);
  // The four troop pictures, one per slot. They stay hidden until drawTroopSlots shows a slot that
  // has troops.
  const std::array<int, 4> slotLeft{263, 384, 505, 627};
  std::array<PanelPicture**, 4> slotPictures{&Picture5, &Picture6, &Picture7, &Picture8};
  for (int k = 0; k < 4; ++k) {
    *slotPictures[k] = new PanelPicture(PicUnit, QStringLiteral("Picture%1").arg(5 + k), slotLeft[k], 21, 120, 86);
    (*slotPictures[k])->setFontName("Small Fonts");
    (*slotPictures[k])->setFontSize(6.75);
    (*slotPictures[k])->hide();
  }
  // The pool list covers the same area as the troop slots and is shown instead of them for a
  // headquarters with a pool.
  List1 = new QListWidget(PicUnit);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(263, 5, 485, 145);
  List1->hide();

  // Both helpers name the control after its array and index, for example "labelc9", and store it
  // at that index.
  const auto lab = [this](int i, int left, int top, int width, int height, const QFont& font) {
    label[i] = makeLabel(PicUnit, QStringLiteral("label%1").arg(i), left, top, width, height, font);
  };
  const auto labc = [this](int i, int left, int top, int width, int height, const QFont& font) {
    labelc[i] = makeLabel(PicUnit, QStringLiteral("labelc%1").arg(i), left, top, width, height, font);
  };
  // labelc[6] holds the title: the unit's name, or the hex description when there is no unit.
  labc(6, 59, 4, 138, 16, [&] {
    QFont f = sansBold;
    f.setUnderline(true);
    return f;
  }());
  labelc[6]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  lab(7, 58, 19, 28, 14, small);
  labc(7, 87, 19, 170, 14, smallBold);
  labc(9, 39, 52, 60, 18, figure);
  labc(8, 114, 52, 60, 18, figure);
  labc(10, 187, 53, 60, 18, figure);
  labc(19, 38, 82, 70, 14, smallBold);
  labc(24, 124, 83, 34, 14, smallBold);
  labc(21, 188, 84, 70, 14, smallBold);
  lab(25, 113, 113, 140, 16, arial);
  lab(27, 27, 115, 30, 18, arialBig);
  lab(28, 28, 141, 30, 18, arialBig);
  lab(26, 130, 141, 40, 18, arialBig);
  lab(0, 177, 141, 40, 18, arialBig);
  lab(1, 224, 141, 30, 18, arialBig);
  // In each slot the caption and the type name share one index, and the quantity and the spare
  // share the next. The first index goes into label and the second into labelc. For slot k these
  // are 9+2k and 10+2k, which is the index n that drawTroopSlots uses; slot 1 uses 11 and 12.
  struct SlotLabels {
    int caption, typeName, quantity, spare;
    QPoint captionAt, typeAt, quantityAt, spareAt;
  };
  const std::array<SlotLabels, 4> slotLabels{{
      {11, 11, 12, 12, {264, 107}, {263, 117}, {264, 130}, {310, 149}},
      {13, 13, 14, 14, {387, 107}, {386, 117}, {387, 130}, {457, 149}},
      {15, 15, 16, 16, {505, 107}, {506, 117}, {507, 130}, {595, 150}},
      {17, 17, 18, 18, {627, 107}, {627, 117}, {629, 130}, {706, 147}},
  }};
  for (const SlotLabels& s : slotLabels) {
    lab(s.caption, s.captionAt.x(), s.captionAt.y(), 118, 11, small);
    labc(s.typeName, s.typeAt.x(), s.typeAt.y(), 118, 14, sansBold);
    labc(s.quantity, s.quantityAt.x(), s.quantityAt.y(), 118, 28, quantity);
    lab(s.spare, s.spareAt.x(), s.spareAt.y(), 40, 12, small);
  }
}

// The target must be set before drawing, since drawUnitCounter draws into whatever target the mode
// last received. The picture's current font at this moment becomes the counter's font.
void InfoPanel::counterOn(int32_t mode, PanelPicture* picture, int32_t left, int32_t top, int32_t unit, int32_t x,
                          int32_t y) {
  setCounterTarget(mode, &picture->buffer(), picture->currentFont());
  drawUnitCounter(mode, left, top, unit, x, y);
}

void InfoPanel::clearUnitPanel() { Picture9->clearPicture(); }

// label[7] is blanked once, on the loop's first pass, next to labelc[7].
void InfoPanel::clearInfoLabels() {
  blank(label[0]);
  blank(label[1]);
  blank(labelc[6]);
  for (int i = 7; i <= 10; ++i) {
    blank(labelc[i]);
    if (i == 7) blank(label[7]);
  }
  for (NameLabel* l : {labelc[19], labelc[21], labelc[24], label[25], label[26], label[27], label[28]}) blank(l);
  // The hex section's labels are emptied with setText rather than blank(), so their visibility
  // stays as it was.
  for (NameLabel* l : {Label8, Label9, Label10, Label11, Label12, Label13}) l->setText(QString());
  resetLowerInfoLabels();
}

// hideOrderButtons runs before the lower labels are cleared. Both arrays are cleared at indices
// 11..18, and every one of those indices exists in both.
void InfoPanel::resetLowerInfoLabels() {
  if (hideOrderButtons) hideOrderButtons();
  for (int i = 11; i <= 18; ++i) {
    blank(label[i]);
    blank(labelc[i]);
  }
  for (PanelPicture* p : {Picture5, Picture6, Picture7, Picture8}) p->hide();
}

// The header is written even for a hex off the map or while the map is hidden. Only the hex and
// unit sections depend on the checks below.
void InfoPanel::drawHexInfo(int32_t x, int32_t y) {
  const InfoPanelHeader header = infoPanelHeader();
  setCaption(Label5, header.regime);
  setCaption(Label6, header.turn);
  setCaption(Label7, header.points);

  if (!infoPanelShowsHex(x, y)) return;
  if (mapShown && !mapShown()) return;

  // Helper runs before anything is cleared or built.
  if (Helper) Helper();
  clearUnitPanel();
  clearInfoLabels();
  // The view is built only after the panel has been cleared. artyok2 goes into it for the
  // attack-mark tests.
  const InfoPanelView view = infoPanelView(x, y, artyok2);
  List1->hide();
  // The big counter too: the hex's terrain leaves its corners as they were,
  // and a join mark drawn there would stay on every counter after it.
  for (PanelPicture* p : {Picture2, Picture3, Picture10, Picture5, Picture6, Picture7, Picture8, Picture9})
    p->clearPicture();
  drawHexSection(view, x, y);
  drawUnitSection(view, x, y);
}

// Picture9 is shown and enabled only when the view has a terrain picture. Otherwise it keeps its
// state from the last draw.
void InfoPanel::drawHexSection(const InfoPanelView& view, int32_t x, int32_t y) {
  if (view.terrainSprite > 0) {
    blit(Picture9, 0, 0, view.terrainSprite, 200, 150);
    Picture9->show();
    Picture9->setEnabled(true);
  }

  if (view.stackShown) {
    // The font is set before the counters, because counterOn hands Picture9's current font to the
    // counter drawing.
    Picture9->setFontName("Small Fonts");
    Picture9->setFontSize(7);
    Picture9->setFontBold(true);
    // Index 0 is unused. Slots 1..3 sit at the left edges whose 43-pixel counters match the hit
    // boxes in stackPanelSlot.
    const std::array<int, 4> slotLeft{0, 5, 55, 105};
    for (int s = 1; s <= kStackSlots; ++s) {
      const StackCounterView& c = view.stack[s];
      if (c.unit == 0) continue;
      const int X = slotLeft[s];
      // Drawing order, bottom to top: counter, its figures, selection frame 801, attack mark (892
      // joined, 891 can join, 808 cannot), and the HQ sprite last.
      blit(Picture9, X, 30, c.sprite, 43, 41);
      counterOn(9, Picture9, X, 30, c.unit, x, y);
      if (c.selected) blit(Picture9, X, 30, 801, 43, 41);
      if (c.mark == AttackMark::Joined) blit(Picture9, X, 30, 892, 43, 41);
      else if (c.mark != AttackMark::None) blit(Picture9, X, 30, c.mark == AttackMark::CanJoin ? 891 : 808, 43, 41);
      if (c.hqSprite > 0) blit(Picture9, X, 30, c.hqSprite, 43, 41);
    }

    // Arial is set only after the counters, so the supply texts use it and the counter figures do
    // not.
    Picture9->setFontName("Arial");
    blit(Picture9, 170, 0, view.supplySprite, 30, 30);
    // The band text is printed bold in its band colour. The cost is printed after it in plain
    // black, and the colour stays black for the next drawing.
    if (view.supplyFigures) {
      Picture9->setForeColour(colour(view.band.colour));
      Picture9->setFontSize(8);
      Picture9->setFontBold(true);
      Picture9->print(80, 5, view.band.text);
      Picture9->setForeColour(Qt::black);
      Picture9->setFontBold(false);
      Picture9->print(120, 5, view.supplyCost);
    }
  }

  // These captions are set even for an unexplored hex, where the view leaves them empty and so
  // blanks them.
  setCaption(Label13, view.owner);
  setCaption(Label8, view.hexName);
  setCaption(Label9, view.people);
  setCaption(Label10, view.production);
  setCaption(Label11, view.shq);
  setCaption(Label12, view.damage);
}

// Without a unit, the panel still draws the hex's terrain into Picture2 and sets the title before
// finishing.
void InfoPanel::drawUnitSection(const InfoPanelView& view, int32_t x, int32_t y) {
  if (!view.unitShown) {
    PicUnit->hide();
    drawHexTerrain(x, y, 0, 0, 0, 2);
    Picture2->update();
    setCaption(labelc[6], view.title);
    finalStep();
    return;
  }

  PicUnit->show();
  // The terrain goes into Picture2 first, as the background under the counter.
  drawHexTerrain(x, y, 0, 0, 0, 2);
  if (view.counterSprite > 0) blit(Picture2, 0, 0, view.counterSprite, 43, 41);
  counterOn(2, Picture2, 0, 0, view.counterUnit, x, y);
  if (view.counterHqSprite > 0) blit(Picture2, 0, 0, view.counterHqSprite, 43, 41);
  // Sprite 893 is laid over every counter. A joined counter then also gets the selection frame 801
  // under its join mark 892.
  blit(Picture2, 0, 0, 893, 43, 41);
  if (view.counterMark == AttackMark::Joined) {
    blit(Picture2, 0, 0, 801, 43, 41);
    blit(Picture2, 0, 0, 892, 43, 41);
  } else if (view.counterMark != AttackMark::None) {
    blit(Picture2, 0, 0, view.counterMark == AttackMark::CanJoin ? 891 : 808, 43, 41);
  }
  Picture2->update();

  // Picture3 is cleared on every draw, so a unit without an officer shows an empty portrait.
  Picture3->clearPicture();
  if (view.officerShown) {
    if (view.portraitSprite > 0) blit(Picture3, 0, 0, view.portraitSprite, 40, 50);
    // Two black copies at twips (25, 30) and (5, 10) surround a white copy at (15, 20), which is
    // about one pixel each way.
    if (!view.disruption.empty()) {
      Picture3->setForeColour(Qt::black);
      Picture3->print(25, 30, view.disruption);
      Picture3->print(5, 10, view.disruption);
      Picture3->setForeColour(Qt::white);
      Picture3->print(15, 20, view.disruption);
    }
    Picture3->update();
  }
  setCaption(label[25], view.officerName);
  setCaption(label[26], view.landSkill);
  setCaption(label[0], view.seaSkill);
  setCaption(label[1], view.airSkill);
  setCaption(label[27], view.fame);
  setCaption(label[28], view.retreat);

  setCaption(labelc[6], view.title);
  setCaption(label[7], view.hqCaption);
  setCaption(labelc[7], view.hq);
  setCaption(labelc[8], view.experience);
  setCaption(labelc[9], view.readiness);
  setCaption(labelc[10], view.movement);
  setCaption(labelc[19], view.transport);
  setCaption(labelc[21], view.supply);
  setCaption(labelc[24], view.weight);
  // Picture10 was already cleared in drawHexInfo, so a view without a speed sprite leaves it
  // blank.
  if (view.speedSprite > 0) {
    blit(Picture10, 0, 0, view.speedSprite, 16, 15);
    Picture10->update();
  }
  // Only this picture can use the cyan key. The view decides which key to use.
  blit(Picture4, 0, 0, view.supplyPictureSprite, 24, 25, view.supplyPictureCyanKey ? kCyanKey : kBlackKey);
  Picture4->update();
  drawTroopSlots(view);
}

// A pool replaces the troop slots: the list is refilled line by line and the slot pictures are
// hidden.
void InfoPanel::drawTroopSlots(const InfoPanelView& view) {
  if (view.poolShown) {
    List1->show();
    List1->clear();
    for (PanelPicture* p : {Picture5, Picture6, Picture7, Picture8}) p->hide();
    for (const std::string& line : view.pool) List1->addItem(text(line));
    finalStep();
    return;
  }

  // Index 0 is null, so that pictures[k] lines up with the 1-based troops[k].
  const std::array<PanelPicture*, 5> pictures{nullptr, Picture5, Picture6, Picture7, Picture8};
  // The font is set again for each text, because the picture keeps whatever was set last,
  // including the Small Fonts set in buildControls.
  const auto slotText = [](PanelPicture* p, QColor colour, int left, int top, const std::string& line) {
    p->setFontName("arial");
    p->setFontSize(8);
    p->setFontBold(true);
    p->setForeColour(colour);
    p->print(left, top, line);
  };
  for (int k = 1; k <= 4; ++k) {
    const TroopSlotView& slot = view.troops[k];
    if (!slot.shown) continue;
    PanelPicture* picture = pictures[k];
    // For example, k = 3 gives n = 15: label[15] holds the caption, labelc[15] the type name,
    // labelc[16] the quantity, and label[16] is emptied.
    const int n = 9 + 2 * k;
    picture->show();
    // A type without a picture of its own shows none, in every slot.
    if (slot.sprite > 0) blit(picture, 0, 0, slot.sprite, 140, 100);
    setCaption(label[n], slot.caption);
    setCaption(labelc[n], slot.typeName);
    setCaption(label[n + 1], "");
    setCaption(labelc[n + 1], slot.quantity);
    if (!slot.cover.empty()) slotText(picture, kYellow, 4, 1, slot.cover);
    if (slot.cargoUnit > 0) {
      blit(picture, 0, 0, slot.cargoSprite, 43, 41);
      // Slot 2 draws its cargo through counter mode 6 and every other slot through mode 7. The
      // position passed is the selected hex, not the hex being shown.
      counterOn(k == 2 ? 6 : 7, picture, 0, 0, slot.cargoUnit, game.SelX, game.SelY);
      if (slot.cargoHqSprite > 0) blit(picture, 0, 0, slot.cargoHqSprite, 43, 41);
    }
    if (!slot.range.empty()) slotText(picture, kCyan, 4, 70, slot.range);
    if (!slot.frontPercent.empty()) slotText(picture, kRed, 91, 1, slot.frontPercent);
    picture->update();
  }
  finalStep();
}

// Order buttons are set only when no move or attack order is in progress.
void InfoPanel::finalStep() {
  // Drawing lets no window events run: a click handled half-way through would
  // see a half-drawn panel.
  if (game.OrderMove == 0 && game.OrderAttack == 0 && setOrderButtons) setOrderButtons();
}

// These forward to the current panel and do nothing when there is none.
void drawHexInfo(int32_t x, int32_t y) {
  if (InfoPanel* panel = InfoPanel::current()) panel->drawHexInfo(x, y);
}

void clearUnitPanel() {
  if (InfoPanel* panel = InfoPanel::current()) panel->clearUnitPanel();
}

void clearInfoLabels() {
  if (InfoPanel* panel = InfoPanel::current()) panel->clearInfoLabels();
}

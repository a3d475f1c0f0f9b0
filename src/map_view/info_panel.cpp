#include "map_view/info_panel.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/carry_capacity.h"
#include "combat/command_chain.h"
#include "map_view/hex_terrain.h"
#include "map_view/info_panel_rules.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "map_view/unit_counter.h"
#include "platform/numbers.h"
#include "platform/text_encoding.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/movement_allowance.h"
#include "state/engine_vars.h"

namespace {

InfoPanel* currentPanel = nullptr;

constexpr std::uint32_t kBlackKey = 0;
constexpr std::uint32_t kCyanKey = 0xFFFF00;  // 0x00BBGGRR

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);

bool validUnit(int32_t u) { return u >= 1 && u <= kMaxUnits; }
bool validOfficer(int32_t o) { return o >= 1 && o <= kMaxOfficers; }
// Owners and regimes outside 1..20 (the editor's 99 among them) are neutral.
int32_t regimeIndex(int32_t r) { return r >= 1 && r <= kMaxRegimeIndex ? r : 0; }
int32_t typeIndex(int32_t t) { return t >= 0 && t <= kMaxTypes ? t : 0; }
int32_t typeData(int32_t type, int attribute) { return game.TypeData[typeIndex(type)][attribute]; }

QString text(const std::string& bytes) { return QString::fromStdString(cp1252ToUtf8(bytes)); }
std::string dec(int64_t n) { return std::to_string(n); }
// The header's figures keep a blank where a minus sign would stand.
std::string numberText(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
std::string blurred(int32_t n) { return "+- " + std::to_string(n); }

void setCaption(QLabel* l, const std::string& caption) {
  if (l) l->setText(text(caption));
}
void blank(QLabel* l) {
  if (!l) return;
  l->setText(QString());
  l->setVisible(true);
}

void blit(PanelPicture* picture, int left, int top, int sprite, int width, int height,
          std::uint32_t key = kBlackKey) {
  transBlt(picture->buffer(), left, top, width, height, SpritePic[sprite], 0, 0, width, height, key);
}

int32_t frontPoints(int32_t type, int32_t quantity) {
  const int64_t p = static_cast<int64_t>(typeData(type, 16)) * quantity;
  return static_cast<int32_t>(
      std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The share of a class's front points that stands in the front line.
int32_t frontPercent(double share, int32_t points) {
  return share >= points ? 100 : floorToInt(share / points * 100 + 0.99);
}

std::string hexDescription(int32_t x, int32_t y) {
  if (game.HexLandscape[x][y] == 4) return "Sea hex";
  const int32_t owner = regimeIndex(game.HexOwner[x][y]);
  return owner > 0 ? game.RegimeName[owner] + " hex" : "Neutral hex";
}

QLabel* makeLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  const QFont& font, const QString& caption = {}) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(left, top, width, height);
  l->setFont(font);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setText(caption);
  return l;
}

}  // namespace

// ---- PanelPicture -------------------------------------------------------------

PanelPicture::PanelPicture(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           QColor background)
    : QWidget(parent), buffer_(width, height, QImage::Format_RGB32), background_(background) {
  setObjectName(name);
  setGeometry(left, top, width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  buffer_.fill(background_);
}

void PanelPicture::clearPicture() {
  buffer_.fill(background_);
  update();
}

QFont PanelPicture::currentFont() const { return layoutFont(fontName_, fontSize_, fontBold_); }

void PanelPicture::print(double x, double y, const std::string& line) {
  const double scale = twips_ ? 1.0 / 15.0 : 1.0;
  QPainter painter(&buffer_);
  painter.setFont(currentFont());
  painter.setPen(foreColour_);
  painter.drawText(QRectF(x * scale, y * scale, 400, 60),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text(line));
}

void PanelPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), buffer_, event->rect());
}

// ---- InfoPanel ----------------------------------------------------------------

InfoPanel::InfoPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("InfoPanel"));
  setGeometry(0, 0, kWidth, kHeight);
  buildControls();
  QRegion shape;
  for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label7),
                     PicControl, PicUnit})
    shape += w->geometry();
  setMask(shape);
  pictureBuffers.Picture2 = &Picture2->buffer();
  for (QWidget* w : {static_cast<QWidget*>(Picture9), static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Picture5),
                     static_cast<QWidget*>(Picture6), static_cast<QWidget*>(Picture7), static_cast<QWidget*>(Picture8),
                     PicUnit})
    w->installEventFilter(this);
  for (QLabel* l : labelc)
    if (l) l->installEventFilter(this);
  currentPanel = this;
}

InfoPanel::~InfoPanel() {
  if (pictureBuffers.Picture2 == &Picture2->buffer()) pictureBuffers.Picture2 = nullptr;
  for (int mode : {2, 6, 7, 9}) setCounterTarget(mode, nullptr, layoutFont("Small Fonts", 7));
  if (currentPanel == this) currentPanel = nullptr;
}

InfoPanel* InfoPanel::current() { return currentPanel; }

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && watched == PicUnit) {
    // The tip is set just before it shows, which is as good as on every
    // movement and needs no tracking of the pointer over the child controls.
    if (PicUnit_ToolTip) {
      const QPoint at = static_cast<QHelpEvent*>(event)->pos();
      PicUnit->setToolTip(text(PicUnit_ToolTip(at.x(), at.y())));
    }
    return false;
  }
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  if (watched == Picture9) {
    if (Picture9_MouseUp) Picture9_MouseUp(at.x(), at.y());
    return false;
  }
  // A click: the left button let go over the control it went down on.
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (mouse->button() != Qt::LeftButton || !widget || !widget->rect().contains(at.toPoint())) return false;
  if (watched == Picture2) {
    if (Picture2_Click) Picture2_Click();
    return false;
  }
  const std::array<PanelPicture*, 4> troops{Picture5, Picture6, Picture7, Picture8};
  for (std::size_t k = 0; k < troops.size(); ++k)
    if (watched == troops[k] && troopPicture_Click) troopPicture_Click(static_cast<int32_t>(k) + 1);
  for (std::size_t i = 0; i < labelc.size(); ++i)
    if (labelc[i] && watched == labelc[i] && labelc_Click) labelc_Click(static_cast<int32_t>(i));
  return false;
}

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
  Picture9 = new PanelPicture(PicControl, "Picture9", 5, 83, 200, 75);

  PicUnit = new QWidget(this);
  PicUnit->setObjectName(QStringLiteral("PicUnit"));
  PicUnit->setGeometry(31, 518, 751, 163);
  PicUnit->setAutoFillBackground(true);
  Picture2 = new PanelPicture(PicUnit, "Picture2", 5, 1, 43, 41);
  Picture3 = new PanelPicture(PicUnit, "Picture3", 60, 109, 40, 50);
  Picture3->setTwipScale(true);
  Picture3->setFontName("MS Sans Serif");
  Picture3->setFontSize(8.25);
  Picture3->setFontBold(true);
  Picture4 = new PanelPicture(PicUnit, "Picture4", 160, 76, 24, 25);
  Picture10 = new PanelPicture(PicUnit, "Picture10", 17, 81, 16, 15);
  const std::array<int, 4> slotLeft{263, 384, 505, 627};
  std::array<PanelPicture**, 4> slotPictures{&Picture5, &Picture6, &Picture7, &Picture8};
  for (int k = 0; k < 4; ++k) {
    *slotPictures[k] = new PanelPicture(PicUnit, QStringLiteral("Picture%1").arg(5 + k), slotLeft[k], 21, 120, 86);
    (*slotPictures[k])->setFontName("Small Fonts");
    (*slotPictures[k])->setFontSize(6.75);
    (*slotPictures[k])->hide();
  }
  List1 = new QListWidget(PicUnit);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(263, 5, 485, 145);
  List1->hide();

  const auto lab = [this](int i, int left, int top, int width, int height, const QFont& font) {
    label[i] = makeLabel(PicUnit, QStringLiteral("label%1").arg(i), left, top, width, height, font);
  };
  const auto labc = [this](int i, int left, int top, int width, int height, const QFont& font) {
    labelc[i] = makeLabel(PicUnit, QStringLiteral("labelc%1").arg(i), left, top, width, height, font);
  };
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

void InfoPanel::counterOn(int32_t mode, PanelPicture* picture, int32_t left, int32_t top, int32_t unit, int32_t x,
                          int32_t y) {
  setCounterTarget(mode, &picture->buffer(), picture->currentFont());
  drawUnitCounter(mode, left, top, unit, x, y);
}

void InfoPanel::clearUnitPanel() { Picture9->clearPicture(); }

void InfoPanel::clearInfoLabels() {
  blank(label[0]);
  blank(label[1]);
  blank(labelc[6]);
  for (int i = 7; i <= 10; ++i) {
    blank(labelc[i]);
    if (i == 7) blank(label[7]);
  }
  for (QLabel* l : {labelc[19], labelc[21], labelc[24], label[25], label[26], label[27], label[28]}) blank(l);
  for (QLabel* l : {Label8, Label9, Label10, Label11, Label12, Label13}) l->setText(QString());
  resetLowerInfoLabels();
}

void InfoPanel::resetLowerInfoLabels() {
  if (hideOrderButtons) hideOrderButtons();
  for (int i = 11; i <= 18; ++i) {
    blank(label[i]);
    blank(labelc[i]);
  }
  for (PanelPicture* p : {Picture5, Picture6, Picture7, Picture8}) p->hide();
}

bool isInAttackList(int32_t x, int32_t y, int32_t slot) {
  if (game.OrderAttack == 0 || game.AttackerCount <= 0) return false;
  bool found = false;
  const int32_t count = std::min(game.AttackerCount, kMaxAttackers);
  for (int32_t i = 1; i <= count; ++i)
    if (game.AttackerX[i] == x && game.AttackerY[i] == y && game.AttackerSlot[i] == slot) found = true;
  return found;
}

void InfoPanel::drawHexInfo(int32_t x, int32_t y) {
  const int32_t viewer = regimeIndex(game.CurrentRegime);
  setCaption(Label5, game.RegimeName[viewer]);
  setCaption(Label6, numberText(game.Turn));
  setCaption(Label7, numberText(game.RegimePP[viewer]));

  if (x < 1 || y < 1 || x > game.MapWidth || y > game.MapHeight || x > kMaxMap || y > kMaxMap) return;
  if (mapShown && !mapShown()) return;

  if (Helper) Helper();
  clearUnitPanel();
  clearInfoLabels();
  const int32_t selX = std::clamp(game.SelX, 0, kMaxMap);
  const int32_t selY = std::clamp(game.SelY, 0, kMaxMap);
  if (game.SelSlot == 0 && game.HexUnit[selX][selY][1] > 0) game.SelSlot = 1;
  List1->hide();
  for (PanelPicture* p : {Picture3, Picture10, Picture5, Picture6, Picture7, Picture8, Picture9}) p->clearPicture();

  const int32_t explorer = game.CurrentRegime >= 0 && game.CurrentRegime <= kMaxRegimes ? game.CurrentRegime : 0;
  const bool explored = game.HexExplored[x][y][explorer] > 0 || game.EditMode == 1;
  int32_t cost = 999, seaLeg = 0, portX = 0;
  if (explored) {
    int sprite;
    const int32_t landscape = game.HexLandscape[x][y];
    if (landscape == 3) {
      const int32_t people = game.HexPeople[x][y];
      const int32_t own = people >= 0 && people <= kMaxPeople ? game.PeopleUrbanSprite[people] : 0;
      if (own != 0) sprite = own;
      else if (isInland(x, y) == 1) sprite = game.HexPopulation[x][y] > engineVar(Ev::TownSpritePop1) ? 813 : 817;
      else sprite = 818;
    } else {
      sprite = 810 + landscape;
    }
    blit(Picture9, 0, 0, sprite, 200, 150);
    for (int k = 1; k <= kMaxSHQSlots; ++k) {
      if (game.HexSHQSupplyCost[x][y][k] < cost) {
        cost = game.HexSHQSupplyCost[x][y][k];
        seaLeg = game.HexSHQSeaLeg[x][y][k];
        portX = game.HexSHQPortX[x][y][k];
      }
    }
    Picture9->show();
    Picture9->setEnabled(true);
  }

  if (game.HexVisible[x][y] > 0 || game.EditMode == 1) {
    Picture9->setFontName("Small Fonts");
    Picture9->setFontSize(7);
    Picture9->setFontBold(true);
    const std::array<int, 4> slotLeft{0, 5, 55, 105};
    for (int s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[x][y][s];
      if (!validUnit(u) || game.UnitSprite[u] <= 0) continue;
      const int X = slotLeft[s];
      blit(Picture9, X, 30, game.UnitSprite[u], 43, 41);
      counterOn(9, Picture9, X, 30, u, x, y);
      if (game.SelSlot == s) blit(Picture9, X, 30, 801, 43, 41);
      if (isInAttackList(x, y, s)) {
        blit(Picture9, X, 30, 892, 43, 41);
      } else if (game.OrderAttack > 0) {
        const int32_t v = game.HexUnit[selX][selY][s];
        int cannot = 0;
        if (calcHexDistance(game.SelX, game.SelY, game.OrderHexX, game.OrderHexY) != 1) cannot = 1;
        if (artyok2 && artyok2(s)) cannot = 0;
        if (game.UnitMP[v] < 2) cannot = 1;
        if (game.UnitRegime[v] != game.CurrentRegime) cannot = 1;
        blit(Picture9, X, 30, cannot == 1 ? 808 : 891, 43, 41);
      }
      if (game.UnitTHQSlot[u] > 0) blit(Picture9, X, 30, 850 + game.UnitTHQSlot[u], 43, 41);
    }

    Picture9->setFontName("Arial");
    int supplySprite = 842;
    if (cost == 999) supplySprite = 843;
    else if (seaLeg > 0 && portX == -1) supplySprite = 841;
    else if (seaLeg > 0) supplySprite = 844;
    blit(Picture9, 170, 0, supplySprite, 30, 30);
    if (cost != 999) {
      const double R = engineVar(Ev::ShqRange);
      struct Row {
        double factor;
        const char* full;
        const char* halved;
        QColor colour;
      };
      static const std::array<Row, 6> rows{{{0.5, "100%", "50%", kGreen},
                                            {0.6, "80%", "40%", kGreen},
                                            {0.7, "65%", "32%", kYellow},
                                            {0.8, "50%", "25%", kYellow},
                                            {0.9, "35%", "17%", kRed},
                                            {std::numeric_limits<double>::infinity(), "20%", "10%", kRed}}};
      const Row* row = &rows.back();
      for (const Row& r : rows) {
        if (cost <= r.factor * R) {
          row = &r;
          break;
        }
      }
      Picture9->setForeColour(row->colour);
      Picture9->setFontSize(8);
      Picture9->setFontBold(true);
      Picture9->print(80, 5, portX == -1 ? row->halved : row->full);
      Picture9->setForeColour(Qt::black);
      Picture9->setFontBold(false);
      Picture9->print(120, 5, "(" + dec(cost) + "/" + dec(engineVar(Ev::ShqRange)) + ")");
    }
  }

  const std::string coordinates = "(" + dec(x) + "," + dec(y) + ")";
  if (explored) {
    const int32_t owner = regimeIndex(game.HexOwner[x][y]);
    setCaption(Label13, owner > 0 ? game.RegimeName[owner] : "Neutral Territory");
    if (game.HexPopulation[x][y] == 0) {
      static const std::array<const char*, 7> names{"", "Plains", "Forest", "", "Sea", "Swamp", "Mountains"};
      const int32_t l = game.HexLandscape[x][y];
      if (l >= 1 && l <= 6 && l != 3) setCaption(Label8, names[l] + coordinates);
    }
  }
  if (game.HexPopulation[x][y] > 0 && explored) {
    const int32_t P = game.HexPopulation[x][y];
    const bool open = game.FogOfWar == 0 || (game.FogOfWar == 1 && game.HexOwner[x][y] == game.CurrentRegime);
    setCaption(Label8, game.HexName[x][y] + coordinates);
    const int32_t people = game.HexPeople[x][y];
    setCaption(Label9, dec(P) + " " + (people >= 0 && people <= kMaxPeople ? game.PeopleName[people] : ""));
    if (open) {
      const int32_t setting = game.HexProdSetting[x][y];
      if (setting > 0) {
        const int32_t t = typeIndex(setting);
        setCaption(Label10, dec(calcTypeCount(t, game.HexPopulation[selX][selY])) + "x " + game.TypeName[t]);
      } else if (setting == -1) {
        // A scenario may set the divisors to 0: the town then yields nothing.
        const double e201 = engineVar(Ev::PopulationDivider);
        const int32_t n = e201 > 0 ? floorToInt(P / e201 * engineVar(Ev::SupplyProductionMultiplier) - P / e201) : 0;
        setCaption(Label10, dec(n) + " Extra Supply Points");
      } else {
        const double e231 = engineVar(Ev::PopPerPoliticalPoint);
        setCaption(Label10, dec(e231 > 0 ? floorToInt(P / e231) : 0) + " Political Point(s)");
      }
      const int32_t shq = game.HexSupplySHQ[x][y];
      if (shq > 0 && validUnit(shq)) setCaption(Label11, "SHQ: " + game.UnitName[shq]);
    }
    if (game.HexDamage[x][y] > 0) setCaption(Label12, "(" + dec(game.HexDamage[x][y]) + "% DAM)");
  }

  drawUnitSection(x, y);
}

void InfoPanel::drawUnitSection(int32_t x, int32_t y) {
  game.SelHexUnits = 0;
  if (game.HexVisible[x][y] < 1 && game.FogOfWar > 0) {
    PicUnit->hide();
    drawHexTerrain(x, y, 0, 0, 0, 2);
    Picture2->update();
    setCaption(labelc[6], hexDescription(x, y));
    finalStep();
    return;
  }
  const auto& stack = game.HexUnit[x][y];
  if (stack[1] > 0 && game.SelSlot == 0) game.SelSlot = 1;
  if (stack[1] <= 0 && game.SelSlot > 0) game.SelSlot = 0;
  for (int k = 1; k <= kStackSlots; ++k)
    if (stack[k] > 0) game.SelHexUnits = k;
  if (game.SelSlot > game.SelHexUnits) game.SelSlot = game.SelHexUnits;

  const int32_t u = game.SelSlot >= 1 && game.SelSlot <= kStackSlots ? stack[game.SelSlot] : 0;
  if (game.SelSlot == 0 || !validUnit(u)) {
    PicUnit->hide();
    drawHexTerrain(x, y, 0, 0, 0, 2);
    Picture2->update();
    setCaption(labelc[6], hexDescription(x, y));
    finalStep();
    return;
  }

  const bool fog = game.UnitRegime[u] != game.CurrentRegime && game.EditMode != 1 && game.FogOfWar != 0;
  PicUnit->show();
  drawHexTerrain(x, y, 0, 0, 0, 2);
  if (game.UnitSprite[u] > 0) blit(Picture2, 0, 0, game.UnitSprite[u], 43, 41);
  counterOn(2, Picture2, 0, 0, u, x, y);
  if (game.UnitTHQSlot[u] > 0) blit(Picture2, 0, 0, 850 + game.UnitTHQSlot[u], 43, 41);
  blit(Picture2, 0, 0, 893, 43, 41);
  if (isInAttackList(x, y, game.SelSlot)) {
    blit(Picture2, 0, 0, 801, 43, 41);
    blit(Picture2, 0, 0, 892, 43, 41);
  } else if (game.OrderAttack > 0) {
    const int32_t s = game.HexUnit[std::clamp(game.SelX, 0, kMaxMap)][std::clamp(game.SelY, 0, kMaxMap)]
                                  [game.SelSlot];
    const bool reaches = calcHexDistance(game.SelX, game.SelY, game.OrderHexX, game.OrderHexY) == 1 ||
                         (artyok && artyok());
    const bool canJoin = reaches && game.UnitMP[s] >= 2 && game.UnitRegime[s] == game.CurrentRegime;
    blit(Picture2, 0, 0, canJoin ? 891 : 808, 43, 41);
  }
  Picture2->update();

  Picture3->clearPicture();
  const int32_t o = game.UnitOfficer[u];
  if (o > 0 && validOfficer(o)) {
    const int32_t portrait = game.OfficerPortrait[o];
    if (portrait >= 1 && portrait <= kMaxPortraits) blit(Picture3, 0, 0, 1800 + portrait, 40, 50);
    setCaption(label[25], game.OfficerName[o]);
    if (!fog) {
      setCaption(label[26], dec(game.OfficerLandSkill[o]));
      setCaption(label[0], dec(game.OfficerSeaSkill[o]));
      setCaption(label[1], dec(game.OfficerAirSkill[o]));
      const double m = calcDisruptionMod(u);
      if (m <= 0.99) {
        const std::string line = "-" + dec(floorToInt((1.0 - m) * 100.0)) + "%";
        Picture3->setForeColour(Qt::black);
        Picture3->print(25, 30, line);
        Picture3->print(5, 10, line);
        Picture3->setForeColour(Qt::white);
        Picture3->print(15, 20, line);
      }
    }
    setCaption(label[27], dec(game.OfficerFame[o]));
    if (!fog) setCaption(label[28], dec(game.OfficerRetreat[o]));
    Picture3->update();
  }

  if (fog) {
    for (QLabel* l : {label[26], label[0], label[1], label[28]}) setCaption(l, "N/A");
    const double r = blurDraw(u);
    blit(Picture4, 0, 0, 835, 24, 25);
    setCaption(labelc[21], "N/A");
    const double X = game.UnitXP[u];
    const double xp = std::clamp((X + X * 0.2) - (X * r) * 0.4, 10.0, 99.0);
    setCaption(labelc[8], blurred(floorToInt(xp)));
    const double R = game.UnitReadiness[u];
    const double ready = std::clamp((R + R * 0.2) - (R * r) * 0.4, 10.0, 100.0);
    setCaption(labelc[9], blurred(floorToInt(ready)));
    for (QLabel* l : {labelc[10], labelc[19], labelc[24]}) setCaption(l, "N/A");
    const std::array<std::pair<int32_t, int>, 4> quantities{{{game.UnitInfQty[u], 12},
                                                             {game.UnitMobQty[u], 14},
                                                             {game.UnitArtQty[u], 16},
                                                             {game.UnitArmQty[u], 18}}};
    for (const auto& [Q, element] : quantities) {
      if (Q <= 0) continue;
      const double q = std::max((Q + Q * 0.3) - (Q * r) * 0.6, 1.0);
      setCaption(labelc[element], blurred(floorToInt(q)));
    }
  }

  setCaption(labelc[6], game.UnitName[u]);
  if (fog) {
    drawTroopSlots(u, fog);
    return;
  }

  const auto hqName = [](int32_t hq) {
    return hq > 0 && validUnit(hq) ? game.UnitName[hq] : std::string("None assigned");
  };
  if (game.UnitSHQSlot[u] == 0 && game.UnitIsTHQ[u] == 0) {
    setCaption(label[7], "THQ");
    setCaption(labelc[7], hqName(game.UnitHQ[u]));
  }
  if (game.UnitIsTHQ[u] > 0) {
    setCaption(label[7], "SHQ");
    setCaption(labelc[7], hqName(game.UnitHQ[u]));
  }
  const int32_t regime = regimeIndex(game.UnitRegime[u]);
  if (game.UnitSHQSlot[u] > 0) {
    setCaption(label[7], "PLA");
    if (game.RegimeAI[regime] == 0) setCaption(labelc[7], "HUMAN");
    else if (game.RegimeAI[regime] > 0) setCaption(labelc[7], "AI");
  }
  setCaption(labelc[8], dec(game.UnitXP[u]));
  setCaption(labelc[9], dec(game.UnitReadiness[u]));
  setCaption(labelc[10], dec(game.UnitMP[u]));

  std::string transport;
  if (game.UnitTheater[u] == 0) transport = dec(calcSlotMP(x, y, game.SelSlot, true)) + "%";
  if (game.UnitSHQSlot[u] > 0) {
    blit(Picture10, 0, 0, 834, 16, 15);
    const int32_t slot = game.UnitSHQSlot[u] <= kMaxSHQSlots ? game.UnitSHQSlot[u] : 0;
    transport = dec(floorToInt(game.SHQPoolMobCap[regime][slot] / 1000.0)) + "Kcap";
  } else if (game.UnitTheater[u] == 0) {
    const int32_t c = calcSlotMPNoStore(x, y, game.SelSlot);
    static const std::array<int, 5> speedSprite{0, 832, 834, 831, 833};
    if (c >= 1 && c <= 4) {
      blit(Picture10, 0, 0, speedSprite[c], 16, 15);
      Picture10->update();
    }
  }
  setCaption(labelc[19], transport);

  if (game.UnitRegime[u] != game.CurrentRegime && game.EditMode != 1) {
    setCaption(labelc[21], "N/A");
    blit(Picture4, 0, 0, 835, 24, 25, kCyanKey);
  } else if (game.UnitSHQSlot[u] == 0) {
    const int32_t supply = game.UnitSupply[u];
    setCaption(labelc[21], dec(supply) + "%");
    int sprite = 840;
    if (supply == 100) sprite = 835;
    else if (supply > 80) sprite = 836;
    else if (supply > 60) sprite = 837;
    else if (supply > 40) sprite = 838;
    else if (supply > 0) sprite = 839;
    blit(Picture4, 0, 0, sprite, 24, 25, kCyanKey);
  } else {
    setCaption(labelc[21], dec(game.UnitSupply[u]));
    blit(Picture4, 0, 0, 835, 24, 25, kCyanKey);
  }
  Picture4->update();

  if (game.UnitSHQSlot[u] == 0) {
    if (game.UnitTheater[u] == 0 || game.UnitTheater[u] == 2) setCaption(labelc[24], dec(calcWeight(u)));
    else if (game.UnitTheater[u] == 1) setCaption(labelc[24], dec(calcCarryCapTheater(u, 0)));
  }
  drawTroopSlots(u, fog);
}

void InfoPanel::drawTroopSlots(int32_t u, bool fog) {
  if (game.UnitSHQSlot[u] > 0 && !fog) {
    if (game.EditMode == 1) game.CurrentRegime = game.HexOwner[std::clamp(game.SelX, 0, kMaxMap)]
                                                              [std::clamp(game.SelY, 0, kMaxMap)];
    List1->show();
    List1->clear();
    for (PanelPicture* p : {Picture5, Picture6, Picture7, Picture8}) p->hide();
    // The pool belongs to the headquarters' own regime, wherever it stands.
    const int32_t r = regimeIndex(game.UnitRegime[u]);
    const int32_t s = game.UnitSHQSlot[u] <= kMaxSHQSlots ? game.UnitSHQSlot[u] : 0;
    const int32_t count = std::min(engineVar(Ev::PoolSlots), kMaxPoolSlots);
    for (int32_t k = 1; k <= count; ++k) {
      const int32_t type = game.SHQPoolType[r][s][k];
      const int32_t quantity = game.SHQPoolQty[r][s][k];
      if (type > 0 && quantity > 0)
        List1->addItem(text(dec(quantity) + "x " + game.TypeName[typeIndex(type)]));
    }
    if (game.EditMode == 1) game.CurrentRegime = 0;
    finalStep();
    return;
  }

  const int32_t infT = game.UnitInfType[u], infQ = game.UnitInfQty[u];
  const int32_t artT = game.UnitArtType[u], artQ = game.UnitArtQty[u];
  const int32_t armT = game.UnitArmType[u], armQ = game.UnitArmQty[u];
  const int32_t P1 = frontPoints(infT, infQ);
  const int32_t P3 = frontPoints(artT, artQ);
  const int32_t P4 = frontPoints(armT, armQ);
  const bool frontArtillery = typeData(artT, 9) < 2;
  const FrontShares shares = frontShares(P1, P3, P4, infQ > 0, artQ > 0, armQ > 0, frontArtillery, engineVar(Ev::FrontsizeLimit));
  const double I = shares.infantry, A = shares.artillery, M = shares.armour;

  const int32_t theater = game.UnitTheater[u];
  static const std::array<std::array<const char*, 3>, 4> captions{{{"Soldier type", "Warship type", "Fighter type"},
                                                                   {"Mobile type", "Cargo type", "Transport type"},
                                                                   {"Artillery type", "Carrier type", "Bomber type"},
                                                                   {"Armour type", "Submarine type", "n/a"}}};
  const std::array<std::pair<int32_t, int32_t>, 4> troops{
      {{infT, infQ}, {game.UnitMobType[u], game.UnitMobQty[u]}, {artT, artQ}, {armT, armQ}}};
  const std::array<PanelPicture*, 4> pictures{Picture5, Picture6, Picture7, Picture8};
  const auto slotText = [](PanelPicture* p, QColor colour, int left, int top, const std::string& line) {
    p->setFontName("arial");
    p->setFontSize(8);
    p->setFontBold(true);
    p->setForeColour(colour);
    p->print(left, top, line);
  };
  const auto drawCargo = [&](int mode, PanelPicture* p, int32_t wantedTheater) {
    const int32_t v = game.UnitCargo[u];
    if (theater != 1 || !validUnit(v) || game.UnitTheater[v] != wantedTheater) return;
    blit(p, 0, 0, game.UnitSprite[v], 43, 41);
    counterOn(mode, p, 0, 0, v, game.SelX, game.SelY);
    if (game.UnitTHQSlot[v] > 0) blit(p, 0, 0, 850 + game.UnitTHQSlot[v], 43, 41);
  };

  for (int k = 1; k <= 4; ++k) {
    const auto [type, quantity] = troops[k - 1];
    if (quantity <= 0) continue;
    PanelPicture* picture = pictures[k - 1];
    const int n = 9 + 2 * k;
    picture->show();
    const int32_t sprite = game.TypeSprite[typeIndex(type)];
    // A type without a picture of its own shows none, in every slot.
    if (sprite > 0) blit(picture, 0, 0, sprite, 140, 100);
    setCaption(label[n], theater >= 0 && theater <= 2 ? captions[k - 1][theater] : "");
    setCaption(labelc[n], game.TypeName[typeIndex(type)]);
    setCaption(label[n + 1], "");
    if (!fog) setCaption(labelc[n + 1], "x" + dec(quantity));

    if (k == 1 && theater == 0 && !fog) {
      if (armQ > 0) {
        const int64_t carried = static_cast<int64_t>(typeData(armT, 2)) * armQ;
        const int32_t weight = typeData(infT, 1);
        // Infantry that weighs nothing counts as no infantry type at all.
        const double C = infT > 0 && weight != 0 ? floorToInt(static_cast<double>(carried) / weight)
                                                 : static_cast<double>(carried);
        const int32_t p = I >= P1 ? 100 : floorToInt(I / P1 * 100);
        const int32_t q = M >= P4 ? 100 : floorToInt(M / P4 * 100);
        const double D = C * q / 100;
        const double E = static_cast<double>(infQ) * p / 100;
        slotText(picture, kYellow, 4, 1,
                 D < floorToInt(E) ? "COV: " + dec(floorToInt(D / E * 100 + 0.5)) + "%" : std::string("COV: ALL"));
      }
      slotText(picture, kRed, 91, 1, dec(frontPercent(I, P1)) + "%");
    }
    if (k == 2) drawCargo(6, picture, 0);
    if (k == 3) {
      drawCargo(7, picture, 2);
      if (theater == 0) {
        const int32_t range = typeData(artT, 9);
        slotText(picture, kCyan, 4, 70, range > 1 ? "RANGE: " + dec(range) : std::string("FRONT ART"));
        if (!fog && range < 2) slotText(picture, kRed, 91, 1, dec(frontPercent(A, P3)) + "%");
      }
    }
    if (k == 4 && theater == 0 && !fog) slotText(picture, kRed, 91, 1, dec(frontPercent(M, P4)) + "%");
    picture->update();
  }
  finalStep();
}

void InfoPanel::finalStep() {
  // Drawing lets no window events run: a click handled half-way through would
  // see a half-drawn panel.
  if (game.OrderMove == 0 && game.OrderAttack == 0 && setOrderButtons) setOrderButtons();
}

void drawHexInfo(int32_t x, int32_t y) {
  if (InfoPanel* panel = InfoPanel::current()) panel->drawHexInfo(x, y);
}

void clearUnitPanel() {
  if (InfoPanel* panel = InfoPanel::current()) panel->clearUnitPanel();
}

void clearInfoLabels() {
  if (InfoPanel* panel = InfoPanel::current()) panel->clearInfoLabels();
}

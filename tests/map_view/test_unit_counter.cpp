/*
 * Checks how a unit counter's two texts are worked out and printed. The figures come from troops,
 * readiness and the unit divider, and a word can replace them. A fogged enemy shows a blurred
 * figure, and text is printed in the regime's colour. The UnitCounter fixture builds a 10 x 10
 * game with regimes 1 and 2, regime 1 playing, and one foot type; footUnit puts a formation of it
 * on hex 2,2. The printing tests point a mode at a picture with setCounterTarget, draw, set it
 * back to no picture, and compare against a QPainter printing the same texts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <string>

#include "map_view/unit_counter.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

// A foot type: soft attack 10, hard attack 2, soft defence 8, hard defence 4,
// 20 hit points, so one troop adds 10 + 2 to attack and 8 + 4 to defence.
int32_t footType() {
  const int32_t t = addTestType({.theater = 0, .typeClass = 1});
  game.TypeData[t][4] = 10;
  game.TypeData[t][6] = 2;
  game.TypeData[t][5] = 8;
  game.TypeData[t][7] = 4;
  game.TypeData[t][15] = 20;
  return t;
}

class UnitCounter : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1, {.colour = 1});
    addTestRegime(2, {.colour = 2});
    game.CurrentRegime = 1;
    // Figures are divided by 10, and a formation whose soft attack is below 250 shows "Low" in
    // place of its figures.
    setEngineVar(Ev::UnitDivider, 10);
    setEngineVar(Ev::MinSoftAttackToOccupy, 250);
    foot = footType();
  }

  int32_t footUnit(int32_t regime, int32_t quantity) {
    // Readiness 100 leaves the figures unscaled; ReadinessScalesTheFigures halves it.
    const int32_t u = addTestUnit(regime, 0, 2, 2);
    setTestTroops(u, 1, foot, quantity);
    game.UnitXP[u] = 100;
    game.UnitReadiness[u] = 100;
    game.UnitSprite[u] = 200 + game.RegimeBaseHexSprite[regime];
    return u;
  }

  int32_t foot = 0;
};

TEST_F(UnitCounter, OwnFormationsShowFiguresOrTheirWord) {
  struct Case {
    const char* what;
    int32_t quantity;
    // Non-zero puts the formation in a strategic HQ slot, whose counter reads "SHQ" in place of
    // its attack.
    int32_t shqSlot;
    std::string left, right;
  };
  // 30 troops: attack (300 + 60) / 10 = 36, defence (240 + 120) / 10 = 36.
  const Case cases[] = {
      {"full figures", 30, 0, "36", "36"},
      {"soft attack 200 below 250", 20, 0, "Low", ""},
      {"both capped at 99", 1000, 0, "99", "99"},
      {"strategic HQ keeps its defence", 30, 1, "SHQ", "36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t u = footUnit(1, c.quantity);
    game.UnitSHQSlot[u] = c.shqSlot;
    const CounterTexts texts = unitCounterTexts(u);
    EXPECT_EQ(texts.left, c.left);
    EXPECT_EQ(texts.right, c.right);
    // Regime 0 and an empty hex 2,2 keep each case's formation from stacking with the last, since
    // a hex holds three at most.
    game.UnitRegime[u] = 0;
    game.HexUnit[2][2] = {};
  }
}

TEST_F(UnitCounter, TrucksOnlyShowZeroWithThreeBlanks) {
  const int32_t trucks = addTestType({.theater = 0, .typeClass = 2, .carryCap = 10});
  const int32_t u = footUnit(1, 0);
  // Slot 1's foot troops are emptied and slot 2 holds five trucks, so nothing fights and the left
  // text is "   0".
  setTestTroops(u, 1, 0, 0);
  setTestTroops(u, 2, trucks, 5);
  const CounterTexts texts = unitCounterTexts(u);
  EXPECT_EQ(texts.left, "   0");
  EXPECT_EQ(texts.right, "");
}

TEST_F(UnitCounter, ReadinessScalesTheFigures) {
  const int32_t u = footUnit(1, 30);
  game.UnitReadiness[u] = 50;  // 360 * 50 / 100 = 180, / 10 = 18
  const CounterTexts texts = unitCounterTexts(u);
  EXPECT_EQ(texts.left, "18");
  EXPECT_EQ(texts.right, "18");
}

TEST_F(UnitCounter, FreeRecordPrintsNothing) {
  // No formation was added, so record 5 is free.
  const CounterTexts texts = unitCounterTexts(5);
  EXPECT_TRUE(texts.left.empty());
  EXPECT_TRUE(texts.right.empty());
}

TEST_F(UnitCounter, FoggedEnemyShowsOneBlurredFigureThatStaysAndLeavesTheGameDrawsAlone) {
  game.FogOfWar = 1;
  game.Turn = 7;
  const int32_t u = footUnit(2, 30);

  // The blur's own draw: a fresh stream, reset and seeded as the counter says.
  RandomStream reference;
  reference.reset();
  // Seeded from playing regime, turn, readiness and unit number, 1 + 7 + 100 + u here, so the same
  // unit on the same turn gives the same draw.
  reference.randomize(static_cast<double>(game.CurrentRegime + game.Turn + game.UnitReadiness[u] + u));
  const double r = reference.rnd();
  EXPECT_EQ(blurDraw(u), r);
  const double Y = 36 + 0.2 * 36;  // F = (36 + 36) / 2
  // Y less up to 40 per cent of itself, floored: with Y = 43.2 this runs from 25 as r nears 1 to
  // 43 at r = 0, the bounds checked below.
  const int n = static_cast<int>(std::floor(Y - 0.4 * r * Y));

  // The game's stream is seeded and its next draw noted; after two counters that same draw still
  // comes next, so the blur draws from its own stream.
  resetRandom();
  randomize(12345);
  const double expectedNext = rnd();
  resetRandom();
  randomize(12345);
  const CounterTexts first = unitCounterTexts(u);
  const CounterTexts again = unitCounterTexts(u);
  EXPECT_EQ(rnd(), expectedNext);

  EXPECT_EQ(first.left, "+-" + std::to_string(n));
  EXPECT_EQ(first.right, "");
  EXPECT_EQ(again.left, first.left);
  EXPECT_GE(n, 25);
  EXPECT_LE(n, 43);

  // Fog of war off, or editing: the true figures.
  game.FogOfWar = 0;
  EXPECT_EQ(unitCounterTexts(u).left, "36");
  game.FogOfWar = 1;
  game.EditMode = 1;
  EXPECT_EQ(unitCounterTexts(u).left, "36");
}

TEST_F(UnitCounter, FoggedStrategicHeadquartersIsNotNamed) {
  game.FogOfWar = 1;
  const int32_t u = footUnit(2, 20);
  game.UnitSHQSlot[u] = 1;
  // Fogged, the SHQ slot shows a blurred figure, not the word.
  EXPECT_EQ(unitCounterTexts(u).left.rfind("+-", 0), 0u);
}

TEST(RegimeTextColour, ReadsHexadecimalAndDecimalTexts) {
  resetUnitTestGame(10, 10);
  struct Case {
    const char* stored;
    QRgb colour;
  };
  // "&H" or "&h" reads hexadecimal with red in the low byte, so FF is red and FF0000 blue; digits
  // read decimal, 65280 being green; anything else, empty included, gives black.
  const Case cases[] = {{"&HFF", qRgb(255, 0, 0)},
                        {"&H00FF00", qRgb(0, 255, 0)},
                        {"&hff0000", qRgb(0, 0, 255)},
                        {"65280", qRgb(0, 255, 0)},
                        {"red", qRgb(0, 0, 0)},
                        {"", qRgb(0, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    game.RegimeTextColour[3] = c.stored;
    EXPECT_EQ(regimeTextColour(3), c.colour);
  }
  EXPECT_EQ(regimeTextColour(99), qRgb(0, 0, 0));
}

TEST_F(UnitCounter, PrintsInTheRegimeColourOnlyIntoNamedPictures) {
  game.RegimeTextColour[1] = "&HFF";
  const int32_t u = footUnit(1, 30);
  QImage picture(43, 41, QImage::Format_RGB32);
  // With mode 9 the counter prints into the picture in the regime's red; with mode 3 no red pixel
  // reaches it.
  for (int mode : {9, 3}) {
    SCOPED_TRACE(mode);
    picture.fill(Qt::white);
    setCounterTarget(mode, &picture, layoutFont("Small Fonts", 7, true));
    drawUnitCounter(mode, 0, 0, u, 2, 2);
    int reddish = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 150) {
          ++reddish;
          EXPECT_GE(x, 10);
          EXPECT_GE(y, 22);
        }
    if (mode == 9) EXPECT_GT(reddish, 0);
    else EXPECT_EQ(reddish, 0);
    setCounterTarget(mode, nullptr, layoutFont("Small Fonts", 7));
  }
}

// Each text is laid out once and kept: the counters still print exactly as a
// painter prints each text at the top left of its box, in every font, for
// one and several figures, the same text again, and words.
TEST_F(UnitCounter, PrintsEachTextAsAPainterPrintsItInItsBox) {
  game.RegimeTextColour[1] = "&H2040C0";
  // Each formation alone on its hex: a hex holds three at most.
  const auto alone = [this](int32_t quantity) {
    // Emptying hex 2,2 after each placement lets all four formations exist at once.
    const int32_t u = footUnit(1, quantity);
    game.HexUnit[2][2] = {};
    return u;
  };
  const int32_t units[] = {alone(30), alone(3), alone(30), alone(700)};
  game.UnitSHQSlot[units[3]] = 1;  // a word on the counter
  const QFont fonts[] = {layoutFont("Small Fonts", 7), layoutFont("Small Fonts", 7, true), layoutFont("Arial", 9)};
  for (const QFont& font : fonts) {
    for (const int32_t u : units) {
      const CounterTexts texts = unitCounterTexts(u);
      SCOPED_TRACE(font.key().toStdString() + " " + texts.left + "/" + texts.right);
      QImage printed(43, 41, QImage::Format_RGB32);
      printed.fill(qRgb(230, 220, 200));
      QImage expected = printed.copy();
      setCounterTarget(9, &printed, font);
      drawUnitCounter(9, 0, 0, u, 2, 2);
      setCounterTarget(9, nullptr, layoutFont("Small Fonts", 7));
      {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(QColor(regimeTextColour(1)));
        const auto print = [&painter](int x, const std::string& text) {
          painter.drawText(QRect(x, 22, 200, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                           QString::fromStdString(text));
        };
        // Texts start at row 22, the left at column 10 and the right at 22, moved 3 to the right
        // when a text is one character.
        if (!texts.left.empty()) print(texts.left.size() > 1 ? 10 : 13, texts.left);
        if (!texts.right.empty()) print(texts.right.size() > 1 ? 22 : 25, texts.right);
      }
      EXPECT_TRUE(printed == expected);
      QImage throughPainter(43, 41, QImage::Format_RGB32);
      throughPainter.fill(qRgb(230, 220, 200));
      {
        QPainter painter(&throughPainter);
        // The painter form, given the font directly, must print the same pixels.
        drawUnitCounter(painter, font, 0, 0, u);
      }
      EXPECT_TRUE(throughPainter == expected);
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"

namespace {

// A stretch of the window's x, from `left` up to, not including, `right`.
struct Span {
  int left;
  int right;
};

int overlap(Span a, Span b) { return std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left)); }

Span spanIn(const QWidget& window, const QWidget& control) {
  const int left = control.mapTo(&window, QPoint(0, 0)).x();
  return {left, left + control.width()};
}

// Where the word is drawn in its label: the label's contents narrowed to its
// text as the label's alignment places it, and the text to the word.
Span drawnSpan(const QWidget& window, const QLabel& label, const QString& word) {
  const QFontMetrics metrics = label.fontMetrics();
  const QString text = label.text();
  const int margin = label.margin();
  const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment() & Qt::AlignHorizontal_Mask,
                                          QSize(metrics.horizontalAdvance(text), metrics.height()), inside);
  const int left = label.mapTo(&window, drawn.topLeft()).x() + metrics.horizontalAdvance(text.left(text.indexOf(word)));
  return {left, left + metrics.horizontalAdvance(word)};
}

// The one label the window shows the word in.
const QLabel* labelWith(const QWidget& window, const QString& word) {
  const QLabel* found = nullptr;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || !label->text().contains(word)) continue;
    EXPECT_EQ(found, nullptr) << "two labels show " << word.toStdString();
    found = label;
  }
  return found;
}

// Each heading is drawn over the control its column shows in the first row,
// more than over any other column's.
void expectHeadingsOverTheirColumns(const QWidget& window, const QStringList& headings,
                                    const std::vector<const QWidget*>& firstRow) {
  QApplication::processEvents();
  ASSERT_EQ(static_cast<std::size_t>(headings.size()), firstRow.size());
  for (std::size_t column = 0; column < firstRow.size(); ++column) {
    const QString& word = headings[static_cast<qsizetype>(column)];
    SCOPED_TRACE(word.toStdString());
    const QLabel* label = labelWith(window, word);
    ASSERT_NE(label, nullptr);
    const Span heading = drawnSpan(window, *label, word);
    const Span itsControl = spanIn(window, *firstRow[column]);
    for (std::size_t other = 0; other < firstRow.size(); ++other) {
      if (other == column) continue;
      const Span control = spanIn(window, *firstRow[other]);
      EXPECT_GT(overlap(heading, itsControl), overlap(heading, control))
          << "drawn at " << heading.left << "-" << heading.right << "; its column's control at " << itsControl.left
          << "-" << itsControl.right << ", column " << other << "'s at " << control.left << "-" << control.right;
    }
  }
}

struct HeadingCase {
  const char* window;
  // The name every regime of the loaded scenario has; the Random Scenario
  // window shows its template regimes instead.
  std::string regimeName;
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.window << " " << c.regimeName.size(); }

class RegimeHeadingsTest : public ::testing::TestWithParam<HeadingCase> {
 protected:
  void SetUp() override {
    before_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    onlyclear();
    game.RegimeCount = kMaxRegimes;
    for (int32_t r = 1; r <= kMaxRegimes; ++r) game.RegimeName[r] = GetParam().regimeName;
  }
  void TearDown() override { setProgramFolder(before_); }
  ScriptedFrontend ui;

 private:
  std::filesystem::path before_;
};

TEST_P(RegimeHeadingsTest, EachHeadingStandsOverItsColumn) {
  bool looked = false;
  if (std::string(GetParam().window) == "Start Game") {
    onceShown<Form13>([&](Form13* w) {
      expectHeadingsOverTheirColumns(*w, {"REGIME", "AI OR HUMAN?", "EMAIL"}, {w->l1[0], w->c1[0], w->t1[0]});
      looked = true;
      w->Command2->click();
    });
    EXPECT_FALSE(form13().dostartgame());
  } else {
    onceShown<Form18>([&](Form18* w) {
      expectHeadingsOverTheirColumns(*w, {"REGIME", "AI OR HUMAN?", "EMAIL", "JOIN UNTILL"},
                                     {w->l1[0], w->c1[0], w->t1[0], w->Option[0]});
      looked = true;
      w->Command2->click();
    });
    EXPECT_FALSE(form18().dostartgame());
  }
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, RegimeHeadingsTest,
                         ::testing::Values(HeadingCase{"Start Game", "North"},
                                           HeadingCase{"Start Game", std::string(255, 'W')},
                                           HeadingCase{"Random Scenario", ""}));

}  // namespace

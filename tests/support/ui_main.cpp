#include <gtest/gtest.h>

#include <QApplication>

#include "map_view/sprites.h"
#include "support/fresh_game.h"
#include "support/no_window_left.h"

namespace {

// The program starts with no pictures loaded; a test that loads some must
// not leave them to the next.
class NoPicturesForEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never need a screen, and listing them must work without one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEachTest);
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoPicturesForEachTest);
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowLeftForEachTest);
  return RUN_ALL_TESTS();
}

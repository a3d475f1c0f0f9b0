#pragma once

#include <gtest/gtest.h>

class Frontend;

// The windows' tests share one program, so each leaves the windows as the
// program starts with them: none shown or greyed, no wait recorded, no
// frontend of its own still installed. A test that leaves one fails here, by
// name. Whatever it left, the next test finds none of it: the windows made
// once (and kept hidden) go, and so do the hooks a frame or a test gave the
// windows, and an exit asked outside the event loop, which fails the test
// that left it.
class NoWindowLeftForEachTest : public ::testing::EmptyTestEventListener {
public:
  NoWindowLeftForEachTest();

private:
  void OnTestStart(const ::testing::TestInfo&) override;
  void OnTestEnd(const ::testing::TestInfo&) override;

  const Frontend* programFrontend_;
};

// Whether QCoreApplication::exit was asked outside the application's event
// loop since the test began and still stands, so that every event loop
// begun now would end at once; Qt's own quit as the last window closed does
// not count. Running the application's loop clears it: look first.
bool exitLeftAsked();

/*
 * ComputerTurnFrontend is a scoped object that swaps in a windowless frontend and puts the
 * previous one back when it goes out of scope. While it is active, messages, questions and name
 * prompts are written to the AI log and need no answer. Questions answer no, input boxes give
 * nullopt, and file or colour pickers throw PlatformError. The status line and the AI log still
 * reach the outer frontend.
 */
#include <gtest/gtest.h>

#include "ai/computer_turn_frontend.h"
#include "platform/errors.h"
#include "support/scripted_frontend.h"

namespace {

using Kind = ScriptedFrontend::Kind;

TEST(ComputerTurnFrontend, BoxesGoToTheLogAndTheFrontendInUseComesBack) {
  ScriptedFrontend ui;
  {
    const ComputerTurnFrontend noWindows;
    ASSERT_NE(&frontend(), static_cast<Frontend*>(&ui));
    frontend().message("There is no single portrait for this people.. bad scenarioset design! quiting make officer.");
    EXPECT_FALSE(frontend().askYesNo("Sure?"));
    EXPECT_EQ(frontend().inputBox("Name"), std::nullopt);
    EXPECT_EQ(frontend().itemTextBox("SHQ name"), std::nullopt);
    EXPECT_THROW(frontend().openFileDialog("*.vh1", {}, ""), PlatformError);
    EXPECT_THROW(frontend().pickColour(0), PlatformError);
    frontend().setStatusLine("AI FOR Norland");
    frontend().addAILog("FRONT");
  }
  // After the scope closes, frontend() is the scripted one again. It holds no popup, and each box
  // text appears in the log in call order.
  EXPECT_EQ(&frontend(), static_cast<Frontend*>(&ui));
  EXPECT_EQ(ui.count(Kind::Message), 0);
  EXPECT_EQ(ui.count(Kind::Question), 0);
  EXPECT_EQ(ui.count(Kind::Input) + ui.count(Kind::ItemText), 0);
  std::vector<std::string> log;
  for (const auto& call : ui.callsOf(Kind::AILog)) log.push_back(call.text);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "There is no single portrait for this people.. bad scenarioset design! quiting make officer.",
                     "Sure?", "Name", "SHQ name", "FRONT"}));
  ASSERT_EQ(ui.count(Kind::StatusLine), 1);
  EXPECT_EQ(ui.callsOf(Kind::StatusLine).front().text, "AI FOR Norland");
}

}  // namespace

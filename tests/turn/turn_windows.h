#pragma once
// Plays the person at the New Turn window and the event windows of a scripted
// frontend, through the same rules the real windows use.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/event_window_rules.h"
#include "dialogs/new_turn_rules.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"

class TurnWindows {
public:
  // Sets the frontend's hooks for the New Turn and event windows.
  explicit TurnWindows(ScriptedFrontend& ui) {
    ui.hooks[ScriptedFrontend::Kind::NewTurnForm] = [this](const ScriptedFrontend::Call&) { showNewTurnForm(); };
    ui.hooks[ScriptedFrontend::Kind::Event] = [this](const ScriptedFrontend::Call& call) { showEvent(call.x); };
  }
  TurnWindows(const TurnWindows&) = delete;
  TurnWindows& operator=(const TurnWindows&) = delete;

  // One script per New Turn window, in order: it presses the buttons. A
  // script that leaves the window open fails the test.
  std::deque<std::function<void(NewTurnRules&)>> newTurnScripts;
  // One answer per event window: 0 presses OK, 1..5 an answer.
  std::deque<int> eventAnswers;

  // What the windows showed: the New Turn window as it was when opened, and
  // the regime it was for.
  struct NewTurnSeen {
    int32_t regime = 0;
    int32_t turn = 0;
    NewTurnRules opened;
  };
  std::vector<NewTurnSeen> newTurns;
  struct EventSeen {
    int32_t regime = 0;
    int32_t event = 0;
    EventWindowRules window;
  };
  std::vector<EventSeen> events;

private:
  void showNewTurnForm() {
    NewTurnRules rules;
    rules.doNewTurnForm();
    newTurns.push_back({game.CurrentRegime, game.Turn, rules});
    if (newTurnScripts.empty()) {
      ADD_FAILURE() << "New Turn window of regime " << game.CurrentRegime << " with no script";
      rules.Command1_Click();
    } else {
      auto script = std::move(newTurnScripts.front());
      newTurnScripts.pop_front();
      script(rules);
    }
    if (!rules.form6key) {
      ADD_FAILURE() << "the New Turn window stayed open";
      return;
    }
    rules.form6key = false;
    rules.afterClose();
  }

  void showEvent(int event) {
    EventWindowRules window;
    window.DoShowEvent(event);
    events.push_back({game.CurrentRegime, event, window});
    int answer = 0;
    if (!eventAnswers.empty()) {
      answer = eventAnswers.front();
      eventAnswers.pop_front();
    }
    if (answer == 0) {
      if (!window.Command1Visible) ADD_FAILURE() << "event " << event << " has no OK button";
      window.Command1_Click();
    } else {
      if (!window.choiceVisible[answer]) ADD_FAILURE() << "event " << event << " has no answer " << answer;
      window.choiceClick(answer);
    }
    window.finish();
  }
};

// Common scripts.
inline void startTurn(NewTurnRules& w) { w.Command1_Click(); }
inline std::function<void(NewTurnRules&)> logIn(std::string password) {
  return [password](NewTurnRules& w) {
    w.Text1 = password;
    w.Command2_Click();
    w.Command1_Click();
  };
}

#pragma once
// Hands the calls that the real frontend passes to the main window on to one:
// the busy pointer, the stages of a turn and leaving the game.

#include "main_window/main_window.h"
#include "support/scripted_frontend.h"

inline void passToWindow(ScriptedFrontend& ui, Form1& window) {
  ui.hooks[ScriptedFrontend::Kind::Busy] = [&window](const ScriptedFrontend::Call& call) { window.setBusy(call.on); };
  ui.hooks[ScriptedFrontend::Kind::TurnStageChange] = [&window](const ScriptedFrontend::Call& call) {
    window.turnStageChanged(call.stage);
  };
  ui.hooks[ScriptedFrontend::Kind::LeaveGame] = [&window](const ScriptedFrontend::Call&) { window.mendpublic(); };
}

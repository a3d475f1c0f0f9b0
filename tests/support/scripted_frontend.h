#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"

// A frontend for tests: answers come from queues filled beforehand, and every
// call is recorded in order in one log. A question that finds its queue empty
// fails the test (and gets No, a cancel or a PlatformError); so do answers
// left unused when the frontend goes. A test that must act when a call comes
// (play a window, look at the game state) sets a hook for its kind. It
// installs itself while it lives.
class ScriptedFrontend : public Frontend {
public:
  enum class Kind {
    // boxes and dialogs
    Message, Question, Input, ItemText, OpenFile, SaveFile, Colour,
    // time and sound
    Sound, Pause, ProcessEvents,
    // redraws
    RedrawHex, RedrawHexesAround, RedrawMap, RefreshMap, CenterMap, RedrawInfoPanel, ClearInfoPanel,
    // game windows
    NewTurnForm, Event, TransferDialog, UrbanProduction, NewUnitDialog, OfficerPool, Research, Diplomacy,
    UnitTypeInfo, RandomGame, StatusReport,
    // the main window's state
    Busy, TurnLabels, StatusLine, TurnStageChange, OrderControls, ScenarioLoaded, LeaveGame,
    ClearAILog, AILog,
  };
  struct Call {
    Kind kind;
    // Message or question text, input prompt, file filter, sound file, status
    // line, the regime beside "Player:".
    std::string text;
    // Box title; for files the proposed name; the turn beside "Turn:".
    std::string title;
    // A hex; x alone: the pause, the event, the unit type, the file dialog's
    // initial folder aside.
    int x = 0;
    int y = 0;
    bool on = false;  // busy
    TurnStage stage = TurnStage::Ended;
    std::filesystem::path folder;  // a file dialog's initial folder
    bool defaultNo = false;        // a question whose Return and Esc answer No
  };
  enum class RedrawKind { Hex, HexesAround, Map, Refresh, InfoPanel };
  struct Redraw {
    RedrawKind kind;
    int x = 0;
    int y = 0;
    bool operator==(const Redraw&) const = default;
  };

  ScriptedFrontend();
  ~ScriptedFrontend() override;
  ScriptedFrontend(const ScriptedFrontend&) = delete;
  ScriptedFrontend& operator=(const ScriptedFrontend&) = delete;

  // Answers, used in the order given.
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> inputAnswers;          // nullopt = cancel; item text boxes too
  std::deque<std::optional<std::filesystem::path>> fileAnswers;  // nullopt = cancel
  std::deque<std::optional<std::uint32_t>> colourAnswers;        // nullopt = cancel
  bool failOnUnusedAnswers = true;

  // Runs right after a call of its kind is recorded, before a box's answer is
  // taken from its queue.
  std::map<Kind, std::function<void(const Call&)>> hooks;

  // Everything the rules called, in order.
  std::vector<Call> calls;

  std::vector<Call> callsOf(Kind kind) const;
  int count(Kind kind) const;
  bool called(Kind kind) const { return count(kind) > 0; }
  // The last call of the kind; nullopt when there was none.
  std::optional<Call> last(Kind kind) const;
  // The last busy pointer asked for (false before any).
  bool busy() const;
  std::string statusLine() const;
  // The texts beside "Player:" and "Turn:" (empty before any).
  std::string regimeLabel() const;
  std::string turnLabel() const;
  std::vector<TurnStage> stages() const;
  // Whether the game panels were last shown (the turn ended or a player's turn began).
  bool gamePanelsShown() const;

  // The boxes and dialogs, sounds and redraws among the calls.
  std::vector<Call> shown() const;
  std::vector<std::filesystem::path> sounds() const;
  std::vector<Redraw> redraws() const;
  // The milliseconds of every pause, in order.
  std::vector<int> pauses() const;
  // Texts of every message and question, in order.
  std::vector<std::string> texts() const;
  std::vector<std::string> messages() const;
  // The lines added to the computer player's log, in order.
  std::vector<std::string> aiLog() const;

  // Forget what was recorded: everything, or only boxes, sounds or redraws.
  void clearCalls() { calls.clear(); }
  void clearShown();
  void clearSounds();
  void clearRedraws();

  void message(const std::string& text, const std::string& title = {}) override;
  bool askYesNo(const std::string& text, const std::string& title = {}) override;
  // Recorded as a question with `defaultNo` set.
  bool askYesNoDefaultNo(const std::string& text, const std::string& title = {}) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                      const std::string& defaultText = {}) override;
  // Gives the scripted answer as it stands, so that the rules' own checks can be tried.
  std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& title = {},
                                         const std::string& defaultText = {}) override;
  std::filesystem::path openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::filesystem::path saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::uint32_t pickColour(std::uint32_t initial) override;

  void playSound(const std::filesystem::path& file) override;
  void pause(int milliseconds) override;
  void processEvents() override;

  void redrawHex(int x, int y) override;
  void redrawHexesAround(int x, int y) override;
  void redrawMap() override;
  void refreshMap() override;
  void centerMap(int x, int y) override;
  void drawInfoPanel(int x, int y) override;
  void clearInfoPanel() override;

  void showNewTurnForm() override;
  void showEvent(int event) override;
  void showTransferDialog() override;
  void showUrbanProduction() override;
  void showNewUnitDialog() override;
  void showOfficerPool() override;
  void showResearch() override;
  void showDiplomacy() override;
  void showUnitTypeInfo(int type) override;
  // The Random Scenario window: cancelled.
  bool startRandomGame() override;
  void showStatusReport() override;

  void setBusy(bool busy) override;
  void setTurnLabels(const std::string& regime, const std::string& turn) override;
  void setStatusLine(const std::string& text) override;
  void turnStageChanged(TurnStage stage) override;
  void orderControlsChanged() override;
  void scenarioLoaded() override;
  void mendpublic() override;
  void clearAILog() override;
  void addAILog(const std::string& line) override;

private:
  void record(Call call);
  void record(Kind kind) { record(Call{kind}); }
  void forget(std::initializer_list<Kind> kinds);
  std::filesystem::path fileAnswer(Kind kind, const std::string& filter, const std::filesystem::path& folder,
                                   const std::string& proposedName);
  std::optional<std::string> inputAnswer(const std::string& prompt);
  bool yesNoAnswer(const std::string& text);

  Frontend* previous_;
};

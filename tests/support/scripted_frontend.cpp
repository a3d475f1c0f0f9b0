/*
 * Records everything the program asks of its frontend, so that tests can answer dialogs and check
 * what was shown. An object installs itself as the frontend when constructed and puts back the one
 * before it when destroyed. Each frontend call becomes a Call appended to `calls` through record,
 * which also runs any hook set for that kind. Dialogs that need an answer take it from the front
 * of a queue of scripted answers for their kind, and fail the test when none is left. The query
 * methods read back from `calls`: the latest call of a kind for state such as busy or the status
 * line, or filtered lists such as messages, sounds, redraws and stages.
 */
#include "support/scripted_frontend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/errors.h"

namespace {

using Kind = ScriptedFrontend::Kind;

// The seven kinds that stand for a dialog the player would see. shown() and clearShown() use this
// list, so sounds, redraws and state changes never count as boxes.
bool isBox(Kind kind) {
  switch (kind) {
    case Kind::Message:
    case Kind::Question:
    case Kind::Input:
    case Kind::ItemText:
    case Kind::OpenFile:
    case Kind::SaveFile:
    case Kind::Colour: return true;
    default: return false;
  }
}

// Maps the five redraw kinds to what redraws() reports. Centring the map and clearing the info
// panel give nullopt and are not counted as redraws.
std::optional<ScriptedFrontend::RedrawKind> redrawKind(Kind kind) {
  switch (kind) {
    case Kind::RedrawHex: return ScriptedFrontend::RedrawKind::Hex;
    case Kind::RedrawHexesAround: return ScriptedFrontend::RedrawKind::HexesAround;
    case Kind::RedrawMap: return ScriptedFrontend::RedrawKind::Map;
    case Kind::RefreshMap: return ScriptedFrontend::RedrawKind::Refresh;
    case Kind::RedrawInfoPanel: return ScriptedFrontend::RedrawKind::InfoPanel;
    default: return std::nullopt;
  }
}

}  // namespace

// previous_ is read before this object installs itself, so the destructor can put back whichever
// frontend was active; nested frontends therefore unwind in reverse order.
ScriptedFrontend::ScriptedFrontend() : previous_(&frontend()) { setFrontend(this); }

ScriptedFrontend::~ScriptedFrontend() {
  // The previous frontend is restored before any leftover answers are reported.
  setFrontend(previous_);
  if (!failOnUnusedAnswers) return;
  if (!yesNoAnswers.empty()) ADD_FAILURE() << yesNoAnswers.size() << " Yes/No answer(s) never asked for";
  if (!inputAnswers.empty()) ADD_FAILURE() << inputAnswers.size() << " input answer(s) never asked for";
  if (!fileAnswers.empty()) ADD_FAILURE() << fileAnswers.size() << " file answer(s) never asked for";
  if (!colourAnswers.empty()) ADD_FAILURE() << colourAnswers.size() << " colour answer(s) never asked for";
}

// The call is stored before its hook runs, so the hook already finds it in `calls`. Each kind has
// at most one hook, and an empty hook is skipped. Asking methods record before they take an
// answer, so a Question hook can still push the answer it is about to be asked for.
void ScriptedFrontend::record(Call call) {
  calls.push_back(call);
  if (const auto hook = hooks.find(call.kind); hook != hooks.end() && hook->second) hook->second(call);
}

// Removes every recorded call of the listed kinds and keeps the rest in order, so later checks see
// only what came after.
void ScriptedFrontend::forget(std::initializer_list<Kind> kinds) {
  std::erase_if(calls, [kinds](const Call& c) { return std::find(kinds.begin(), kinds.end(), c.kind) != kinds.end(); });
}

void ScriptedFrontend::clearShown() {
  std::erase_if(calls, [](const Call& c) { return isBox(c.kind); });
}

void ScriptedFrontend::clearSounds() { forget({Kind::Sound}); }

void ScriptedFrontend::clearRedraws() {
  std::erase_if(calls, [](const Call& c) { return redrawKind(c.kind).has_value(); });
}

std::vector<ScriptedFrontend::Call> ScriptedFrontend::callsOf(Kind kind) const {
  std::vector<Call> result;
  for (const auto& c : calls)
    if (c.kind == kind) result.push_back(c);
  return result;
}

int ScriptedFrontend::count(Kind kind) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

// Searches from the newest call backwards, so it returns the latest call of the kind, or nullopt
// if there is none.
std::optional<ScriptedFrontend::Call> ScriptedFrontend::last(Kind kind) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->kind == kind) return *it;
  return std::nullopt;
}

// False until setBusy has been called; after that, whatever the latest call said.
bool ScriptedFrontend::busy() const {
  const auto call = last(Kind::Busy);
  return call && call->on;
}

std::string ScriptedFrontend::statusLine() const {
  const auto call = last(Kind::StatusLine);
  return call ? call->text : std::string();
}

// setTurnLabels stores the regime as the call's text and the turn as its title, so these two read
// different fields of the same latest call. Both are empty before any such call.
std::string ScriptedFrontend::regimeLabel() const {
  const auto call = last(Kind::TurnLabels);
  return call ? call->text : std::string();
}

std::string ScriptedFrontend::turnLabel() const {
  const auto call = last(Kind::TurnLabels);
  return call ? call->title : std::string();
}

std::vector<TurnStage> ScriptedFrontend::stages() const {
  std::vector<TurnStage> result;
  for (const auto& c : calls)
    if (c.kind == Kind::TurnStageChange) result.push_back(c.stage);
  return result;
}

// Replays the stage changes in order: PlayerPlays shows the panels, Ended hides them, and other
// stages leave them as they were. [PlayerPlays, Ended] gives false; [Ended, PlayerPlays] gives
// true.
bool ScriptedFrontend::gamePanelsShown() const {
  bool shownNow = false;
  for (const TurnStage stage : stages()) {
    if (stage == TurnStage::Ended) shownNow = false;
    if (stage == TurnStage::PlayerPlays) shownNow = true;
  }
  return shownNow;
}

std::vector<ScriptedFrontend::Call> ScriptedFrontend::shown() const {
  std::vector<Call> result;
  for (const auto& c : calls)
    if (isBox(c.kind)) result.push_back(c);
  return result;
}

std::vector<std::filesystem::path> ScriptedFrontend::sounds() const {
  std::vector<std::filesystem::path> result;
  for (const auto& c : calls)
    if (c.kind == Kind::Sound) result.emplace_back(c.text);
  return result;
}

std::vector<ScriptedFrontend::Redraw> ScriptedFrontend::redraws() const {
  std::vector<Redraw> result;
  for (const auto& c : calls)
    if (const auto kind = redrawKind(c.kind)) result.push_back({*kind, c.x, c.y});
  return result;
}

// Only messages and questions are included; input prompts are left out.
std::vector<std::string> ScriptedFrontend::texts() const {
  std::vector<std::string> result;
  for (const auto& c : calls) {
    if (c.kind == Kind::Message || c.kind == Kind::Question) result.push_back(c.text);
  }
  return result;
}

std::vector<std::string> ScriptedFrontend::aiLog() const {
  std::vector<std::string> result;
  for (const auto& c : calls) {
    if (c.kind == Kind::AILog) result.push_back(c.text);
  }
  return result;
}

std::vector<std::string> ScriptedFrontend::messages() const {
  std::vector<std::string> result;
  for (const auto& c : calls) {
    if (c.kind == Kind::Message) result.push_back(c.text);
  }
  return result;
}

void ScriptedFrontend::message(const std::string& text, const std::string& title) {
  record({Kind::Message, text, title});
}

bool ScriptedFrontend::askYesNo(const std::string& text, const std::string& title) {
  record({Kind::Question, text, title});
  return yesNoAnswer(text);
}

bool ScriptedFrontend::askYesNoDefaultNo(const std::string& text, const std::string& title) {
  // Records and answers the same way as askYesNo. defaultNo only marks the call; the answer still
  // comes from the queue.
  Call call{Kind::Question, text, title};
  call.defaultNo = true;
  record(call);
  return yesNoAnswer(text);
}

// Answers are used first in, first out. With none left, the test fails but goes on, and the
// question is answered No.
bool ScriptedFrontend::yesNoAnswer(const std::string& text) {
  if (yesNoAnswers.empty()) {
    ADD_FAILURE() << "Unexpected question: " << text;
    return false;
  }
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

// The default text is ignored; the prompt is recorded and the answer comes from inputAnswers.
std::optional<std::string> ScriptedFrontend::inputBox(const std::string& prompt, const std::string& title,
                                                      const std::string&) {
  record({Kind::Input, prompt, title});
  return inputAnswer(prompt);
}

std::optional<std::string> ScriptedFrontend::itemTextBox(const std::string& prompt, const std::string& title,
                                                         const std::string&) {
  record({Kind::ItemText, prompt, title});
  return inputAnswer(prompt);
}

// With no answer left, the test fails and the box returns nullopt.
std::optional<std::string> ScriptedFrontend::inputAnswer(const std::string& prompt) {
  if (inputAnswers.empty()) {
    ADD_FAILURE() << "Unexpected input box: " << prompt;
    return std::nullopt;
  }
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

// Records the filter as text, the proposed name as title, and the folder. An empty queue fails the
// test and throws. A queued empty answer also throws, but without a failure, which is how a test
// scripts a cancelled dialog.
std::filesystem::path ScriptedFrontend::fileAnswer(Kind kind, const std::string& filter,
                                                   const std::filesystem::path& folder,
                                                   const std::string& proposedName) {
  record({.kind = kind, .text = filter, .title = proposedName, .folder = folder});
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "Unexpected file dialog: " << filter;
    throw PlatformError("No file answer scripted");
  }
  const auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  if (!answer) throw PlatformError("File dialog cancelled");
  return *answer;
}

std::filesystem::path ScriptedFrontend::openFileDialog(const std::string& filter,
                                                       const std::filesystem::path& initialFolder,
                                                       const std::string& proposedName) {
  return fileAnswer(Kind::OpenFile, filter, initialFolder, proposedName);
}

std::filesystem::path ScriptedFrontend::saveFileDialog(const std::string& filter,
                                                       const std::filesystem::path& initialFolder,
                                                       const std::string& proposedName) {
  return fileAnswer(Kind::SaveFile, filter, initialFolder, proposedName);
}

// The colour passed in is ignored. Answers work as file answers do: an empty queue fails the test
// and throws, and a queued empty answer throws as a cancel.
std::uint32_t ScriptedFrontend::pickColour(std::uint32_t) {
  record(Kind::Colour);
  if (colourAnswers.empty()) {
    ADD_FAILURE() << "Unexpected colour dialog";
    throw PlatformError("No colour answer scripted");
  }
  const auto answer = colourAnswers.front();
  colourAnswers.pop_front();
  if (!answer) throw PlatformError("Colour dialog cancelled");
  return *answer;
}

void ScriptedFrontend::playSound(const std::filesystem::path& file) { record({Kind::Sound, file.string()}); }
// The requested durations in call order, read from x, where pause stores them.
std::vector<int> ScriptedFrontend::pauses() const {
  std::vector<int> out;
  for (const Call& c : calls)
    if (c.kind == Kind::Pause) out.push_back(c.x);
  return out;
}

// Nothing waits here; the pause is only recorded.
void ScriptedFrontend::pause(int milliseconds) { record({.kind = Kind::Pause, .x = milliseconds}); }
// No events are run; only the request is recorded.
void ScriptedFrontend::processEvents() { record(Kind::ProcessEvents); }

void ScriptedFrontend::redrawHex(int x, int y) { record({.kind = Kind::RedrawHex, .x = x, .y = y}); }
void ScriptedFrontend::redrawHexesAround(int x, int y) {
  record({.kind = Kind::RedrawHexesAround, .x = x, .y = y});
}
void ScriptedFrontend::redrawMap() { record(Kind::RedrawMap); }
void ScriptedFrontend::refreshMap() { record(Kind::RefreshMap); }
void ScriptedFrontend::centerMap(int x, int y) { record({.kind = Kind::CenterMap, .x = x, .y = y}); }
void ScriptedFrontend::drawInfoPanel(int x, int y) { record({.kind = Kind::RedrawInfoPanel, .x = x, .y = y}); }
void ScriptedFrontend::clearInfoPanel() { record(Kind::ClearInfoPanel); }

void ScriptedFrontend::showNewTurnForm() { record(Kind::NewTurnForm); }
void ScriptedFrontend::showEvent(int event) { record({.kind = Kind::Event, .x = event}); }
void ScriptedFrontend::showTransferDialog() { record(Kind::TransferDialog); }
void ScriptedFrontend::showUrbanProduction() { record(Kind::UrbanProduction); }
void ScriptedFrontend::showNewUnitDialog() { record(Kind::NewUnitDialog); }
void ScriptedFrontend::showOfficerPool() { record(Kind::OfficerPool); }
void ScriptedFrontend::showResearch() { record(Kind::Research); }
void ScriptedFrontend::showDiplomacy() { record(Kind::Diplomacy); }
void ScriptedFrontend::showUnitTypeInfo(int type) { record({.kind = Kind::UnitTypeInfo, .x = type}); }
// Records the request, then always declines to start the game.
bool ScriptedFrontend::startRandomGame() {
  record(Kind::RandomGame);
  return false;
}
void ScriptedFrontend::showStatusReport() { record(Kind::StatusReport); }

void ScriptedFrontend::setBusy(bool busy) { record({.kind = Kind::Busy, .on = busy}); }
void ScriptedFrontend::setTurnLabels(const std::string& regime, const std::string& turn) {
  record({Kind::TurnLabels, regime, turn});
}
void ScriptedFrontend::setStatusLine(const std::string& text) { record({Kind::StatusLine, text}); }
void ScriptedFrontend::turnStageChanged(TurnStage stage) { record({.kind = Kind::TurnStageChange, .stage = stage}); }
void ScriptedFrontend::orderControlsChanged() { record(Kind::OrderControls); }
void ScriptedFrontend::scenarioLoaded() { record(Kind::ScenarioLoaded); }
void ScriptedFrontend::mendpublic() { record(Kind::LeaveGame); }
void ScriptedFrontend::clearAILog() { record(Kind::ClearAILog); }

void ScriptedFrontend::addAILog(const std::string& line) { record(Call{Kind::AILog, line}); }

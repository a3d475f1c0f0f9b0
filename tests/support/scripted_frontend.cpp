#include "support/scripted_frontend.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

ScriptedFrontend::ScriptedFrontend() : previous_(&frontend()) { setFrontend(this); }

ScriptedFrontend::~ScriptedFrontend() {
  setFrontend(previous_);
  if (!failOnUnusedAnswers) return;
  if (!yesNoAnswers.empty()) ADD_FAILURE() << yesNoAnswers.size() << " Yes/No answer(s) never asked for";
  if (!inputAnswers.empty()) ADD_FAILURE() << inputAnswers.size() << " input answer(s) never asked for";
  if (!fileAnswers.empty()) ADD_FAILURE() << fileAnswers.size() << " file answer(s) never asked for";
  if (!colourAnswers.empty()) ADD_FAILURE() << colourAnswers.size() << " colour answer(s) never asked for";
}

std::vector<std::string> ScriptedFrontend::texts() const {
  std::vector<std::string> result;
  for (const auto& s : shown) {
    if (s.kind == Kind::Message || s.kind == Kind::Question) result.push_back(s.text);
  }
  return result;
}

std::vector<std::string> ScriptedFrontend::messages() const {
  std::vector<std::string> result;
  for (const auto& s : shown) {
    if (s.kind == Kind::Message) result.push_back(s.text);
  }
  return result;
}

void ScriptedFrontend::message(const std::string& text, const std::string& title) {
  shown.push_back({Kind::Message, text, title});
}

bool ScriptedFrontend::askYesNo(const std::string& text, const std::string& title) {
  shown.push_back({Kind::Question, text, title});
  if (yesNoAnswers.empty()) {
    ADD_FAILURE() << "Unexpected question: " << text;
    return false;
  }
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedFrontend::inputBox(const std::string& prompt, const std::string& title,
                                                      const std::string&) {
  shown.push_back({Kind::Input, prompt, title});
  return inputAnswer(prompt);
}

std::optional<std::string> ScriptedFrontend::itemTextBox(const std::string& prompt, const std::string& title,
                                                         const std::string&) {
  shown.push_back({Kind::ItemText, prompt, title});
  return inputAnswer(prompt);
}

std::optional<std::string> ScriptedFrontend::inputAnswer(const std::string& prompt) {
  if (inputAnswers.empty()) {
    ADD_FAILURE() << "Unexpected input box: " << prompt;
    return std::nullopt;
  }
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::filesystem::path ScriptedFrontend::fileAnswer(Kind kind, const std::string& filter,
                                                   const std::string& proposedName) {
  shown.push_back({kind, filter, proposedName});
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "Unexpected file dialog: " << filter;
    throw PlatformError("No file answer scripted");
  }
  const auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  if (!answer) throw PlatformError("File dialog cancelled");
  return *answer;
}

std::filesystem::path ScriptedFrontend::openFileDialog(const std::string& filter, const std::filesystem::path&,
                                                       const std::string& proposedName) {
  return fileAnswer(Kind::OpenFile, filter, proposedName);
}

std::filesystem::path ScriptedFrontend::saveFileDialog(const std::string& filter, const std::filesystem::path&,
                                                       const std::string& proposedName) {
  return fileAnswer(Kind::SaveFile, filter, proposedName);
}

std::uint32_t ScriptedFrontend::pickColour(std::uint32_t) {
  shown.push_back({Kind::Colour, {}, {}});
  if (colourAnswers.empty()) {
    ADD_FAILURE() << "Unexpected colour dialog";
    throw PlatformError("No colour answer scripted");
  }
  const auto answer = colourAnswers.front();
  colourAnswers.pop_front();
  if (!answer) throw PlatformError("Colour dialog cancelled");
  return *answer;
}

void ScriptedFrontend::playSound(const std::filesystem::path& file) { sounds.push_back(file); }
void ScriptedFrontend::pause(int milliseconds) { pauses.push_back(milliseconds); }
void ScriptedFrontend::processEvents() { ++eventRuns; }
void ScriptedFrontend::redrawHex(int x, int y) { redraws.push_back({RedrawKind::Hex, x, y}); }
void ScriptedFrontend::redrawHexesAround(int x, int y) { redraws.push_back({RedrawKind::HexesAround, x, y}); }
void ScriptedFrontend::redrawMap() { redraws.push_back({RedrawKind::Map}); }
void ScriptedFrontend::refreshMap() { redraws.push_back({RedrawKind::Refresh}); }
void ScriptedFrontend::redrawInfoPanel(int x, int y) { redraws.push_back({RedrawKind::InfoPanel, x, y}); }

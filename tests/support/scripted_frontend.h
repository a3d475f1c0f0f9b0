#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"

// A frontend for tests: answers come from queues filled beforehand, and every
// box, sound, pause and redraw is recorded in order. A question that finds its
// queue empty fails the test (and gets No, a cancel or a PlatformError); so do
// answers left unused when the frontend goes. It installs itself while it lives.
class ScriptedFrontend : public Frontend {
public:
  enum class Kind { Message, Question, Input, ItemText, OpenFile, SaveFile, Colour };
  struct Shown {
    Kind kind;
    std::string text;   // message or question text, input prompt, file filter
    std::string title;  // for files: the proposed name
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

  // What the rules showed and did.
  std::vector<Shown> shown;
  std::vector<std::filesystem::path> sounds;
  std::vector<int> pauses;
  int eventRuns = 0;
  std::vector<Redraw> redraws;

  // Texts of every message and question, in order.
  std::vector<std::string> texts() const;
  std::vector<std::string> messages() const;

  void message(const std::string& text, const std::string& title = {}) override;
  bool askYesNo(const std::string& text, const std::string& title = {}) override;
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
  void redrawInfoPanel(int x, int y) override;

private:
  std::optional<std::string> inputAnswer(const std::string& prompt);
  std::filesystem::path fileAnswer(Kind kind, const std::string& filter, const std::string& proposedName);

  Frontend* previous_;
};

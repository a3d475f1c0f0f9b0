#pragma once
// The program's own frontend with its boxes answered and its pauses left out,
// so that a test that plays in the real window never waits on a box or on the
// battle report's pace.

#include <filesystem>
#include <optional>
#include <string>

#include "main_window/main_window_frontend.h"

class QuietWindowFrontend : public MainWindowFrontend {
public:
  void message(const std::string&, const std::string& = {}) override {}
  bool askYesNo(const std::string&, const std::string& = {}) override { return false; }
  bool askYesNoDefaultNo(const std::string&, const std::string& = {}) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string& = {}, const std::string& = {}) override {
    return std::nullopt;
  }
  std::optional<std::string> itemTextBox(const std::string&, const std::string& = {},
                                         const std::string& = {}) override {
    return std::nullopt;
  }
  void playSound(const std::filesystem::path&) override {}
  void pause(int) override {}
};

/*
 * Stands in for the frontend during a computer turn: while it lives, it is the installed frontend.
 * Messages and prompts go to the wrapped frontend's AI log. Questions answer no or nothing, and
 * any dialog throws. Its destructor puts the wrapped frontend back, so the two must nest with the
 * turn's scope.
 */
#include "ai/computer_turn_frontend.h"

#include "platform/errors.h"

// inner_ takes the frontend installed before this one, so it is read before this object replaces
// it.
ComputerTurnFrontend::ComputerTurnFrontend() : inner_(frontend()) { setFrontend(this); }

ComputerTurnFrontend::~ComputerTurnFrontend() { setFrontend(&inner_); }

void ComputerTurnFrontend::message(const std::string& text, const std::string&) { inner_.addAILog(text); }

bool ComputerTurnFrontend::askYesNo(const std::string& text, const std::string&) {
  inner_.addAILog(text);
  // Every question is answered no.
  return false;
}

std::optional<std::string> ComputerTurnFrontend::inputBox(const std::string& prompt, const std::string&,
                                                          const std::string&) {
  inner_.addAILog(prompt);
  return std::nullopt;
}

std::optional<std::string> ComputerTurnFrontend::itemTextBox(const std::string& prompt, const std::string&,
                                                             const std::string&) {
  inner_.addAILog(prompt);
  return std::nullopt;
}

std::filesystem::path ComputerTurnFrontend::openFileDialog(const std::string&, const std::filesystem::path&,
                                                           const std::string&) {
  // A file dialog has no answer without a player, so asking ends the call with an error.
  throw PlatformError("no file dialog during a computer turn");
}

std::filesystem::path ComputerTurnFrontend::saveFileDialog(const std::string&, const std::filesystem::path&,
                                                           const std::string&) {
  throw PlatformError("no file dialog during a computer turn");
}

std::uint32_t ComputerTurnFrontend::pickColour(std::uint32_t) {
  throw PlatformError("no colour dialog during a computer turn");
}

/*
 * Lets a computer turn run the same rule code as a human turn without waiting on anyone. The class
 * keeps a reference to the frontend that was in use. Each prompt it overrides (messages,
 * questions, text boxes, file and colour dialogs) is handled here. Every other call is passed on
 * unchanged, so map drawing, sounds and the log still reach the real frontend. The constructor
 * installs the object and the destructor removes it, so its lifetime marks the span of the
 * computer's turn.
 */
#pragma once
// A computer turn opens no window: while it runs, every box the rules would
// show goes to the computer player's log instead, questions are answered No
// and file or colour dialogs are cancelled. Everything else reaches the
// frontend that was in use.

#include "platform/frontend.h"

// Create it as a local for the length of one computer turn; whatever frontend() returns during
// that span is this object.
class ComputerTurnFrontend : public Frontend {
public:
  // Installs itself in place of the frontend in use, and puts that one back
  // when it goes.
  ComputerTurnFrontend();
  ~ComputerTurnFrontend() override;
  // Copying is deleted because only one object may restore the frontend it replaced.
  ComputerTurnFrontend(const ComputerTurnFrontend&) = delete;
  ComputerTurnFrontend& operator=(const ComputerTurnFrontend&) = delete;

  void message(const std::string& text, const std::string& title) override;
  bool askYesNo(const std::string& text, const std::string& title) override;
  // Forwards to the computer's own askYesNo rather than to the inner frontend, so this variant
  // follows the same rule.
  bool askYesNoDefaultNo(const std::string& text, const std::string& title) override { return askYesNo(text, title); }
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) override;
  std::filesystem::path openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::filesystem::path saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::uint32_t pickColour(std::uint32_t initial) override;

  // Sound, pauses and event pumping go through unchanged, so a shown computer turn still sounds
  // and the window stays responsive.
  void playSound(const std::filesystem::path& file) override { inner_.playSound(file); }
  void pause(int milliseconds) override { inner_.pause(milliseconds); }
  void processEvents() override { inner_.processEvents(); }

  // Map drawing is forwarded so that, with ShowAIMoves set, the player can watch the computer's
  // moves.
  void redrawHex(int x, int y) override { inner_.redrawHex(x, y); }
  void redrawHexesAround(int x, int y) override { inner_.redrawHexesAround(x, y); }
  void redrawMap() override { inner_.redrawMap(); }
  void refreshMap() override { inner_.refreshMap(); }
  void centerMap(int x, int y) override { inner_.centerMap(x, y); }
  void drawInfoPanel(int x, int y) override { inner_.drawInfoPanel(x, y); }
  void clearInfoPanel() override { inner_.clearInfoPanel(); }

  void showNewTurnForm() override { inner_.showNewTurnForm(); }
  void showEvent(int event) override { inner_.showEvent(event); }
  void showTransferDialog() override { inner_.showTransferDialog(); }
  void showUrbanProduction() override { inner_.showUrbanProduction(); }
  void showNewUnitDialog() override { inner_.showNewUnitDialog(); }
  void showOfficerPool() override { inner_.showOfficerPool(); }
  void showResearch() override { inner_.showResearch(); }
  void showDiplomacy() override { inner_.showDiplomacy(); }
  void showUnitTypeInfo(int type) override { inner_.showUnitTypeInfo(type); }
  // The inner frontend's answer is returned as it is.
  bool startRandomGame() override { return inner_.startRandomGame(); }
  void showStatusReport() override { inner_.showStatusReport(); }

  void setBusy(bool busy) override { inner_.setBusy(busy); }
  void setTurnLabels(const std::string& regime, const std::string& turn) override {
    inner_.setTurnLabels(regime, turn);
  }
  void setStatusLine(const std::string& text) override { inner_.setStatusLine(text); }
  void turnStageChanged(TurnStage stage) override { inner_.turnStageChanged(stage); }
  void orderControlsChanged() override { inner_.orderControlsChanged(); }
  void scenarioLoaded() override { inner_.scenarioLoaded(); }
  void mendpublic() override { inner_.mendpublic(); }
  // The computer player's log calls go straight to the frontend in use.
  void clearAILog() override { inner_.clearAILog(); }
  void addAILog(const std::string& line) override { inner_.addAILog(line); }

private:
  // Bound once, at construction, to the frontend that was in use; that frontend must outlive this
  // object.
  Frontend& inner_;
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Everything the rules say to the person, and every answer they get back,
// passes through this table. The windows implement it with Qt; the tests with
// a scripted fake. Texts are game texts: bytes of Windows-1252, as quoted.
// Each method is one plain operation; add one when a rule needs it.
class Frontend {
public:
  virtual ~Frontend() = default;

  // A message box with the OK button alone. An empty title means the game's
  // default title.
  virtual void message(const std::string& text, const std::string& title = {}) = 0;

  // A question with the buttons Yes and No; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& title = {}) = 0;

  // An input box; nullopt when it was cancelled.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                              const std::string& defaultText = {}) = 0;

  // An input box for a text the file keeps as an item text (a name): its field
  // refuses a comma, a double quote and a line break as they are typed.
  virtual std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& title = {},
                                                 const std::string& defaultText = {}) = 0;

  // File dialogs. filter lists description and pattern pairs joined by "|"
  // ("Varnholt (.vh1) files|*.vh1"; patterns of one pair joined by ";"). An
  // empty initial folder opens where the dialog was last left. The chosen path
  // comes back as it is, with no extension added. A cancel throws PlatformError.
  virtual std::filesystem::path openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                               const std::string& proposedName) = 0;
  virtual std::filesystem::path saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                               const std::string& proposedName) = 0;

  // A colour as the game stores it: red in the lowest byte, blue in the third
  // (0x00BBGGRR). A cancel throws PlatformError.
  virtual std::uint32_t pickColour(std::uint32_t initial) = 0;

  // Starts a sound file and returns at once; a sound still playing stops. A
  // missing file or a machine without sound output stays silent.
  virtual void playSound(const std::filesystem::path& file) = 0;

  // Waits this long while the windows keep painting (the battle report's pace).
  virtual void pause(int milliseconds) = 0;

  // Lets the window events that are waiting run.
  virtual void processEvents() = 0;

  // Redraws of the map picture's back buffer; the screen shows them once
  // window events run.
  virtual void redrawHex(int x, int y) = 0;
  virtual void redrawHexesAround(int x, int y) = 0;
  virtual void redrawMap() = 0;
  // Shows the map picture's back buffer on the screen.
  virtual void refreshMap() = 0;
  // Rebuilds the information panel for the hex (the selected one, by custom).
  virtual void redrawInfoPanel(int x, int y) = 0;

  // The turn cycle's windows: the New Turn window of CurrentRegime (returns
  // when the player starts the turn or leaves, game.ExitGameRequested) and
  // the event window of one event (returns when it is closed).
  virtual void showNewTurnForm() {}
  virtual void showEvent(int /*event*/) {}
  // The main window's busy pointer: the hourglass while a turn is handed over
  // or a computer regime plays.
  virtual void setBusy(bool /*busy*/) {}
  // The panels of a game in progress (map picture, order panel, status line,
  // turn labels, scroll bars); the unit panel stays hidden either way.
  virtual void showGamePanels(bool /*shown*/) {}
  virtual void showMapPicture(bool /*shown*/) {}
  virtual void clearMapPicture() {}
  // The regime's name and the turn number beside "Player:" and "Turn:".
  virtual void setTurnLabels(const std::string& /*regime*/, const std::string& /*turn*/) {}
  virtual void setStatusLine(const std::string& /*text*/) {}
  virtual void hideEditPanel() {}
  virtual void clearUnitPanel() {}
  virtual void clearInfoLabels() {}
  virtual void hideOrderButtons() {}
  // The four troop pictures of the information panel.
  virtual void clearTroopPictures() {}
  virtual void centerMap(int /*x*/, int /*y*/) {}
  // Leaves the game in progress for the editing state.
  virtual void mendpublic() {}
  // Empties the computer player's log list.
  virtual void clearAILog() {}
  // Windows the rules open follow here, one plain method each.
  // Enables or disables the New Unit window; it stays disabled while a
  // tactical headquarters is being made, so that it cannot start a second one.
  virtual void setNewUnitDialogEnabled(bool /*enabled*/) {}
  // Shows the Transfer window over the fields that transferDialog() holds for
  // a person's transfer, with the main window disabled; returns at once.
  virtual void showTransferDialog() {}

  // Loads the graphics set again from the folders the game state names (after
  // a scenario file was read).
  virtual void reloadGraphics() {}
  // Enables the map picture again after a scenario file was read (leaving a
  // game disables it).
  virtual void enableMapPicture() {}

  // The controls that frame a pending order on the main window.
  // Shows the order buttons that fit the selection (they were hidden before).
  virtual void setOrderButtons() {}
  // The execute button, with the caption that names the armed order.
  virtual void showExecuteButton(const std::string& /*caption*/) {}
  virtual void hideExecuteButton() {}
  // The cancel button beside the status line.
  virtual void showCancelButton(bool /*shown*/) {}
  // The order label: the attackers of an attack, the cost under the pointer
  // during a move.
  virtual void showOrderLabel(bool /*shown*/) {}
  virtual void setOrderLabel(const std::string& /*text*/) {}
  // The windows the order buttons and the unit panel open, one each.
  virtual void showUrbanProduction() {}
  virtual void showNewUnitDialog() {}
  virtual void showOfficerPool() {}
  virtual void showResearch() {}
  virtual void showDiplomacy() {}
  virtual void showUnitTypeInfo(int /*type*/) {}

  // The game setup and report windows of the Files and preferences menus.
  // The Random Scenario window: generates a scenario and sets the game up;
  // true when a game was set up, false when the player cancelled.
  virtual bool startRandomGame() { return false; }
  // The status reports of the regime whose turn it is.
  virtual void showStatusReport() {}
};

// Stands in when no window is there: says nothing, answers No, cancels every
// box and dialog.
class NullFrontend : public Frontend {
public:
  void message(const std::string&, const std::string&) override {}
  bool askYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> itemTextBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::filesystem::path openFileDialog(const std::string&, const std::filesystem::path&,
                                       const std::string&) override;
  std::filesystem::path saveFileDialog(const std::string&, const std::filesystem::path&,
                                       const std::string&) override;
  std::uint32_t pickColour(std::uint32_t) override;
  void playSound(const std::filesystem::path&) override {}
  void pause(int) override {}
  void processEvents() override {}
  void redrawHex(int, int) override {}
  void redrawHexesAround(int, int) override {}
  void redrawMap() override {}
  void refreshMap() override {}
  void redrawInfoPanel(int, int) override {}
};

// The frontend in use; a NullFrontend until one is set.
Frontend& frontend();

// nullptr goes back to the NullFrontend. The caller keeps ownership.
void setFrontend(Frontend* frontend);

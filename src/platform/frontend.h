#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Everything the rules say to the person, and every answer they get back,
// passes through this table. The windows implement it with Qt; the tests with
// a scripted fake. Texts are game texts: bytes of Windows-1252, as quoted.
// It comes in five parts; each method is one plain operation, and every one is
// pure, so that a frontend which leaves one out does not compile.

// Boxes and dialogs.
class FrontendDialogs {
public:
  virtual ~FrontendDialogs() = default;

  // A message box with the OK button alone. An empty title means the game's
  // default title.
  virtual void message(const std::string& text, const std::string& title = {}) = 0;

  // A question with the buttons Yes and No; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& title = {}) = 0;

  // The same question for an answer that cannot be undone (replacing a
  // file): No is its default button and its Esc, so a reflexive Return
  // changes nothing.
  virtual bool askYesNoDefaultNo(const std::string& text, const std::string& title = {}) = 0;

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
};

// Time and sound.
class FrontendPacing {
public:
  virtual ~FrontendPacing() = default;

  // Starts a sound file and returns at once; a sound still playing stops. A
  // missing file or a machine without sound output stays silent.
  virtual void playSound(const std::filesystem::path& file) = 0;

  // Waits this long while the windows keep painting (the battle report's pace).
  virtual void pause(int milliseconds) = 0;

  // Lets the window events that are waiting run.
  virtual void processEvents() = 0;
};

// Redraws of the map picture and the information panel. Drawing only reads
// the game: a game goes the same whether a screen draws it or not.
class FrontendRedraws {
public:
  virtual ~FrontendRedraws() = default;

  // Redraws of the map picture's back buffer; the screen shows them once
  // window events run.
  virtual void redrawHex(int x, int y) = 0;
  virtual void redrawHexesAround(int x, int y) = 0;
  virtual void redrawMap() = 0;
  // Shows the map picture's back buffer on the screen.
  virtual void refreshMap() = 0;
  // Scrolls the map so that the hex is in the middle.
  virtual void centerMap(int x, int y) = 0;
  // Rebuilds the information panel for the hex (the selected one, by custom)
  // from the game as it stands. The rules show it with showInfoPanel, which
  // first fits the selection to the hex's stack.
  virtual void drawInfoPanel(int x, int y) = 0;
  // Empties the information panel: its labels, the stack and the troop pictures.
  virtual void clearInfoPanel() = 0;
};

// The windows the rules open, one plain method each.
class FrontendWindows {
public:
  virtual ~FrontendWindows() = default;

  // The turn cycle's windows: the New Turn window of CurrentRegime (returns
  // when the player starts the turn or leaves, game.ExitGameRequested) and
  // the event window of one event (returns when it is closed).
  virtual void showNewTurnForm() = 0;
  virtual void showEvent(int event) = 0;
  // Shows the Transfer window over the fields that transferDialog() holds for
  // a person's transfer, with the main window disabled; returns at once. While
  // it is open only its own buttons lead on.
  virtual void showTransferDialog() = 0;
  // The windows the order buttons and the unit panel open.
  virtual void showUrbanProduction() = 0;
  virtual void showNewUnitDialog() = 0;
  virtual void showOfficerPool() = 0;
  virtual void showResearch() = 0;
  virtual void showDiplomacy() = 0;
  virtual void showUnitTypeInfo(int type) = 0;
  // The Random Scenario window: generates a scenario and sets the game up;
  // true when a game was set up, false when the player cancelled.
  virtual bool startRandomGame() = 0;
  // The status reports of the regime whose turn it is.
  virtual void showStatusReport() = 0;
};

// Where the turn cycle stands, for the main window's panels.
enum class TurnStage {
  Ended,          // the player ended the turn: the game panels go
  HandingOver,    // the next regime is being found: the editor's panel goes
  RegimeChosen,   // a regime's turn begins: no trace of the last one's map
  Starting,       // the turn-start rules run: no order buttons
  ComputerPlays,  // the map shows the computer's moves when game.ShowAIMoves
  PlayerPlays,    // the game panels are back
};

// The main window's state. The rules say what changed; the window works out
// its controls from the game state.
class FrontendMainWindow {
public:
  virtual ~FrontendMainWindow() = default;

  // The busy pointer: the hourglass while a turn is handed over or a computer
  // regime plays.
  virtual void setBusy(bool busy) = 0;
  // The regime's name and the turn number beside "Player:" and "Turn:".
  virtual void setTurnLabels(const std::string& regime, const std::string& turn) = 0;
  virtual void setStatusLine(const std::string& text) = 0;
  virtual void turnStageChanged(TurnStage stage) = 0;
  // The pending order, the selection or the status line changed: the order
  // buttons, the execute and cancel buttons and the order label follow.
  virtual void orderControlsChanged() = 0;
  // A scenario file was read, or a new scenario begun: the graphics set of
  // the folders it names, and the map picture taken again (leaving a game
  // disables it).
  virtual void scenarioLoaded() = 0;
  // Leaves the game in progress for the editing state.
  virtual void mendpublic() = 0;
  // Empties the computer player's log list.
  virtual void clearAILog() = 0;
  // Appends a line at the end of the computer player's log list, whether or
  // not the list is on show.
  virtual void addAILog(const std::string& line) = 0;
};

class Frontend : public FrontendDialogs,
                 public FrontendPacing,
                 public FrontendRedraws,
                 public FrontendWindows,
                 public FrontendMainWindow {};

// Stands in when no window is there: says nothing, answers No, cancels every
// box, dialog and window.
class NullFrontend : public Frontend {
public:
  void message(const std::string&, const std::string&) override {}
  bool askYesNo(const std::string&, const std::string&) override { return false; }
  bool askYesNoDefaultNo(const std::string&, const std::string&) override { return false; }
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
  void centerMap(int, int) override {}
  void drawInfoPanel(int, int) override {}
  void clearInfoPanel() override {}

  void showNewTurnForm() override {}
  void showEvent(int) override {}
  void showTransferDialog() override {}
  void showUrbanProduction() override {}
  void showNewUnitDialog() override {}
  void showOfficerPool() override {}
  void showResearch() override {}
  void showDiplomacy() override {}
  void showUnitTypeInfo(int) override {}
  bool startRandomGame() override { return false; }
  void showStatusReport() override {}

  void setBusy(bool) override {}
  void setTurnLabels(const std::string&, const std::string&) override {}
  void setStatusLine(const std::string&) override {}
  void turnStageChanged(TurnStage) override {}
  void orderControlsChanged() override {}
  void scenarioLoaded() override {}
  void mendpublic() override {}
  void clearAILog() override {}
  void addAILog(const std::string&) override {}
};

// The frontend in use; a NullFrontend until one is set.
Frontend& frontend();

// nullptr goes back to the NullFrontend. The caller keeps ownership.
void setFrontend(Frontend* frontend);

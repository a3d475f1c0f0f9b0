/*
 * Declares the Frontend the real program uses, whose methods each override one of Frontend's. Its
 * only state is the QtDialogs member, which shows the boxes, file dialogs and colour picker and
 * carries out the sound, pause and event processing calls; setParentWidget passes the frame on to
 * it.
 */
#pragma once
// The frontend of the real program: Qt's boxes and dialogs, the game windows,
// and the main window behind the redraws and the state the rules report.

#include "platform/frontend.h"
#include "platform/qt/qt_dialogs.h"

class QWidget;

class MainWindowFrontend : public Frontend {
public:
  // Boxes and dialogs open over this window (the frame).
  void setParentWidget(QWidget* parent) { dialogs_.setParentWidget(parent); }

  // Default arguments of virtual functions follow the static type: a call made through a Frontend
  // reference takes Frontend's defaults, not the ones written here.
  void message(const std::string& text, const std::string& title = {}) override;
  bool askYesNo(const std::string& text, const std::string& title = {}) override;
  bool askYesNoDefaultNo(const std::string& text, const std::string& title = {}) override;
  std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& title = {},
                                         const std::string& defaultText = {}) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                      const std::string& defaultText = {}) override;
  std::filesystem::path openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::filesystem::path saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName) override;
  std::uint32_t pickColour(std::uint32_t initial) override;

  void playSound(const std::filesystem::path& file) override;
  void pause(int milliseconds) override;
  void processEvents() override;

  // Coordinates are the map's hex coordinates, which start at 1.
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
  // Returns false when the player cancels the random scenario, and the game is then left
  // unchanged.
  bool startRandomGame() override;
  void showStatusReport() override;

  // While busy is set, the main window ignores map clicks.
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
  QtDialogs dialogs_;
};

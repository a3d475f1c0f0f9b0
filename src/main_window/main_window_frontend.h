#pragma once
// The Qt frontend with the main window behind it: the redraws, panels and
// labels the rules ask for go to the main window once it exists.

#include "platform/qt/qt_frontend.h"

class MainWindowFrontend : public QtFrontend {
public:
  void redrawHex(int x, int y) override;
  void redrawHexesAround(int x, int y) override;
  void redrawMap() override;
  void refreshMap() override;
  void redrawInfoPanel(int x, int y) override;
  void setBusy(bool busy) override;
  void showGamePanels(bool shown) override;
  void showMapPicture(bool shown) override;
  void clearMapPicture() override;
  void setTurnLabels(const std::string& regime, const std::string& turn) override;
  void setStatusLine(const std::string& text) override;
  void hideEditPanel() override;
  void clearUnitPanel() override;
  void clearInfoLabels() override;
  void hideOrderButtons() override;
  void setOrderButtons() override;
  void showExecuteButton(const std::string& caption) override;
  void hideExecuteButton() override;
  void showCancelButton(bool shown) override;
  void showOrderLabel(bool shown) override;
  void setOrderLabel(const std::string& text) override;
  void centerMap(int x, int y) override;
  void clearAILog() override;
  void showTransferDialog() override;
  void reloadGraphics() override;
  void enableMapPicture() override;
  void mendpublic() override;
};

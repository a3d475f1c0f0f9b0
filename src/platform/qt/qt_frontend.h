#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/frontend.h"

class QSoundEffect;
class QWidget;

// The frontend of the real program: Qt's own boxes and dialogs, all texts set
// as plain text.
class QtFrontend : public Frontend {
public:
  QtFrontend();
  ~QtFrontend() override;

  // Boxes and dialogs open over this window (the frame).
  void setParentWidget(QWidget* parent);

  void message(const std::string& text, const std::string& title = {}) override;
  bool askYesNo(const std::string& text, const std::string& title = {}) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                      const std::string& defaultText = {}) override;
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
  void showNewTurnForm() override;
  void showEvent(int event) override;

  // The map view and the main window connect these when they exist.
  std::function<void(int, int)> onRedrawHex;
  std::function<void(int, int)> onRedrawHexesAround;
  std::function<void()> onRedrawMap;
  std::function<void()> onRefreshMap;
  std::function<void(int, int)> onRedrawInfoPanel;

private:
  std::optional<std::string> runInputBox(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText, bool itemText);
  std::filesystem::path runFileDialog(bool save, const std::string& filter,
                                      const std::filesystem::path& initialFolder, const std::string& proposedName);

  QPointer<QWidget> parent_;
  QString lastFolder_;
  std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> sounds_;
  QSoundEffect* playing_ = nullptr;
};

// The game's default title of boxes that name none.
QString defaultBoxTitle();

// "Varnholt (.vh1) files|*.vh1;*.ico" becomes Qt's "Varnholt (.vh1) files (*.vh1 *.ico)".
QStringList nameFiltersFromGameFilter(std::string_view filter);

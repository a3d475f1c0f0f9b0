#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SoundPlayer;
class QDialog;
class QWidget;

// Qt's own boxes, dialogs, sound and pauses for the game's frontend, all
// texts set as plain text. Nothing here knows a game window.
class QtDialogs {
public:
  QtDialogs();
  ~QtDialogs();
  QtDialogs(const QtDialogs&) = delete;
  QtDialogs& operator=(const QtDialogs&) = delete;

  // Boxes and dialogs open over this window (the frame) when no window of
  // the game waits.
  void setParentWidget(QWidget* parent);

  void message(const std::string& text, const std::string& title = {});
  bool askYesNo(const std::string& text, const std::string& title = {});
  bool askYesNoDefaultNo(const std::string& text, const std::string& title = {});
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                      const std::string& defaultText = {});
  // An input box whose field refuses what an item text cannot hold.
  std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& title = {},
                                         const std::string& defaultText = {});
  std::filesystem::path openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName);
  std::filesystem::path saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                       const std::string& proposedName);
  std::uint32_t pickColour(std::uint32_t initial);
  void playSound(const std::filesystem::path& file);
  void pause(int milliseconds);
  void processEvents();

private:
  // The window a box stands over and belongs to: the topmost waiting window,
  // or else the frame.
  QWidget* boxOwner() const;
  // Runs a box over the window it belongs to, until it is answered or the
  // program is asked to end; returns the box's result.
  int runBox(QDialog& box);
  bool runQuestion(const std::string& text, const std::string& title, bool noByDefault);
  std::optional<std::string> runInputBox(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText, bool itemText);
  std::filesystem::path runFileDialog(bool save, const std::string& filter,
                                      const std::filesystem::path& initialFolder, const std::string& proposedName);

  QPointer<QWidget> parent_;
  QString lastFolder_;
  std::unique_ptr<SoundPlayer> sounds_;
  bool soundPlayerMade_ = false;
};

// The game's default title of boxes that name none.
QString defaultBoxTitle();

// "Varnholt (.vh1) files|*.vh1;*.ico" becomes Qt's "Varnholt (.vh1) files (*.vh1 *.ico)".
QStringList nameFiltersFromGameFilter(std::string_view filter);

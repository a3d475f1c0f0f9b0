#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/qt/game_text.h"
#include "platform/qt/item_text_field.h"
#include "platform/qt/sound_module.h"

namespace {

QString titleOrDefault(const std::string& title) {
  return title.empty() ? defaultBoxTitle() : fromGameText(title);
}

}  // namespace

QString defaultBoxTitle() { return QStringLiteral("Varnholt"); }

QStringList nameFiltersFromGameFilter(std::string_view filter) {
  const QStringList parts = fromGameText(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() = default;

void QtDialogs::setParentWidget(QWidget* parent) { parent_ = parent; }

int QtDialogs::runBox(QDialog& box) {
  // A box that follows another one (a question, then the next) comes before
  // the window manager has handed the focus back: it comes from the same
  // window as the box before, while that window stands.
  QWidget* active = QApplication::activeWindow();
  if (active && active != parent_) {
    raisedFrom_ = active;
  } else if (!raisedFrom_ || !raisedFrom_->isVisible()) {
    raisedFrom_ = active;
  }
  const QPointer<QWidget> raisedFrom = raisedFrom_;
  const int result = box.exec();
  // The window manager gives the focus to the box's owner, the frame; the
  // window the box was raised from takes it back, so the player goes on
  // where they were.
  if (raisedFrom && raisedFrom->isVisible()) raisedFrom->activateWindow();
  return result;
}

void QtDialogs::message(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), QString(), QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.setText(fromGameText(text));
  runBox(box);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), QString(), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setTextFormat(Qt::PlainText);
  box.setText(fromGameText(text));
  box.setEscapeButton(QMessageBox::No);
  return runBox(box) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
  return runInputBox(prompt, title, defaultText, false);
}

std::optional<std::string> QtDialogs::itemTextBox(const std::string& prompt, const std::string& title,
                                                   const std::string& defaultText) {
  return runInputBox(prompt, title, defaultText, true);
}

std::optional<std::string> QtDialogs::runInputBox(const std::string& prompt, const std::string& title,
                                                   const std::string& defaultText, bool itemText) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(titleOrDefault(title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(fromGameText(prompt));
  dialog.setTextValue(fromGameText(defaultText));
  if (itemText) {
    if (QLineEdit* field = dialog.findChild<QLineEdit*>()) makeItemTextField(*field);
  }
  // QInputDialog guesses rich text from the prompt; a prompt is only ever text.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  if (runBox(dialog) != QDialog::Accepted) return std::nullopt;
  return toGameText(dialog.textValue());
}

std::filesystem::path QtDialogs::runFileDialog(bool save, const std::string& filter,
                                                const std::filesystem::path& initialFolder,
                                                const std::string& proposedName) {
  QFileDialog dialog(parent_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(nameFiltersFromGameFilter(filter));
  const QString folder = initialFolder.empty() ? lastFolder_ : pathToQt(initialFolder);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (!proposedName.empty()) dialog.selectFile(fromGameText(proposedName));
  if (runBox(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    throw PlatformError("File dialog cancelled");
  }
  lastFolder_ = dialog.directory().absolutePath();
  return pathFromQt(dialog.selectedFiles().constFirst());
}

std::filesystem::path QtDialogs::openFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                                 const std::string& proposedName) {
  return runFileDialog(false, filter, initialFolder, proposedName);
}

std::filesystem::path QtDialogs::saveFileDialog(const std::string& filter, const std::filesystem::path& initialFolder,
                                                 const std::string& proposedName) {
  return runFileDialog(true, filter, initialFolder, proposedName);
}

std::uint32_t QtDialogs::pickColour(std::uint32_t initial) {
  const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                     static_cast<int>((initial >> 16) & 0xFF));
  const QColor chosen = QColorDialog::getColor(start, parent_, QString(), QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) throw PlatformError("Colour dialog cancelled");
  return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8 |
         static_cast<std::uint32_t>(chosen.blue()) << 16;
}

void QtDialogs::playSound(const std::filesystem::path& file) {
  if (!fileExists(file)) return;
  if (!soundPlayerMade_) {
    soundPlayerMade_ = true;
    sounds_ = makeSoundPlayer();
  }
  if (sounds_) sounds_->play(pathToQt(file));
}

void QtDialogs::pause(int milliseconds) {
  if (milliseconds <= 0) return;
  // Windows keep painting, and a close of the frame from outside ends the
  // program at once: a window manager's close comes as user input, which a
  // pause that held input back would keep until the report was over. Only a
  // shown report is paced, and it greys the main window, so no click or key
  // starts anything meanwhile.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtDialogs::processEvents() { QCoreApplication::processEvents(); }

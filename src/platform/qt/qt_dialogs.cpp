#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/qt/game_text.h"
#include "platform/qt/item_text_field.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/sound_module.h"
#include "platform/qt/window_showing.h"

namespace {

QString titleOrDefault(const std::string& title) {
  return title.empty() ? defaultBoxTitle() : fromGameText(title);
}

// Qt's file dialog asks its own questions ("File not found", whether to
// replace or delete a file) in modal loops of its own, in which a close of
// the frame is lost. This one asks none: a name that is not there is refused
// in place, selected for the next try.
class GameFileDialog : public QFileDialog {
public:
  using QFileDialog::QFileDialog;

protected:
  void accept() override {
    if (acceptMode() == AcceptOpen) {
      const QStringList files = selectedFiles();
      const bool missing =
          std::any_of(files.begin(), files.end(), [](const QString& file) { return !QFileInfo::exists(file); });
      if (missing) {
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->selectAll();
        QApplication::beep();
        return;
      }
    }
    QFileDialog::accept();
  }
};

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

QWidget* QtDialogs::boxOwner() const {
  QWidget* over = topmostWaitingWindow();
  return over ? over : parent_.data();
}

int QtDialogs::runBox(QDialog& box) {
  // A box waits as every window of the game does, over the window it belongs
  // to, and greys it. A modal box would not do: Qt drops the window
  // manager's close of a window a modal box blocks, and the keys another
  // program's focus sends there. Left without an answer, the box ends as on
  // its own close (No, Cancel).
  box.setWindowModality(Qt::NonModal);
  showOver(box, box.parentWidget());
  waitForAnswer(box, [&box] { return !box.isVisible(); });
  leave(box, GreyedAfter::AsItWas);
  return box.result();
}

void QtDialogs::message(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), QString(), QMessageBox::Ok, boxOwner());
  box.setTextFormat(Qt::PlainText);
  box.setText(fromGameText(text));
  runBox(box);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title) {
  return runQuestion(text, title, false);
}

bool QtDialogs::askYesNoDefaultNo(const std::string& text, const std::string& title) {
  return runQuestion(text, title, true);
}

bool QtDialogs::runQuestion(const std::string& text, const std::string& title, bool noByDefault) {
  QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), QString(), QMessageBox::Yes | QMessageBox::No,
                  boxOwner());
  box.setTextFormat(Qt::PlainText);
  box.setText(fromGameText(text));
  box.setEscapeButton(QMessageBox::No);
  // The default button takes the keyboard as well: a Return presses it.
  if (noByDefault) box.setDefaultButton(QMessageBox::No);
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
  QInputDialog dialog(boxOwner());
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
  GameFileDialog dialog(boxOwner());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The game asks before a save replaces a file, about the name it will
  // write; deleting or renaming files is not the game's business.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly);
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
  QColorDialog dialog(start, boxOwner());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (runBox(dialog) != QDialog::Accepted) throw PlatformError("Colour dialog cancelled");
  const QColor chosen = dialog.selectedColor();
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
  // program at once, as a quit ends every event loop. A pause made while a
  // window waits (the battle report's pace) is part of that wait: the
  // window's close ends it too. Clicks and keys are let through: what keeps
  // them from starting anything meanwhile is the busy flag the pausing rules
  // hold, since the computer's unseen battles pause with nothing greyed.
  bool over = false;
  QTimer clock;
  clock.setSingleShot(true);
  clock.setTimerType(Qt::PreciseTimer);
  QObject::connect(&clock, &QTimer::timeout, [&over] { over = true; });
  clock.start(milliseconds);
  if (const QWidget* paced = topmostWaitingWindow()) {
    waitForAnswer(*paced, [&over] { return over; });
    return;
  }
  QEventLoop loop;
  QObject::connect(&clock, &QTimer::timeout, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtDialogs::processEvents() { QCoreApplication::processEvents(); }

/*
 * Runs one Load command with no player and prints the process's memory at each step. A LoadProbe
 * parented to the frame watches every event in the application. It accepts each file dialog with
 * the chosen file, presses OK on each message box, presses the splash's button, and then runs the
 * main window's Load and ends the process. Each action waits for its window's expose plus one
 * event-loop pass, so it acts on a window already painted. Two flags keep the splash press and the
 * load to once each.
 */
#include "main_window/load_probe.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/splash_window.h"

namespace {

// The process's memory now and at its highest so far, from the system's own
// account ("VmRSS" and "VmHWM"), in kB.
std::string memoryNow() {
  // Where the status file cannot be opened, the text is empty and the printed lines carry no
  // figures.
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return {};
  QString rss, peak;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // mid(6) drops the six-character field name with its colon, and simplified trims the spacing
    // around the value and its unit.
    if (line.startsWith("VmRSS:")) rss = QString::fromLatin1(line.mid(6)).simplified();
    if (line.startsWith("VmHWM:")) peak = QString::fromLatin1(line.mid(6)).simplified();
  }
  return QStringLiteral("(resident %1, peak %2)").arg(rss, peak).toStdString();
}

class LoadProbe : public QObject {
public:
  // The filter covers the whole application, so it also sees windows made later, such as the file
  // dialog.
  LoadProbe(MDIForm1& frame, QString file) : QObject(&frame), frame_(frame), file_(std::move(file)) {
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
        // The dialog owns the zero-time timer, so the accept runs after the show has finished and
        // is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog, file = file_] {
          dialog->selectFile(file);
          static_cast<QDialog*>(dialog)->accept();
        });
      }
    }
    if (event->type() == QEvent::Hide && qobject_cast<QFileDialog*>(watched))
      std::printf("file chosen %s\n", memoryNow().c_str());
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
      // The expose paints the window; act once that has gone out.
      QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(static_cast<QWindow*>(watched))] {
        if (window && window->isExposed()) exposed(window);
      });
    }
    return false;
  }

private:
  void exposed(QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || box->windowHandle() != window || !box->isVisible()) continue;
      std::printf("box: %s %s\n", box->text().toUtf8().constData(), memoryNow().c_str());
      std::fflush(stdout);
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
      return;
    }
    Form10* splash = frame_.splash();
    if (!splashPressed_ && splash && window == splash->windowHandle()) {
      splashPressed_ = true;
      splash->Command1_Click();
    } else if (!loadChosen_ && window == frame_.windowHandle() && frame_.mainWindow()) {
      loadChosen_ = true;
      std::printf("before the load %s\n", memoryNow().c_str());
      frame_.mainWindow()->mload_Click();
      std::printf("loaded %s\n", memoryNow().c_str());
      std::fflush(stdout);
      // _Exit skips exit handlers and does not flush streams, which is why stdout was flushed just
      // above.
      std::_Exit(0);
    }
  }

  MDIForm1& frame_;
  QString file_;
  bool splashPressed_ = false;
  bool loadChosen_ = false;
};

}  // namespace

// An unset or empty variable leaves the program untouched. The probe made with new is owned by the
// frame through its Qt parent.
void startLoadProbeIfAsked(MDIForm1& frame) {
  const QString file = qEnvironmentVariable("VARNHOLT_LOAD_PROBE");
  if (!file.isEmpty()) new LoadProbe(frame, file);
}

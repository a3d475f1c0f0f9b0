#include <cstdlib>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "main_window/frame_window.h"
#include "main_window/load_probe.h"
#include "main_window/splash_window.h"

namespace {

// Developers look at the game under Xvfb: VARNHOLT_SCREENSHOT=<file.png>
// saves what is on the screen after three seconds and ends the program.
bool isAllBlack(const QImage& image) {
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
  return true;
}

void screenshotIfAsked(MDIForm1& frame) {
  const QString file = qEnvironmentVariable("VARNHOLT_SCREENSHOT");
  if (file.isEmpty()) return;
  QTimer::singleShot(3000, &frame, [&frame, file] {
    // The whole screen shows dialogs too; offscreen has none, so grab the frame.
    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen()) {
      shot = QGuiApplication::primaryScreen()->grabWindow(0);
    }
    // Without a compositor the screen can read back black; the frame can
    // always draw itself.
    if (shot.isNull() || isAllBlack(shot.toImage())) shot = frame.grab();
    // Start-up may still be waiting in a dialog of its own, which an event
    // loop exit would not end; the picture is on disk, so leave at once.
    std::_Exit(shot.save(file, "PNG") ? 0 : 1);
  });
}

// Start-up timing (tools/startup_time): with VARNHOLT_STARTUP_PROBE set the
// game prints "splash" once the splash is on the screen, presses "Allright"
// as the quickest player would, prints "main" once the frame with the main
// window is on the screen, "ready" once start-up has made the windows it did
// not show (until then a click waits for them), and ends.
class StartupProbe : public QObject {
public:
  explicit StartupProbe(MDIForm1& frame) : QObject(&frame), frame_(frame) {
    qApp->installEventFilter(this);
    connect(&frame, &MDIForm1::gameWindowsMade, this, [this] {
      ready_ = true;
      if (mainSeen_) reportReady();
    });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
      // The expose paints the window; report once that has gone out.
      QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(static_cast<QWindow*>(watched))] {
        if (window) exposed(window);
      });
    }
    return false;
  }

private:
  void exposed(QWindow* window) {
    if (!window->isExposed()) return;
    Form10* splash = frame_.splash();
    if (!splashSeen_ && splash && window == splash->windowHandle()) {
      splashSeen_ = true;
      print("splash");
      splash->Command1_Click();
    } else if (!mainSeen_ && window == frame_.windowHandle()) {
      mainSeen_ = true;
      print("main");
      if (ready_) reportReady();
    }
  }

  static void reportReady() {
    print("ready");
    std::_Exit(0);
  }

  static void print(const char* line) {
    std::puts(line);
    std::fflush(stdout);
  }

  MDIForm1& frame_;
  bool splashSeen_ = false;
  bool mainSeen_ = false;
  bool ready_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnholt"));
  MDIForm1 frame;
  screenshotIfAsked(frame);
  if (qEnvironmentVariableIsSet("VARNHOLT_STARTUP_PROBE")) new StartupProbe(frame);
  startLoadProbeIfAsked(frame);
  return runGame(frame);
}

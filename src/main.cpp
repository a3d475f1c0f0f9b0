#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "main_window/frame_window.h"

namespace {

// Developers look at the game under Xvfb: VARNHOLT_SCREENSHOT=<file.png>
// saves what is on the screen after a second and ends the program.
void screenshotIfAsked(MDIForm1& frame) {
  const QString file = qEnvironmentVariable("VARNHOLT_SCREENSHOT");
  if (file.isEmpty()) return;
  QTimer::singleShot(1000, &frame, [&frame, file] {
    // The whole screen shows dialogs too; offscreen has none, so grab the frame.
    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen()) {
      shot = QGuiApplication::primaryScreen()->grabWindow(0);
    }
    if (shot.isNull()) shot = frame.grab();
    QCoreApplication::exit(shot.save(file, "PNG") ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnholt"));
  MDIForm1 frame;
  screenshotIfAsked(frame);
  frame.MDIForm_Load();
  return QApplication::exec();
}

// The floor of start-up: a bare Qt window of the frame's size and nothing
// else. It prints "main" once the window is on the screen and ends, as the
// game does under VARNHOLT_STARTUP_PROBE, so that startup_time can launch it
// beside the game and show what Qt and the screen cost on their own.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

class ExposeProbe : public QObject {
public:
  explicit ExposeProbe(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
      // The expose paints the window; report once that has gone out.
      QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(static_cast<QWindow*>(watched))] {
        if (window && window->isExposed() && window == window_.windowHandle()) {
          std::puts("main");
          std::fflush(stdout);
          std::_Exit(0);
        }
      });
    }
    return false;
  }

private:
  QWidget& window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  ExposeProbe probe(window);
  window.show();
  return QApplication::exec();
}

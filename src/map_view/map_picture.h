#pragma once
// The map picture box: the map is drawn into its back buffer, and painting
// only copies that buffer to the screen.

#include <QImage>
#include <QWidget>

#include <functional>

class MapPicture : public QWidget {
  Q_OBJECT

public:
  static constexpr int kWidth = 958;
  static constexpr int kHeight = 448;

  explicit MapPicture(QWidget* parent = nullptr);
  ~MapPicture() override;

  QImage& buffer() { return buffer_; }
  const QImage& buffer() const { return buffer_; }

  // Clears the back buffer to the background colour; a redraw that was due
  // is no longer wanted.
  void clearPicture();

  // Marks the back buffer out of date: onRedrawDue draws it anew when window
  // events next run, once however often it was marked meanwhile, and a
  // hidden picture only once it is shown again.
  void redrawSoon();
  // The buffer still holds the view from before a redrawSoon.
  bool redrawDue() const { return redrawDue_; }
  // Draws the whole view into the back buffer.
  std::function<void()> onRedrawDue;

  // Mouse release: button 1 left, 2 right; the position in pixels.
  std::function<void(int button, double x, double y)> onMouseUp;
  // The pointer moved over the picture, buttons up or down; the position in pixels.
  std::function<void(double x, double y)> onMouseMove;

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void redrawIfDue();

  QImage buffer_;
  bool redrawDue_ = false;
  bool redrawQueued_ = false;
};

// The map picture's background, seen where no hex lies.
inline constexpr QRgb kMapBackground = 0xFF000000u;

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

  // Clears the back buffer to the background colour.
  void clearPicture();

  // Mouse release: button 1 left, 2 right; the position in pixels.
  std::function<void(int button, double x, double y)> onMouseUp;
  // The pointer moved over the picture, buttons up or down; the position in pixels.
  std::function<void(double x, double y)> onMouseMove;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  QImage buffer_;
};

// The map picture's background, seen where no hex lies.
inline constexpr QRgb kMapBackground = 0xFF000000u;

/*
 * Keeps the map as a fixed-size off-screen picture, published in pictureBuffers.picmap while this
 * widget owns it, and copies it to the screen on paint. Redraw requests set a due flag and queue
 * at most one deferred call, which runs onRedrawDue only while the widget is visible. Mouse
 * releases and moves go to the onMouseUp and onMouseMove callbacks.
 */
#include "map_view/map_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "map_view/picture_buffers.h"

MapPicture::MapPicture(QWidget* parent) : QWidget(parent), buffer_(kWidth, kHeight, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("picmap"));
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  buffer_.fill(kMapBackground);
  pictureBuffers.picmap = &buffer_;
}

MapPicture::~MapPicture() {
  // Clears the pointer only if it still names this buffer, so another picture registered since
  // stays registered.
  if (pictureBuffers.picmap == &buffer_) pictureBuffers.picmap = nullptr;
}

void MapPicture::clearPicture() {
  redrawDue_ = false;
  buffer_.fill(kMapBackground);
}

void MapPicture::redrawSoon() {
  redrawDue_ = true;
  // Several requests before events run still give one redraw.
  if (redrawQueued_) return;
  redrawQueued_ = true;
  // Queued, it runs when events next run, before the paint that shows it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        redrawQueued_ = false;
        redrawIfDue();
      },
      Qt::QueuedConnection);
}

void MapPicture::redrawIfDue() {
  // While hidden the due flag stays set, so showEvent can queue the redraw later.
  if (!redrawDue_ || !isVisible() || !onRedrawDue) return;
  redrawDue_ = false;
  onRedrawDue();
}

void MapPicture::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Not at once: whatever shows the map usually draws it right after.
  if (redrawDue_) redrawSoon();
}

void MapPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), buffer_, event->rect());
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
  // Buttons other than left (1), right (2) and middle (4) report 0.
  int button = 0;
  if (event->button() == Qt::LeftButton) button = 1;
  else if (event->button() == Qt::RightButton) button = 2;
  else if (event->button() == Qt::MiddleButton) button = 4;
  if (onMouseUp) onMouseUp(button, event->position().x(), event->position().y());
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(event->position().x(), event->position().y());
}

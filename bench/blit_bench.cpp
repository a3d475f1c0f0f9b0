#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/blit.h"

namespace {

// A counter-sized sprite on the black key, as the graphics sets draw them.
QImage makeSprite() {
  QImage sprite(43, 41, QImage::Format_RGB32);
  sprite.fill(Qt::black);
  QPainter painter(&sprite);
  painter.setBrush(QColor(200, 160, 60));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(2, 2, 39, 37);
  return sprite;
}

// A 50 x 50 map: 2500 hexes drawn at their map positions into a buffer of the
// given size. The map view's own buffer (958 x 448) clips most of them; a
// buffer of the whole map (1611 x 2070) takes all of them.
void BM_TransBltMap(benchmark::State& state) {
  const QImage sprite = makeSprite();
  QImage buffer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_RGB32);
  buffer.fill(Qt::darkBlue);
  for (auto _ : state) {
    for (int y = 1; y <= 50; ++y) {
      for (int x = 1; x <= 50; ++x) {
        const int left = (x - 1) * 42 + (y % 2 == 0 ? 21 : 0);
        const int top = (y - 1) * 30;
        transBlt(buffer, left, top, sprite, 0x000000);
      }
    }
    benchmark::DoNotOptimize(buffer.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 2500);
}
BENCHMARK(BM_TransBltMap)->Args({958, 448})->Args({1611, 2070})->Unit(benchmark::kMicrosecond);

}  // namespace

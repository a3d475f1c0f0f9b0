/*
 * Draws a hex's ground by stacking sprites. hexTerrainLayers lists the sprite numbers bottom
 * first, and each is copied in that order through transBlt with black as the key colour, so later
 * layers cover earlier ones wherever they are not black. The target number picks which of
 * pictureBuffers' pictures receives them.
 */
#include "map_view/hex_terrain.h"

#include <algorithm>
#include <array>

#include "map_view/hex_terrain_rules.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "platform/qt/blit.h"

PictureBuffers pictureBuffers;

namespace {

constexpr int kSpriteWidth = 43;
constexpr int kSpriteHeight = 41;

QImage* targetPicture(int target) {
  if (target == 1) return pictureBuffers.picmap;
  if (target == 2) return pictureBuffers.Picture2;
  return nullptr;
}

}  // namespace

void transBlt(QImage& destination, int left, int top, int /*unusedWidth*/, int /*unusedHeight*/, const QImage& source,
              int /*unusedSourceLeft*/, int /*unusedSourceTop*/, int width, int height, std::uint32_t key) {
  if (source.isNull() || width <= 0 || height <= 0) return;
  // The key's low byte is red and its third byte is blue, so 0xFFFF00 becomes qRgb(0, 255, 255).
  const QRgb keyColour = qRgb(static_cast<int>(key & 0xFF), static_cast<int>((key >> 8) & 0xFF),
                              static_cast<int>((key >> 16) & 0xFF));
  // A copy as large as the source or larger needs no window, so the whole source goes across.
  if (width >= source.width() && height >= source.height()) {
    ::transBlt(destination, left, top, source, keyColour);
    return;
  }
  // A window on the source's own pixels: the copy takes its top-left corner only.
  const QImage corner(source.constBits(), std::min(width, source.width()), std::min(height, source.height()),
                      source.bytesPerLine(), source.format());
  ::transBlt(destination, left, top, corner, keyColour);
}

void drawHexTerrain(int x, int y, int left, int top, int highlight, int target) {
  const HexTerrainLayers layers = hexTerrainLayers(x, y, highlight, target);
  QImage* picture = targetPicture(target);
  if (!picture) return;
  for (int i = 0; i < layers.count; ++i)
    transBlt(*picture, left, top, kSpriteWidth, kSpriteHeight, SpritePic[layers.sprite[i]], 0, 0, kSpriteWidth,
             kSpriteHeight, 0);
}

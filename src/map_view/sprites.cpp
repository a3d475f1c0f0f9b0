/*
 * Keeps one picture per sprite number from 0 to kMaxSprites, with every access range-checked.
 * Pictures are stored as RGB32, and each set or clear bumps a counter that lets a caller tell
 * whether the table has changed since it last looked.
 */
#include "map_view/sprites.h"

SpriteTable SpritePic;

namespace {

bool inTable(int n) { return n >= 0 && n <= kMaxSprites; }

}  // namespace

const QImage& SpriteTable::operator[](int n) const {
  static const QImage none;
  return inTable(n) ? pictures_[static_cast<size_t>(n)] : none;
}

void SpriteTable::set(int n, const QImage& picture) {
  if (!inTable(n)) return;
  // The counter rises even when the new picture equals the old one.
  ++changes_;
  pictures_[static_cast<size_t>(n)] =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

void SpriteTable::clear(int n) {
  if (!inTable(n)) return;
  ++changes_;
  pictures_[static_cast<size_t>(n)] = QImage();
}

bool SpriteTable::filled(int n) const { return inTable(n) && !pictures_[static_cast<size_t>(n)].isNull(); }

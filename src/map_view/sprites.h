#pragma once
// The pictures of the graphics set by sprite number, as the map, the panel and
// the dialogs draw them.

#include <QImage>

#include <array>
#include <cstdint>

#include "state/game_state.h"

class SpriteTable {
public:
  // The picture of sprite n; a null image (which draws nothing) for an empty
  // number and for any number outside 0..2100, so that a bad number stored in
  // a scenario cannot reach past the table.
  const QImage& operator[](int n) const;

  // Stores a picture in the form the blit copies without converting it.
  void set(int n, const QImage& picture);
  void clear(int n);
  bool filled(int n) const;

  // Counts every set and clear, so that whoever knows what the table held
  // at one count knows it still holds that.
  std::uint64_t changes() const { return changes_; }

private:
  std::array<QImage, kMaxSprites + 1> pictures_;
  std::uint64_t changes_ = 0;
};

extern SpriteTable SpritePic;

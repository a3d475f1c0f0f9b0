// Every picture of the default set with its folder, file name and sprite number.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace defset {

struct Picture {
  QString folder;  // "map", "landscape", "colorcode", "type" or "officer"
  QString fileName;
  int sprite;      // the number the game loads it into
  QImage image;    // painted, not yet keyed
};

std::vector<Picture> catalogue();

}  // namespace defset

// Synthesised sound effects of the default set.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace defset {

struct SoundEffect {
  QString fileName;
  QByteArray wav;  // 16-bit mono PCM RIFF file
};

std::vector<SoundEffect> soundEffects();

}  // namespace defset

/*
 * Keeps one sound effect per file, made and pointed at that file on its first play and reused
 * after that. Playing a different file stops the one played last. The plugin class gives out new
 * players through the SoundModule interface under the versioned IID.
 */
#include "platform/qt/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace {

class QtSoundPlayer : public SoundPlayer {
public:
  void play(const QString& file) override {
    // Without an output device QSoundEffect reports "playing" for ever; stay silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    // A file not seen yet gets an empty slot here, which the next lines fill.
    auto& effect = sounds_[file];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(file));
    }
    // The same file played again is not stopped here; only a different one is.
    if (playing_ && playing_ != effect.get()) playing_->stop();
    playing_ = effect.get();
    effect->play();
  }

private:
  std::map<QString, std::unique_ptr<QSoundEffect>> sounds_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace

class QtSoundModule : public QObject, public SoundModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNHOLT_SOUND_MODULE_IID)
  Q_INTERFACES(SoundModule)

public:
  std::unique_ptr<SoundPlayer> makePlayer() override { return std::make_unique<QtSoundPlayer>(); }
};

#include "sound_player.moc"

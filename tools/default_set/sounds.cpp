/*
 * Synthesises the default set's twelve sound effects as in-memory WAV files. A Track is a mono
 * buffer of doubles at kRate samples per second; tone, burst and thump add into it, so layered
 * calls mix by summation, and samples past the buffer's end are dropped. wav() then scales the
 * whole buffer to a common peak and writes a 16-bit PCM RIFF file. Each effect seeds its own
 * std::mt19937 with a fixed number, so every run yields the same bytes. soundEffects() builds all
 * of them and pairs each with its file name.
 */
#include "sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace defset {
namespace {

constexpr int kRate = 22050;

class Track {
 public:
  // Length is seconds times kRate, truncated: 0.04 s gives 882 samples, all starting at silence.
  explicit Track(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0) {}

  size_t size() const { return samples_.size(); }
  double& at(size_t i) { return samples_[i]; }

  // A tone with a few harmonics and an attack/release envelope; brass when bright.
  void tone(double start, double length, double freq, double amp, double brightness = 0.4,
            double attack = 0.02, double vibrato = 0.0) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double phase = 0.0;
    // Stopping at the buffer's end cuts an event that runs past the track instead of writing
    // beyond it.
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // Vibrato is a fractional pitch swing at 5.5 Hz. Phase is accumulated rather than computed
      // from t, so the changing frequency does not cause jumps in the waveform.
      const double f = freq * (1.0 + vibrato * std::sin(2 * M_PI * 5.5 * t));
      phase += 2 * M_PI * f / kRate;
      // Harmonics two to four are weighted by rising powers of brightness; brightness 0 leaves a
      // pure sine.
      double v = std::sin(phase) + brightness * std::sin(2 * phase) + brightness * brightness * std::sin(3 * phase) +
                 brightness * brightness * brightness * std::sin(4 * phase);
      // Linear rise over `attack` seconds and linear fall over the last 0.06 s. attack must be
      // above zero, since at t = 0 the rise term is t / attack. A tone shorter than 0.12 s never
      // reaches full level.
      const double env = std::min(1.0, t / attack) * std::min(1.0, (length - t) / 0.06);
      // Dividing by 1 + 1.5 × brightness keeps bright tones about as loud as plain ones. At
      // brightness 0.7 the divisor is 2.05.
      samples_[first + i] += amp * env * v / (1 + brightness * 1.5);
    }
  }

  // Filtered noise with an exponential decay: shots, steps, explosions.
  void burst(double start, double length, double amp, double decay, double lowpass, std::mt19937& rng) {
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double y = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // One-pole low-pass on white noise. lowpass near 1 keeps a sharp crack, near 0 (for example
      // 0.08) leaves a dull rumble.
      y += lowpass * (white(rng) - y);
      // decay is the time constant: after `decay` seconds the level has fallen to 1/e. A decay of
      // 10 over a two-second burst is nearly flat hiss.
      samples_[first + i] += amp * std::exp(-t / decay) * y;
    }
  }

  // A falling sine: the body of a gun or a bomb.
  void thump(double start, double length, double f0, double f1, double amp, double decay) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // Frequency glides linearly from f0 at the start to f1 at the end of `length`.
      const double f = f0 + (f1 - f0) * (t / length);
      phase += 2 * M_PI * f / kRate;
      samples_[first + i] += amp * std::exp(-t / decay) * std::sin(phase);
    }
  }

  QByteArray wav() const {
    // The tiny floor keeps an all-silent track from dividing by zero.
    double peak = 1e-9;
    for (double s : samples_) peak = std::max(peak, std::abs(s));
    // The loudest sample is mapped to 0.8 of full scale. Amplitudes therefore matter only relative
    // to each other within one effect.
    const double gain = 0.8 / peak;
    QByteArray out;
    auto put32 = [&out](std::uint32_t v) {
      char b[4];
      qToLittleEndian(v, b);
      out.append(b, 4);
    };
    auto put16 = [&out](std::uint16_t v) {
      char b[2];
      qToLittleEndian(v, b);
      out.append(b, 2);
    };
    // Two bytes per sample, mono.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.append("RIFF", 4);
    // The RIFF size counts the bytes after this field: "WAVE" (4), the fmt chunk with its header
    // (24), the data header (8) and the samples.
    put32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    // fmt chunk: 16 bytes long, format 1 (PCM), one channel, kRate samples per second, kRate × 2
    // bytes per second, 2-byte blocks, 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.append("data", 4);
    put32(dataBytes);
    for (double s : samples_) {
      // Clamping guards the edges before rounding to ±32767. The int16 bit pattern is passed to
      // put16 as uint16 unchanged.
      const double v = std::clamp(s * gain, -1.0, 1.0);
      put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    return out;
  }

 private:
  std::vector<double> samples_;
};

// Equal temperament: note(12) is 880 Hz and note(-9) is about 261.6 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

QByteArray click() {
  std::mt19937 rng(1);
  Track t(0.04);
  t.burst(0, 0.04, 0.7, 0.004, 0.9, rng);
  t.tone(0, 0.03, 2100, 0.35, 0.0, 0.001);
  return t.wav();
}

QByteArray fanfare(bool victory) {
  std::mt19937 rng(victory ? 3 : 2);
  Track t(victory ? 3.4 : 2.8);
  // snare roll under the brass
  for (double s = 0; s < (victory ? 0.9 : 0.7); s += 0.06) t.burst(s, 0.05, 0.25, 0.02, 0.6, rng);
  struct N {
    double at, len;
    int pitch;
  };
  // Start time, length and pitch in semitones from A4, passed through note().
  const std::vector<N> intro = {{0.0, 0.16, -9}, {0.18, 0.16, -9}, {0.36, 0.16, -9}, {0.54, 0.5, -5},
                                {1.06, 0.16, -2}, {1.24, 0.16, -5}, {1.42, 1.2, 3}};
  // The last four entries all start at 2.2 s and sound together as a closing chord.
  const std::vector<N> win = {{0.0, 0.2, -2},  {0.22, 0.2, 2},  {0.44, 0.2, 5},   {0.66, 0.55, 10},
                              {1.24, 0.2, 5},  {1.46, 0.7, 10}, {2.2, 1.1, 10},   {2.2, 1.1, 5},
                              {2.2, 1.1, 2},   {2.2, 1.1, -2}};
  for (const N& n : victory ? win : intro) t.tone(n.at, n.len, note(n.pitch), 0.5, 0.7, 0.03, 0.004);
  // A low drum hit lands on the final note of either tune.
  t.thump(victory ? 2.2 : 1.42, 0.6, 90, 50, 0.6, 0.2);
  return t.wav();
}

QByteArray march() {
  std::mt19937 rng(4);
  Track t(1.6);
  // Six steps, 0.25 s apart from 0.05 s; the last falls at 1.3 s, leaving room for its tail in the
  // 1.6 s track.
  for (int step = 0; step < 6; ++step) {
    const double at = 0.05 + step * 0.25;
    t.burst(at, 0.12, 0.9, 0.03, 0.15, rng);
    t.thump(at, 0.1, 120, 70, 0.5, 0.03);
    t.burst(at + 0.02, 0.05, 0.12, 0.01, 0.9, rng);
  }
  return t.wav();
}

QByteArray armour() {
  std::mt19937 rng(5);
  Track t(1.8);
  for (size_t i = 0; i < t.size(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, s / 0.25) * std::min(1.0, (1.8 - s) / 0.3);
    // A 46 Hz rumble wobbled by a 7 Hz phase swing, with its 92 Hz octave added; fades in over
    // 0.25 s and out over the last 0.3 s.
    const double rumble = std::sin(2 * M_PI * 46 * s + 0.6 * std::sin(2 * M_PI * 7 * s));
    t.at(i) += 0.5 * env * (rumble + 0.4 * std::sin(2 * M_PI * 92 * s));
  }
  t.burst(0, 1.8, 0.25, 10.0, 0.08, rng);
  // Short clicks every 0.09 s over the rumble.
  for (double s = 0.1; s < 1.7; s += 0.09) t.burst(s, 0.03, 0.35, 0.006, 0.7, rng);
  return t.wav();
}

QByteArray shipHorn() {
  std::mt19937 rng(6);
  Track t(1.9);
  // 110 Hz and 165 Hz stand in a 3:2 ratio.
  t.tone(0.05, 1.3, 110, 0.5, 0.8, 0.12);
  t.tone(0.05, 1.3, 165, 0.3, 0.6, 0.12);
  t.burst(0, 1.9, 0.2, 10.0, 0.03, rng);
  return t.wav();
}

QByteArray rifleVolley() {
  std::mt19937 rng(7);
  // Each shot is shifted later by up to 80 ms so the volley sounds ragged.
  std::uniform_real_distribution<double> jitter(0.0, 0.08);
  Track t(1.5);
  for (double s : {0.0, 0.18, 0.3, 0.55, 0.62, 0.85, 1.0}) {
    const double at = s + jitter(rng);
    // A sharp crack followed by a longer, duller tail for each shot.
    t.burst(at, 0.25, 1.0, 0.025, 0.85, rng);
    t.burst(at, 0.4, 0.3, 0.12, 0.1, rng);
  }
  return t.wav();
}

QByteArray artillery() {
  std::mt19937 rng(8);
  Track t(2.4);
  for (double at : {0.0, 0.7, 1.3}) {
    t.thump(at, 0.9, 70, 32, 1.0, 0.25);
    t.burst(at, 1.0, 0.7, 0.22, 0.12, rng);
    t.burst(at, 0.05, 0.5, 0.01, 0.9, rng);
  }
  return t.wav();
}

QByteArray fighterAttack() {
  std::mt19937 rng(9);
  Track t(2.0);
  for (size_t i = 0; i < t.size(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    // Pitch rises from 95 to 120 Hz over the two seconds; fmod turns it into a sawtooth, and an 18
    // Hz tremolo is applied on top.
    const double f = 95 + 25 * (s / 2.0);
    const double saw = 2.0 * std::fmod(s * f, 1.0) - 1.0;
    const double env = std::min(1.0, s / 0.4) * std::min(1.0, (2.0 - s) / 0.5);
    t.at(i) += 0.22 * env * saw * (0.7 + 0.3 * std::sin(2 * M_PI * 18 * s));
  }
  // Rapid cracks every 75 ms between 0.7 s and 1.4 s.
  for (double s = 0.7; s < 1.4; s += 0.075) t.burst(s, 0.06, 0.8, 0.012, 0.8, rng);
  return t.wav();
}

QByteArray bombAttack() {
  std::mt19937 rng(10);
  Track t(2.6);
  const size_t whistle = static_cast<size_t>(1.1 * kRate);
  double phase = 0.0;
  for (size_t i = 0; i < whistle; ++i) {
    const double s = static_cast<double>(i) / kRate;
    // The whistle falls from 1300 Hz to 500 Hz over its 1.1 s and ends as the impact at 1.1 s
    // begins.
    phase += 2 * M_PI * (1300 - 800 * (s / 1.1)) / kRate;
    t.at(i) += 0.25 * std::min(1.0, s / 0.2) * std::sin(phase);
  }
  t.thump(1.1, 1.2, 60, 28, 1.0, 0.35);
  t.burst(1.1, 1.5, 1.0, 0.4, 0.1, rng);
  t.burst(1.1, 0.08, 0.6, 0.02, 0.9, rng);
  return t.wav();
}

QByteArray navalGuns() {
  std::mt19937 rng(11);
  Track t(2.6);
  for (double at : {0.0, 0.9}) {
    t.thump(at, 1.1, 55, 25, 1.0, 0.35);
    t.burst(at, 1.2, 0.8, 0.3, 0.08, rng);
  }
  // A softer, brighter burst after the second salvo.
  t.burst(1.9, 0.6, 0.35, 0.2, 0.5, rng);
  return t.wav();
}

QByteArray transferChime() {
  std::mt19937 rng(12);
  Track t(0.7);
  // Five quick ticks, then two notes at note(12) = 880 Hz and note(19), about 1318.5 Hz.
  for (double s = 0; s < 0.2; s += 0.04) t.burst(s, 0.03, 0.2, 0.008, 0.7, rng);
  t.tone(0.22, 0.45, note(12), 0.4, 0.1, 0.005);
  t.tone(0.32, 0.35, note(19), 0.35, 0.1, 0.005);
  return t.wav();
}

}  // namespace

// Every effect is synthesised afresh on each call. The names are the files the set will contain.
std::vector<SoundEffect> soundEffects() {
  return {
      {"click.wav", click()},          {"intro.wav", fanfare(false)},     {"victory.wav", fanfare(true)},
      {"mov_inf.wav", march()},        {"mov_arm.wav", armour()},         {"mov_ship.wav", shipHorn()},
      {"att_inf.wav", rifleVolley()},  {"att_art.wav", artillery()},      {"att_fighter.wav", fighterAttack()},
      {"att_bomb.wav", bombAttack()},  {"att_ship.wav", navalGuns()},     {"transfer.wav", transferChime()},
  };
}

}  // namespace defset

#pragma once
// The scenario file's lines: one value per line, ending in CR LF, bytes as the
// game holds them (Windows-1252). Numbers, flags, item texts (one line as it
// stands) and line texts (several lines joined with "//x//").

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/errors.h"

// Format versions. Each names the first version that holds the fields beside
// it; older files lack them and the reader leaves those tables alone.
inline constexpr int32_t kFileVersion = 111;            // what we write
inline constexpr int32_t kVersionRegimeCount = 100;     // header RegimeCount, explored flags, memos as line texts
inline constexpr int32_t kVersionEvents = 101;          // scenario events
inline constexpr int32_t kVersionEventAIRegime = 102;   // EventIfAIRegime
inline constexpr int32_t kVersionBookVars = 103;        // book variables
inline constexpr int32_t kVersionRegimePairs = 104;     // relations between regimes
inline constexpr int32_t kVersionEventDiplomacy = 105;  // EventIfWarWith, EventIfPeaceWith, EventDipLastTurn
inline constexpr int32_t kVersionDisruption = 106;      // UnitDisruption
inline constexpr int32_t kVersionAttackHex = 107;       // UnitAttackX, UnitAttackY
inline constexpr int32_t kVersionSupplyPoints = 108;    // UnitSupplyPoints
inline constexpr int32_t kVersionEntrench = 109;        // HexEntrench
inline constexpr int32_t kVersionAIBonus = 110;         // AIProductionBonus

// The separator that stands for a line break inside a line text.
inline constexpr std::string_view kLineBreakMark = "//x//";

// The longest text of each kind that a file keeps; the reader cuts anything
// longer, so that a file with an overlong text still loads and a damaged one
// cannot fill memory or stall every window that shows the text. Each lies far
// above what the game itself writes or lets a player type.
inline constexpr std::size_t kFolderTextLimit = 260;   // a folder path, as the sets' home systems bound one
inline constexpr std::size_t kNameTextLimit = 255;     // names, answers, passwords, addresses, report lines
inline constexpr std::size_t kStoryTextLimit = 65535;  // stories, intros, memos and free descriptions

// A scenario file whose contents cannot be read: it ends early, a value has
// the wrong form or does not fit its field, or a count or reference lies
// outside its table. The commands report it like any failed file operation.
class ScenarioFileError : public PlatformError {
public:
  using PlatformError::PlatformError;
};

// Adds up the most bytes the values can take in the file, so that the image
// can be written into one buffer of that size, which never has to grow.
class ScenarioSizeBound {
public:
  // "-9223372036854775808 " and the line end.
  void number(int64_t) { bytes_ += 23; }
  void flag(bool) { bytes_ += 7; }
  void itemText(std::string_view text) { bytes_ += text.size() + 2; }
  // Each CR LF pair (two bytes) may become the five of "//x//".
  void lineText(std::string_view text) { bytes_ += text.size() + 3 * (text.size() / 2) + 2; }

  std::size_t bytes() const { return bytes_; }

private:
  std::size_t bytes_ = 0;
};

// Writes values in the file's forms into a buffer that has room for what
// ScenarioSizeBound counted for the same values.
class ScenarioWriter {
public:
  explicit ScenarioWriter(char* to) : at_(to) {}

  // " 5 " for 0 and above, "-5 " below.
  void number(int64_t value) {
    if (value >= 0) *at_++ = ' ';
    at_ = std::to_chars(at_, at_ + 20, value).ptr;
    *at_++ = ' ';
    endLine();
  }
  void flag(bool value) { put(value ? std::string_view("True") : std::string_view("False")); endLine(); }
  // A line break inside would split the value: it becomes a blank.
  void itemText(std::string_view text);
  // Every CR LF becomes "//x//"; a lone CR or LF is kept.
  void lineText(std::string_view text);

  // Where the next value would go.
  char* end() const { return at_; }

private:
  void put(std::string_view bytes) {
    std::memcpy(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  void endLine() {
    at_[0] = '\r';
    at_[1] = '\n';
    at_ += 2;
  }
  char* at_;
};

// Takes values off a plain image line by line. Every failure throws
// ScenarioFileError naming the line.
class ScenarioReader {
public:
  explicit ScenarioReader(std::string_view text) : rest_(text) {}

  // A whole number within [low, high].
  int32_t number(int64_t low, int64_t high) {
    int32_t value;
    return quickNumber(low, high, value) ? value : checkedNumber(low, high);
  }
  int32_t number() { return number(INT32_MIN, INT32_MAX); }
  int16_t number16() { return static_cast<int16_t>(number(INT16_MIN, INT16_MAX)); }
  // Only the exact word False (blanks round it aside) is false.
  bool flag();
  // The whole line without its leading blanks, cut to its first `limit` bytes.
  std::string itemText(std::size_t limit);
  // The whole line with every "//x//" turned back into CR LF, cut to its
  // first `limit` bytes.
  std::string lineText(std::size_t limit);

  std::size_t lineNumber() const { return line_; }
  [[noreturn]] void fail(std::string_view what) const;

private:
  std::string_view nextLine();
  // The common line, blanks, an optional "-", at most 17 digits, blanks and
  // CR LF, within [low, high]: taken at once, without first looking for the
  // line's end. Anything else is left for checkedNumber, which reads every
  // form and words every failure.
  bool quickNumber(int64_t low, int64_t high, int32_t& value);
  int32_t checkedNumber(int64_t low, int64_t high);

  std::string_view rest_;
  std::size_t line_ = 0;
};

inline bool ScenarioReader::quickNumber(int64_t low, int64_t high, int32_t& value) {
  const char* p = rest_.data();
  const char* const end = p + rest_.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* const digits = p;
  int64_t magnitude = 0;
  while (p < end && static_cast<unsigned char>(*p - '0') <= 9 && p - digits < 18) {
    magnitude = magnitude * 10 + (*p - '0');
    ++p;
  }
  if (p == digits || p - digits == 18) return false;
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  if (end - p < 2 || p[0] != '\r' || p[1] != '\n') return false;
  const int64_t read = negative ? -magnitude : magnitude;
  if (read < low || read > high) return false;
  rest_.remove_prefix(static_cast<std::size_t>(p + 2 - rest_.data()));
  ++line_;
  value = static_cast<int32_t>(read);
  return true;
}

// A text as a save and a load give it back: an item text loses its leading
// blanks and its line breaks (they become blanks), a line text turns every
// "//x//" into CR LF, and each is cut to what its kind holds.
std::string itemTextAsLoaded(std::string_view text, std::size_t limit = kNameTextLimit);
std::string lineTextAsLoaded(std::string_view text, std::size_t limit = kStoryTextLimit);

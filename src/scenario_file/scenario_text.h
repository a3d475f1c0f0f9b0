#pragma once
// The scenario file's lines: one value per line, ending in CR LF, bytes as the
// game holds them (Windows-1252). Numbers, flags, item texts (one line as it
// stands) and line texts (several lines joined with "//x//").

#include <cstddef>
#include <cstdint>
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

// Appends values in the file's forms.
class ScenarioWriter {
public:
  explicit ScenarioWriter(std::string& out) : out_(out) {}

  // " 5 " for 0 and above, "-5 " below.
  void number(int64_t value);
  void flag(bool value);
  // A line break inside would split the value: it becomes a blank.
  void itemText(std::string_view text);
  // Every CR LF becomes "//x//"; a lone CR or LF is kept.
  void lineText(std::string_view text);

private:
  void endLine() { out_.append("\r\n"); }
  std::string& out_;
};

// Takes values off a plain image line by line. Every failure throws
// ScenarioFileError naming the line.
class ScenarioReader {
public:
  explicit ScenarioReader(std::string_view text) : rest_(text) {}

  // A whole number within [low, high].
  int32_t number(int64_t low, int64_t high);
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

  std::string_view rest_;
  std::size_t line_ = 0;
};

// A text as a save and a load give it back: an item text loses its leading
// blanks and its line breaks (they become blanks), a line text turns every
// "//x//" into CR LF, and each is cut to what its kind holds.
std::string itemTextAsLoaded(std::string_view text, std::size_t limit = kNameTextLimit);
std::string lineTextAsLoaded(std::string_view text, std::size_t limit = kStoryTextLimit);

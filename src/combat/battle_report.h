#pragma once
// Where a fight writes its report. The battle window is one implementation
// (it shows the lines at their pace and waits for OK); BattleRecorder keeps
// them, for tests, benchmarks and fights nobody watches, and never sleeps
// itself: a hidden fight's pauses go to the frontend.

#include <cstddef>
#include <string>
#include <vector>

#include "state/sounds.h"

// Hidden fights add to the list without anybody emptying it; the oldest lines
// go beyond this many.
inline constexpr std::size_t kMaxReportLines = 5000;

class BattleReport {
public:
  virtual ~BattleReport() = default;

  // Before the first line. A shown fight disables the main window, starts
  // with an empty list and puts the window on the screen; a hidden one
  // leaves both windows as they are.
  virtual void open(bool shown) = 0;

  // Appends a line, selects it, then pauses for ms through Frontend::pause.
  // Window events run during the pause, shown fight or hidden; no click or
  // key starts anything meanwhile because the fights run under the busy
  // flag, not because a window is greyed (a hidden fight greys none). A
  // shown fight whose window was closed, or whose program is ending, is
  // neither paced nor painted any more.
  virtual void addtolist(const std::string& text, int ms) = 0;

  // The fights call it only while shown and with sound on.
  virtual void playSound(Sound sound) = 0;

  // After the loss summary: "Finished."; when shown, the wait for OK or
  // space, then the window goes and the main window comes back (made active
  // again when reshowMainWindow).
  virtual void close(bool shown, bool reshowMainWindow) = 0;
};

// Whether the fights of the regime at play are shown: always to a person, to
// a computer regime's only while its moves are shown.
bool fightShown();

// A fight's report with the pause of its ordinary lines, handed to the loss
// steps that battles and air operations share.
struct FightReport {
  BattleReport* report = nullptr;
  int pace = 0;
  void line(const std::string& text) const { report->addtolist(text, pace); }
};

class BattleRecorder : public BattleReport {
public:
  struct Line {
    std::string text;
    int ms = 0;
    bool operator==(const Line&) const = default;
  };

  void open(bool shown) override;
  void addtolist(const std::string& text, int ms) override;
  void playSound(Sound sound) override;
  void close(bool shown, bool reshowMainWindow) override;

  std::vector<Line> lines;
  std::vector<int> sounds;  // slot numbers
  int opened = 0;
  int closed = 0;
  bool lastShown = false;
  bool lastReshow = false;
  std::string status;  // the status label: "" while a shown fight runs, then "Finished."

  std::vector<std::string> texts() const;
};

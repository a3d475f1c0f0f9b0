#pragma once

#include <cstdint>
#include <memory>

struct GameState;

// The sizes of a scenario built in code. The defaults fill every table the
// scenario file holds to its limit.
struct ScenarioSize {
  int32_t width = 100;
  int32_t height = 100;
  int32_t regimes = 10;
  int32_t people = 20;
  int32_t officers = 2000;
  int32_t units = 2000;
  int32_t types = 500;
  int32_t events = 500;
  int32_t bookVars = 200;
  int32_t poolSlots = 500;  // engine variable 616; raised to `types` when smaller, as a save would
};

inline constexpr ScenarioSize kLargestScenario{};

// A scenario of that size in `game`: every field the file holds is filled
// with varied values (texts with commas, quotes, line breaks in line texts and
// bytes above 127; negative numbers; free unit records, carried units), all
// within what a load accepts and keeps unchanged: each live unit stands on one
// hex or in one hold, and no free record stands anywhere. The engine variables that a load refills
// are not 0, and 704 (campaign) is 0, so a load says "Loaded". Derived unit
// values are settled, so that a load recomputes the same ones. Leaves
// EditMode 0, as a load does.
void buildScenario(const ScenarioSize& size = kLargestScenario);

// `game` as a save and a load give it back: written as a file and read into a
// state of its own, so that a test can hold what was stored against it.
std::unique_ptr<GameState> savedAndLoaded();

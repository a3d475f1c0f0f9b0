#pragma once
// Where the records of a scenario file lie, line by line, for the tests and
// the tools that damage a file on purpose.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support/scenario_fixtures.h"

// Where each record of a version-111 file of the given size starts (line
// numbers from 1), from the layout's record lengths.
struct ScenarioFileLayout {
  explicit ScenarioFileLayout(const ScenarioSize& s)
      : size(s),
        poolSlots(std::max(s.poolSlots, s.types)),
        bookVars(events + 1 + 58 * s.events),
        map(bookVars + 1 + s.bookVars),
        people(map + s.width * s.height * (26 + s.regimes)),
        officers(people + 1 + 603 * s.people),
        regimes(officers + 1 + 10 * s.officers),
        regimeRecord(4 * s.regimes + 10 + 200 + 50 + 50 * (2 * poolSlots + 2) + 24 + 5000 +
                     s.width * s.height + 2),
        units(regimes + 2 + s.regimes * regimeRecord),
        research(units + 1 + 29 * s.units),
        types(research + 1000),
        engineVars(types + 1 + s.types * (28 + 2 * s.people)),
        end(engineVars + 1000) {}
  int event(int e) const { return events + 1 + 58 * (e - 1); }
  int hex(int x, int y) const { return map + ((x - 1) * size.height + (y - 1)) * (26 + size.regimes); }
  int officer(int o) const { return officers + 1 + 10 * (o - 1); }
  int unit(int u) const { return units + 1 + 29 * (u - 1); }
  int type(int t) const { return types + 1 + (28 + 2 * size.people) * (t - 1); }

  ScenarioSize size;
  int poolSlots;
  int events = 29;
  int bookVars, map, people, officers, regimes, regimeRecord, units, research, types, engineVars, end;
};

inline std::vector<std::string> splitLines(const std::string& plain) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < plain.size();) {
    const std::size_t next = plain.find("\r\n", at);
    lines.push_back(plain.substr(at, next - at));
    at = next + 2;
  }
  return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

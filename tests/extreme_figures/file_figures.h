#pragma once
// Every kind of figure a scenario file holds, each with a setter that writes
// one value into the records of its kind, so that a game can be played with
// that one figure at an end of its range. A field the file gains later gets
// one line in file_figures.cpp.
//
// The setters vary the records of one side (regime 1: its record, its
// units, officers, pools and reports) and every record that both sides
// share (types, research fields, events, book variables, hexes), so that
// extreme and ordinary figures meet in battle, supply and the computer
// player's sums.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The regime whose records the setters vary.
inline constexpr int32_t kVariedRegime = 1;

// Which ends of its range the reader keeps. A reference into a table is
// refused at both ends; a coordinate or an optional picture, where 0 and
// below mean "none", only at the top.
enum class FileKeeps { BothEnds, LowestOnly, HighestOnly, Neither };

struct FileFigure {
  std::string name;
  int bits = 32;  // 16 for the fields the file holds within 16 bits
  FileKeeps keeps = FileKeeps::BothEnds;
  std::function<void(int32_t)> set;
};

// The figures of one kind, swept together (one test each).
struct FigureKind {
  std::string name;
  std::vector<FileFigure> figures;
};

const std::vector<FigureKind>& fileFigureKinds();

// By its name, over every kind; nullptr when there is none.
const FileFigure* findFileFigure(std::string_view name);

enum class RangeEnd { Lowest, Highest };

// The lowest or highest value the figure's width holds.
int32_t endValue(const FileFigure& figure, RangeEnd end);

// Whether a file with the figure at that end loads.
bool fileKeeps(const FileFigure& figure, RangeEnd end);

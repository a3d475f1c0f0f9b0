// Writes a copy of a scenario file with one figure of the sweep's table at
// the lowest or highest value of its width, so that a whole game can be
// played with it (tools/play_computer_game --scenario OUT.vh1).
//
//   write_extreme_figure IN.vh1 FIGURE lowest|highest OUT.vh1
//
// Exit code 0: written; 1: the file could not be read or written; 2: usage.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "extreme_figures/file_figures.h"
#include "platform/frontend.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/new_game_reset.h"

int main(int argc, char** argv) {
  const FileFigure* figure = argc == 5 ? findFileFigure(argv[2]) : nullptr;
  const std::string end = argc == 5 ? argv[3] : "";
  if (figure == nullptr || (end != "lowest" && end != "highest")) {
    std::fprintf(stderr, "usage: write_extreme_figure IN.vh1 FIGURE lowest|highest OUT.vh1\nfigures:");
    for (const FigureKind& kind : fileFigureKinds())
      for (const FileFigure& f : kind.figures) std::fprintf(stderr, " %s", f.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  NullFrontend quiet;
  setFrontend(&quiet);
  onlyclear();
  try {
    if (!loadGame(argv[1])) {
      std::fprintf(stderr, "cannot load %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], e.what());
    return 1;
  }
  const int32_t value = endValue(*figure, end == "lowest" ? RangeEnd::Lowest : RangeEnd::Highest);
  figure->set(value);
  if (!saveGameTo(std::filesystem::path(argv[4]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[4]);
    return 1;
  }
  std::printf("%s: %s = %d\n", argv[4], figure->name.c_str(), value);
  return 0;
}

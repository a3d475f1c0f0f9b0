// Writes the damaged scenario files that the load's tests replay, into a
// folder (the tests read tests/scenario_file/corpus):
//   write_damaged_corpus <folder>
// "ok_" files load, "refused_" files are turned away with a message, the
// rest are damaged beyond reading. The files come from the game's own writer
// and are damaged line by line, so they follow the file's layout as it is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "scenario_file/file_scrambler.h"
#include "scenario_file/save_game.h"
#include "scenario_file/scenario_file_layout.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"

namespace fs = std::filesystem;

namespace {

std::string scrambled(std::string bytes) {
  scrambleBytes(bytes);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_damaged_corpus <folder>\n");
    return 2;
  }
  const fs::path corpus = argv[1];
  std::error_code error;
  fs::create_directories(corpus, error);
  if (error) {
    std::fprintf(stderr, "write_damaged_corpus: cannot make %s: %s\n", corpus.c_str(), error.message().c_str());
    return 1;
  }

  const ScenarioSize size{10, 10, 0, 1, 2, 3, 2, 1, 20, 2};
  buildScenario(size);
  const std::string text = writeScenario(game);
  const std::vector<std::string> lines = splitLines(text);
  const ScenarioFileLayout at(size);
  const auto changed = [&](int line, const std::string& value) {
    auto copy = lines;
    copy.at(static_cast<std::size_t>(line - 1)) = value;
    return joinLines(copy, copy.size());
  };
  int failures = 0;
  const auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream file(corpus / name, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) {
      std::fprintf(stderr, "write_damaged_corpus: cannot write %s\n", (corpus / name).c_str());
      ++failures;
    }
  };

  std::mt19937 random(1);
  std::string noise(1500, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  put("ok_plain.vh1", text);
  put("ok_scrambled.vh1", scrambled(text));
  put("refused_version_112.vh1", changed(1, " 112 "));
  put("empty.vh1", "");
  put("noise.vh1", noise);
  put("noise_after_header.vh1", joinLines(lines, 28) + noise);
  put("cut_in_map.vh1", scrambled(joinLines(lines, static_cast<std::size_t>(at.hex(4, 5)))));
  put("cut_in_units.vh1", joinLines(lines, static_cast<std::size_t>(at.unit(2) + 3)));
  put("cut_mid_line.vh1", text.substr(0, text.size() - 2));
  put("width_101.vh1", scrambled(changed(11, " 101 ")));
  put("people_21.vh1", changed(at.people, " 21 "));
  put("pool_slots_501.vh1", changed(at.regimes, " 501 "));
  put("regimes_11.vh1", changed(at.regimes + 1, " 11 "));
  put("stack_unit_5000.vh1", changed(at.hex(1, 1) + 4, " 5000 "));
  put("unit_hq_2001.vh1", changed(at.unit(1) + 3, " 2001 "));
  put("types_501.vh1", changed(at.types, " 501 "));
  put("sixteen_bits.vh1", changed(at.hex(1, 2) + 11, " 32768 "));
  put("text_for_number.vh1", scrambled(changed(5, "Fog")));
  return failures == 0 ? 0 : 1;
}

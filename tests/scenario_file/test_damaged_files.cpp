#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "scenario_file/load_game.h"
#include "scenario_file/scenario_file_fixture.h"
#include "scenario_file/scenario_file_layout.h"
#include "scenario_file/scenario_text.h"
#include "support/fixtures.h"

namespace {

class DamagedFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    buildScenario(kSmallScenario);
    plain = writeScenario(game);
    lines = splitLines(plain);
    game.EditMode = 1;
    before = writeScenario(game);
  }

  // Loads the bytes; a damaged file must throw and leave the game as it was.
  void expectRefused(const std::string& bytes, const std::string& what) {
    const auto file = folder.addFile("damaged.vh1", bytes);
    EXPECT_THROW(loadGame(file), PlatformError) << what;
    EXPECT_TRUE(writeScenario(game) == before) << what;
    EXPECT_EQ(game.EditMode, 1) << what;
  }

  std::string withLine(int line, const std::string& text) const {
    auto changed = lines;
    changed.at(static_cast<std::size_t>(line - 1)) = text;
    return joinLines(changed, changed.size());
  }

  TempProgramFolder folder;
  ScriptedFrontend ui;
  std::string plain;
  std::vector<std::string> lines;
  std::string before;
  const ScenarioFileLayout layout{kSmallScenario};
};

TEST_F(DamagedFileTest, TheLayoutMatchesTheFile) {
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(layout.end - 1));
  EXPECT_EQ(lines[10], " 10 ");  // MapWidth
  EXPECT_EQ(lines[static_cast<std::size_t>(layout.bookVars - 1)], " 200 ");
  EXPECT_EQ(lines[static_cast<std::size_t>(layout.unit(1) - 1)], "Unit 1");
  EXPECT_EQ(lines[static_cast<std::size_t>(layout.type(2) - 1)], "Type 2");
  EXPECT_EQ(lines[static_cast<std::size_t>(layout.research - 1)], "Field 1");
  // And the unchanged lines load.
  ASSERT_TRUE(loadGame(folder.addFile("whole.vh1", joinLines(lines, lines.size()))));
}

TEST_F(DamagedFileTest, AFileCutAtAnyRecordBoundaryIsRefused) {
  std::vector<int> cuts = {0, 1, 2, 28, layout.bookVars - 1, layout.bookVars, layout.map - 1, layout.people,
                           layout.officers, layout.regimes, layout.regimes + 1, layout.units, layout.research,
                           layout.types, layout.engineVars, layout.end - 2};
  for (int e = 1; e <= kSmallScenario.events; ++e) cuts.push_back(layout.event(e));
  for (const int x : {1, kSmallScenario.width}) {
    for (int y = 1; y <= kSmallScenario.height; ++y) cuts.push_back(layout.hex(x, y) - 1);
  }
  for (int o = 1; o <= kSmallScenario.officers; ++o) cuts.push_back(layout.officer(o) - 1);
  for (int r = 1; r <= kSmallScenario.regimes; ++r) cuts.push_back(layout.regimes + 1 + r * layout.regimeRecord);
  for (int u = 1; u <= kSmallScenario.units; ++u) cuts.push_back(layout.unit(u) - 1);
  for (int f = 1; f <= kMaxResearch; f += 19) cuts.push_back(layout.research - 1 + 5 * (f - 1));
  for (int t = 1; t <= kSmallScenario.types; ++t) cuts.push_back(layout.type(t) - 1);
  for (const int cut : cuts) {
    const std::string text = joinLines(lines, static_cast<std::size_t>(cut));
    expectRefused(cut % 2 ? scrambled(text) : text, "cut after line " + std::to_string(cut));
  }
  // Half a line is no value either.
  expectRefused(plain.substr(0, plain.size() - 3), "cut inside the last line");
}

TEST_F(DamagedFileTest, CountsAndReferencesPastTheirTablesAreRefused) {
  const struct {
    int line;
    const char* text;
  } cases[] = {
      {11, " 101 "},                               // MapWidth
      {12, " 9 "},                                 // MapHeight
      {10, " 21 "},                                // CurrentRegime
      {9, "-1 "},                                  // Turn: none comes before 0
      {27, " 11 "},                                // RegimeCount of the header
      {29, " 501 "},                               // EventCount
      {layout.event(1) + 2, " 101 "},              // EventX
      {layout.event(1) + 14, " 2101 "},            // EventSprite
      {layout.bookVars, " 501 "},                  // book variables
      {layout.hex(1, 1) + 1, " 7 "},               // landscape
      {layout.hex(1, 1) + 2, " 21 "},              // people
      {layout.hex(1, 1) + 4, " 2001 "},            // unit in the stack
      {layout.hex(2, 3) + 6, "-1 "},               // unit in the stack
      {layout.hex(1, 1) + 7, " 21 "},              // owner
      {layout.hex(1, 1) + 8, " 501 "},             // production: a unit type
      {layout.hex(1, 1) + 10, " 2001 "},           // supplying SHQ
      {layout.hex(1, 1) + 11, " 40000 "},          // 16 bits
      {layout.people, " 21 "},                     // PeopleCount
      {layout.people + 1, " 21 "},                 // PeopleCount again
      {layout.officers, " 2001 "},                 // OfficerCount
      {layout.officer(1), " 201 "},                // portrait
      {layout.officer(2) + 2, " 21 "},             // officer's regime
      {layout.regimes, " 501 "},                   // pool slots
      {layout.regimes, "-1 "},                     // pool slots
      {layout.regimes + 1, " 11 "},                // RegimeCount
      {layout.units, " 2001 "},                    // UnitCount
      {layout.unit(1) + 1, " 51 "},                // SHQ slot
      {layout.unit(1) + 3, " 2001 "},              // headquarters
      {layout.unit(2) + 4, " 501 "},               // infantry type
      {layout.unit(2) + 12, " 21 "},               // regime
      {layout.unit(3) + 14, " 2101 "},             // counter picture
      {layout.unit(3) + 19, " 3 "},                // theater
      {layout.unit(4) + 20, " 2001 "},             // cargo
      {layout.unit(4) + 21, " 2001 "},             // officer
      {layout.research + 2, " 201 "},              // research needed
      {layout.types, " 501 "},                     // TypeCount
      {layout.type(1) + 1, " 5 "},                 // class
      {layout.type(1) + 23, " 2101 "},             // picture
      {layout.type(2) + 24 + 2 * 1 + 2, " 201 "},  // research needed
      {layout.engineVars + 615, " 501 "},          // pool slots once more
      {3, "abc"},                                  // text where a number stands
      {layout.hex(1, 1), "many"},                  // population
      {layout.units, ""},                          // an empty line
      {layout.unit(5) + 28, " 1e3 "},              // supply points
  };
  for (const auto& c : cases) {
    const std::string text = withLine(c.line, c.text);
    expectRefused(c.line % 2 ? scrambled(text) : text, "line " + std::to_string(c.line) + " = '" + c.text + "'");
  }
}

// Files whose units contradict one another, each made by changing lines of a
// saved game: units 1, 2, 3 stand on (1,1), units 4 and 5 on (1,2); unit 6
// is a free record.
TEST_F(DamagedFileTest, UnitsInTwoPlacesOrFreeRecordsInUseAreRefused) {
  ASSERT_EQ(lines.at(static_cast<std::size_t>(layout.hex(1, 1) + 4 - 1)), " 1 ");
  ASSERT_EQ(lines.at(static_cast<std::size_t>(layout.hex(1, 2) + 5 - 1)), " 5 ");
  ASSERT_EQ(lines.at(static_cast<std::size_t>(layout.hex(1, 3) + 4 - 1)), " 0 ");
  struct Edit {
    int line;
    const char* text;
  };
  struct Case {
    std::vector<Edit> edits;
    const char* message;
  };
  const Case cases[] = {
      {{{layout.hex(1, 3) + 4, " 1 "}}, "unit 1 stands on two hexes (1,1) and (1,3)"},
      {{{layout.unit(2) + 20, " 1 "}}, "unit 1 stands on (1,1) while carried by unit 2"},
      {{{layout.hex(1, 2) + 4, " 5 "}, {layout.hex(1, 2) + 5, " 0 "}, {layout.unit(2) + 20, " 4 "},
        {layout.unit(3) + 20, " 4 "}},
       "unit 4 is carried by two units 2 and 3"},
      {{{layout.unit(5) + 12, " 0 "}}, "hex (1,2) slot 2 holds the free unit record 5"},
      {{{layout.hex(1, 3) + 4, " 6 "}}, "hex (1,3) slot 1 holds the free unit record 6"},
      {{{layout.unit(2) + 20, " 6 "}}, "unit 2 carries the free unit record 6"},
  };
  for (const Case& c : cases) {
    auto changed = lines;
    for (const Edit& e : c.edits) changed.at(static_cast<std::size_t>(e.line - 1)) = e.text;
    const auto file = folder.addFile("contradicting.vh1", joinLines(changed, changed.size()));
    try {
      loadGame(file);
      ADD_FAILURE() << c.message << ": loaded";
    } catch (const ScenarioFileError& refused) {
      EXPECT_EQ(refused.what(), std::string("Damaged scenario file: ") + c.message);
    }
    EXPECT_TRUE(writeScenario(game) == before) << c.message;
    EXPECT_EQ(game.EditMode, 1) << c.message;
  }
}

// A game that removed a headquarters and detached only the units standing on
// the map saved the formations in its holds with their links to the freed
// record. The load cuts a headquarters link to a free record wherever its
// unit is, as the game's own removal would have.
TEST_F(DamagedFileTest, AHeadquartersLinkToAFreeRecordIsCutAtLoad) {
  const auto linksBefore = game.UnitHQ;
  ASSERT_EQ(game.UnitRegime[6], 0);
  struct Case {
    const char* where;
    std::vector<std::pair<int, const char*>> edits;
    int32_t unit;
  };
  const Case cases[] = {
      {"carried by unit 2",
       {{layout.hex(1, 2) + 4, " 5 "}, {layout.hex(1, 2) + 5, " 0 "}, {layout.unit(2) + 20, " 4 "},
        {layout.unit(4) + 3, " 6 "}},
       4},
      {"on the map", {{layout.unit(3) + 3, " 6 "}}, 3},
  };
  for (const Case& c : cases) {
    auto changed = lines;
    for (const auto& [line, text] : c.edits) changed.at(static_cast<std::size_t>(line - 1)) = text;
    ASSERT_TRUE(loadGame(folder.addFile("freed_hq.vh1", joinLines(changed, changed.size())))) << c.where;
    EXPECT_EQ(game.UnitHQ[c.unit], 0) << c.where;
    for (int32_t u = 1; u <= game.UnitCount; ++u)
      if (u != c.unit) EXPECT_EQ(game.UnitHQ[u], linksBefore[u]) << c.where << ": unit " << u;
  }
}

// A unit may still name a regime, a unit type or an officer that is gone: such
// files load as they always did.
TEST_F(DamagedFileTest, UnitsNamingDeletedRegimesTypesOrOfficersLoad) {
  for (const auto& [line, text] : {std::pair{layout.unit(3) + 12, " 7 "}, std::pair{layout.unit(3) + 4, " 400 "},
                                   std::pair{layout.unit(3) + 21, " 1999 "}}) {
    const auto file = folder.addFile("gone.vh1", withLine(line, text));
    EXPECT_TRUE(loadGame(file)) << "line " << line << " = '" << text << "'";
  }
}

TEST_F(DamagedFileTest, TheEditorsNeutralOwnerAndExtraLinesAfterTheEndLoad) {
  const auto file = folder.addFile("ok.vh1", withLine(layout.hex(1, 1) + 7, " 99 ") + "trailing rubbish");
  ASSERT_TRUE(loadGame(file));
  EXPECT_EQ(game.HexOwner[1][1], 0) << "a neutral hex, whether or not the map is ever drawn";
}

TEST_F(DamagedFileTest, EmptyFilesAndRandomBytesNeverLoad) {
  expectRefused("", "empty");
  expectRefused("\r\n", "one empty line");
  std::mt19937 random(20240611);
  for (int i = 0; i < 40; ++i) {
    std::string bytes(random() % 3000, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    // Half of them start like a real file, to get past the first lines.
    if (i % 2) bytes = joinLines(lines, random() % 40) + bytes;
    expectRefused(i % 4 == 1 ? scrambled(bytes) : bytes, "random " + std::to_string(i));
  }
}

TEST_F(DamagedFileTest, ChangedLinesLoadOrAreRefusedButNeverHalfWay) {
  std::mt19937 random(7);
  const char* const replacements[] = {" 0 ", "-1 ", " 2147483648 ", " 99999 ", "x", "", "False", " 3 "};
  for (int i = 0; i < 40; ++i) {
    const int line = 1 + static_cast<int>(random() % lines.size());
    const std::string text = withLine(line, replacements[random() % std::size(replacements)]);
    const auto file = folder.addFile("changed.vh1", text);
    try {
      if (loadGame(file)) {
        buildScenario(kSmallScenario);
        game.EditMode = 1;
      }
    } catch (const PlatformError&) {
      EXPECT_TRUE(writeScenario(game) == before) << "line " << line;
    }
  }
}

// Files that once were damaged in ways worth keeping. "ok_" files load,
// "refused_" files are turned away with a message, the rest fail.
TEST_F(DamagedFileTest, TheCorpusReplaysWithoutHarm) {
  const std::filesystem::path corpus = VARNHOLT_SCENARIO_CORPUS;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    ++files;
    if (name.rfind("ok_", 0) == 0) {
      EXPECT_TRUE(loadGame(entry.path())) << name;
      buildScenario(kSmallScenario);
      game.EditMode = 1;
    } else if (name.rfind("refused_", 0) == 0) {
      EXPECT_FALSE(loadGame(entry.path())) << name;
      EXPECT_TRUE(writeScenario(game) == before) << name;
    } else {
      EXPECT_THROW(loadGame(entry.path()), PlatformError) << name;
      EXPECT_TRUE(writeScenario(game) == before) << name;
    }
  }
  EXPECT_GE(files, 10);
}

}  // namespace

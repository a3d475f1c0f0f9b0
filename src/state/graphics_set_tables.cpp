/*
 * Fills the parts of the game state that the graphics set supplies rather than a file's tables.
 * fillGraphicsSetTables settles the folders first, because the portrait search and the sound paths
 * read the officer and sound folders it leaves behind. The portrait, sound and label steps clear
 * their tables before writing, so a repeated call keeps nothing from earlier folders. Finally it
 * puts the book variable count back.
 */
#include "state/graphics_set_tables.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/frontend.h"
#include "platform/paths.h"
#include "platform/quoted_text.h"
#include "state/game_state.h"
#include "state/sounds.h"
#include "state/type_attributes.h"

namespace {

// A folder string that would lead outside the program folder is refused
// with a message and its default is stored in its place.
void confineFolder(std::string& stored, const char* fallback) {
  // A folder that confinedFolder accepts stays as written. On refusal, the message quotes the
  // refused string before the default overwrites it.
  if (confinedFolder(stored)) return;
  frontend().message("Graphics folder refused: " + quotedText(stored) + ". The default folder is used.");
  stored = fallback;
}

void settleFolders() {
  // While CustomDirs is 0, the scenario's own folder strings are discarded. The defaults still go
  // through the same confinement check below.
  if (game.CustomDirs == 0) {
    game.SoundDir = kDefaultSoundDir;
    game.ColorCodeDir = kDefaultColorCodeDir;
    game.TypeDir = kDefaultTypeDir;
    game.MapDir = kDefaultMapDir;
    game.OfficerDir = kDefaultOfficerDir;
  }
  confineFolder(game.MapDir, kDefaultMapDir);
  confineFolder(game.ColorCodeDir, kDefaultColorCodeDir);
  confineFolder(game.TypeDir, kDefaultTypeDir);
  confineFolder(game.OfficerDir, kDefaultOfficerDir);
  confineFolder(game.SoundDir, kDefaultSoundDir);
}

void findPortraitSets() {
  for (int i = 1; i <= kMaxPortraits; ++i) game.PortraitSet[i] = 0;
  // If the officer folder cannot be confined, every portrait keeps set 0.
  const std::optional<std::filesystem::path> folder = confinedFolder(game.OfficerDir);
  if (!folder) return;
  // For example, portrait 7 found as both a7.bmp and c7.bmp ends with set 3, because set 3 is
  // tried after set 1.
  FolderFinder finder;
  // A later letter takes the number over from an earlier one.
  for (int set = 1; set <= kPortraitSets; ++set)
    for (int i = 1; i <= kMaxPortraits; ++i)
      if (finder.find(*folder, portraitFileName(set, i))) game.PortraitSet[i] = set;
}

void fillSoundFiles() {
  std::optional<std::filesystem::path> folder = confinedFolder(game.SoundDir);
  // A refused sound folder falls back to the default sound folder.
  if (!folder) folder = confinedFolder(kDefaultSoundDir);
  const auto path = [&folder](const char* name) { return (*folder / name).string(); };

  // Clearing every entry first leaves empty any sound not named below.
  for (auto& entry : game.SoundFile) entry.clear();
  soundFile(Sound::Click) = path("click.wav");
  soundFile(Sound::Intro) = path("intro.wav");
  soundFile(Sound::MoveInfantry) = path("mov_inf.wav");
  soundFile(Sound::MoveArmour) = path("mov_arm.wav");
  soundFile(Sound::AirOrderFighter) = path("att_fighter.wav");
  soundFile(Sound::AirOrderBomber) = path("att_bomb.wav");
  soundFile(Sound::MoveShip) = path("mov_ship.wav");
  soundFile(Sound::AttackInfantry) = path("att_inf.wav");
  soundFile(Sound::AttackArtillery) = path("att_art.wav");
  // Fighter and bomber attacks reuse the files of the fighter and bomber air orders.
  soundFile(Sound::AttackFighter) = path("att_fighter.wav");
  soundFile(Sound::AttackBomber) = path("att_bomb.wav");
  soundFile(Sound::AttackShip) = path("att_ship.wav");
  soundFile(Sound::Transfer) = path("transfer.wav");
  soundFile(Sound::Victory) = path("victory.wav");
}

void fillTypeDataNames() {
  // Index 0 is filled as well, with whatever typeAttrName returns for 0.
  for (int a = 0; a <= kMaxTypeData; ++a) game.TypeDataName[a] = std::string(typeAttrName(a));
}

void fillEventLabels() {
  for (auto& row : game.EventDataLabel)
    for (auto& label : row) label.clear();
  for (auto& row : game.EventStringLabel)
    for (auto& label : row) label.clear();

  // a new unit with its officer
  auto& unit = game.EventDataLabel[1];
  unit[1] = "X";
  unit[2] = "Y";
  unit[4] = "THEATER";
  unit[5] = "READINESS";
  unit[6] = "XP";
  unit[7] = "GEN SPRITE";
  unit[8] = "GEN LAND";
  unit[9] = "GEN AIR";
  unit[10] = "GEN SEA";
  unit[11] = "GEN RETREAT";
  unit[12] = "GEN FAME";
  unit[13] = "REGIME OF UNIT";
  unit[14] = "OVERRIDE ENM HEX";
  unit[20] = "INFTYP";
  unit[21] = "INFQTY";
  unit[22] = "MOBTYP";
  unit[23] = "MOBQTY";
  unit[24] = "ARTTYP";
  unit[25] = "ARTQTY";
  unit[26] = "ARMTYP";
  unit[27] = "ARMQTY";
  game.EventStringLabel[1][1] = "NAME OF FORM";
  game.EventStringLabel[1][2] = "NAME OF GEN";

  // political points
  game.EventDataLabel[2][1] = "REGIME 2 #";
  game.EventDataLabel[2][2] = "PP MUT 2 +/-";

  // book variables
  auto& book = game.EventDataLabel[3];
  book[1] = "BOOKVAR 1 #";
  book[2] = "VAR1 MUT +/-";
  book[3] = "BOOKVAR 2 #";
  book[4] = "VAR2 MUT +/-";
  book[5] = "BOOKVAR 3 #";
  book[6] = "VAR 3 OVERRIDE VALUE =";
  book[7] = "BOOKVAR 4 #";
  book[8] = "VAR 4 OVERRIDE VALUE =";

  // a choice among five answers
  for (int n = 1; n <= 5; ++n) {
    const std::string choice = "CHOICE " + std::to_string(n);
    game.EventDataLabel[4][n] = choice + " BOOKVAR #";
    game.EventDataLabel[4][5 + n] = choice + " MUT +/-";
    game.EventDataLabel[4][10 + n] = choice + " BOOKVAR #2";
    game.EventDataLabel[4][15 + n] = choice + " MUT2 +/-";
    game.EventStringLabel[4][n] = "CHOICE" + std::to_string(n);
  }

  // a scenario file to load
  game.EventStringLabel[5][1] = "FILE TO LOAD";

  // a diplomatic relation
  game.EventDataLabel[6][1] = "REG1";
  game.EventDataLabel[6][2] = "REG2";
  game.EventDataLabel[6][3] = "NEWDIPREL";
  game.EventDataLabel[6][4] = "NEWCHANGCOST";

  // the game winner
  game.EventDataLabel[7][1] = "SET GAMEWINNER TO";
}

}  // namespace

std::string portraitFileName(int set, int portrait) {
  // The set number picks a letter counted from 'a'. For example, set 3 and portrait 42 give
  // "c42.bmp".
  return std::string(1, static_cast<char>('a' + set - 1)) + std::to_string(portrait) + ".bmp";
}

void fillGraphicsSetTables() {
  settleFolders();
  findPortraitSets();
  fillSoundFiles();
  fillTypeDataNames();
  fillEventLabels();
  // Reset on every fill, so that a count left here by a file read does not outlast that read.
  game.BookVarCount = kSavedBookVars;
}

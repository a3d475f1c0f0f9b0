#pragma once
// What the game takes from the graphics set besides its pictures: the five
// folders, which officer portraits each portrait set provides, the sound file
// paths under the sound folder, the names of the twenty unit-type attributes,
// the event editor's field labels by action type, and the number of book
// variables a file holds. The rules fill them at start-up and whenever the
// folders may have changed (a load, an import, the general page), so that a
// game without a screen knows them as well as the window does.

#include <string>

// Sets the five folder strings to their defaults while game.CustomDirs is 0,
// refuses (with a message) a folder string that would lead outside the
// program folder and stores its default instead, then fills game.PortraitSet
// from the officer folder's files, game.SoundFile, game.TypeDataName,
// game.EventDataLabel, game.EventStringLabel and game.BookVarCount.
void fillGraphicsSetTables();

// The file of portrait `portrait` (1..200) in portrait set `set` (1..6):
// the set's letter a..f, the number and ".bmp".
std::string portraitFileName(int set, int portrait);
inline constexpr int kPortraitSets = 6;

// The default folder strings of a scenario that names none of its own.
inline constexpr const char* kDefaultMapDir = "\\default\\map";
inline constexpr const char* kDefaultColorCodeDir = "\\default\\colorcode";
inline constexpr const char* kDefaultTypeDir = "\\default\\type";
inline constexpr const char* kDefaultOfficerDir = "\\default\\officer";
inline constexpr const char* kDefaultSoundDir = "\\default\\sound";

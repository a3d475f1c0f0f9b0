#pragma once
// The texts that come with the graphics set: sound file paths under the sound
// folder, the names of the twenty unit-type attributes, the event editor's
// field labels by action type, and the number of book variables a file holds.

// Fills game.SoundFile, game.TypeDataName, game.EventDataLabel,
// game.EventStringLabel and game.BookVarCount. Reads game.SoundDir; a sound
// folder that would lead outside the program folder gives the default one.
void fillGraphicsSetTables();

// The default folder strings of a scenario that names none of its own.
inline constexpr const char* kDefaultMapDir = "\\default\\map";
inline constexpr const char* kDefaultColorCodeDir = "\\default\\colorcode";
inline constexpr const char* kDefaultTypeDir = "\\default\\type";
inline constexpr const char* kDefaultOfficerDir = "\\default\\officer";
inline constexpr const char* kDefaultSoundDir = "\\default\\sound";

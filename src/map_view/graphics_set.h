#pragma once
// Loading the graphics set: the pictures of the five folders (and the
// landscape folder beside the map folder) into SpritePic by their fixed
// numbers, the portrait sets, and the sound paths and labels that go with them.

// Loads the whole set from the folders game.MapDir, game.ColorCodeDir,
// game.TypeDir, game.OfficerDir and game.SoundDir (the defaults while
// game.CustomDirs is 0). A set that lacks a fixed picture, or holds a file
// that is no readable picture, stops the load at that file: the message names
// the file, the pictures loaded before stay, and false comes back. A folder
// string that would lead outside the program folder is refused with a message
// and replaced by its default. Callers redraw afterwards.
bool LoadSprites();

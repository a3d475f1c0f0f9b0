#pragma once
// Loading the graphics set's pictures: the five folders (and the landscape
// folder beside the map folder) into SpritePic by their fixed numbers. The
// folders, the portrait sets and the texts are the rules' (fillGraphicsSetTables).

// Loads the pictures from the folders game.MapDir, game.ColorCodeDir,
// game.TypeDir and game.OfficerDir as fillGraphicsSetTables left them, and
// portrait n from the set game.PortraitSet[n] names. It changes nothing in
// the game. A set that lacks a fixed picture, or holds a file that is no
// readable picture, stops the load at that file: the message names the file,
// the pictures loaded before stay, and false comes back. Callers redraw
// afterwards.
bool LoadSprites();

// True when the pictures are what LoadSprites would load now: its last load
// was complete, from the same folders and portrait sets under the same
// program folder, and no picture was set or cleared since.
bool spritesFollowFolders();

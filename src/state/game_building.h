#pragma once
// When the one game is filled. Every program finds it filled before main,
// except one that defines gameBuiltInMain(): that program calls buildGame
// itself, before anything uses the game (the game's own program does, so
// that the 17 MB are filled beside the window system's start).

// Defined only by such a program; the definition is what counts.
[[gnu::weak]] bool gameBuiltInMain();

// Fills `game` with a fresh state; runs once.
void buildGame();

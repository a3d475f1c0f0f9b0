#pragma once
// The numbered rule parameters: every rule reads its constants by number from
// game.EngineVar, so that each scenario can tune them.

// Gives the named engine variables their default values, editor names and
// editor groups; every other number keeps its value.
void initEngineVars();

#pragma once
// The steps of a computer turn that weigh up the map, each in the file named
// after it. doAI runs them in order; each relies on what the earlier ones left
// in the tables of ai/ai_state.h.

// Forgets the last computer turn's analysis.
void clearAIMaps();

// Landmasses, one area round every town, pockets where units stand outside
// every town's area, which areas touch, their values and how many borders lie
// between any two.
void buildAreas();

// Which areas are own, the own land strength in each, what each other area is
// worth as a target and what each area's neighbours weigh.
void calcAreaStrength();

// One front for every own area and other area it faces by land or across the
// sea, a garrison front for an own area that faces nobody; their needs.
void buildFronts();

// Formations to fronts, the fronts' shares of the strength, shifts to fronts
// that lack strength, and each front's posture.
void assignFronts();

// One tactical headquarters per own area, each serving a front.
void assignTHQsToFronts();

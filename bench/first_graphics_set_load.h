#pragma once
// A run of the benchmark program that only times the first load of the
// default graphics set in a new process, prints the milliseconds and ends.

// Set in the environment of such a run.
inline constexpr const char* kFirstGraphicsSetLoadVariable = "VARNHOLT_BENCH_FIRST_GRAPHICS_SET_LOAD";

// Returns the program's exit status.
int timeFirstGraphicsSetLoad();

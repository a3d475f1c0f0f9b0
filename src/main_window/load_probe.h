#pragma once
// Measuring the Load command in the running program (tools only, never the
// player): with VARNHOLT_LOAD_PROBE=<file> the game presses "Allright" on the
// splash, chooses Load once the main window is on the screen, picks the file
// in the file dialog and presses OK on each box once it is on the screen. It
// prints the memory the process holds and its peak so far before the load,
// once the file is chosen, with each box and when the command is done, and
// then ends. Under /usr/bin/time -v the whole run's peak comes beside it.

class MDIForm1;

void startLoadProbeIfAsked(MDIForm1& frame);

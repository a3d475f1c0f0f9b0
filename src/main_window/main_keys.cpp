// The main window's keys.

#include "main_window/main_window.h"

void Form1::Form_KeyDown(int, int) {}

#pragma once
// How the game's own windows come up over the main window.

#include <functional>

class QWidget;

// The game's windows are made on first use. Each is given its place over the
// frame as it is made: its maker calls windowMade, which hands it to the
// placer the frame has set (without one, a window keeps the place Qt gives it).
void windowMade(QWidget& window);
void setWindowPlacer(std::function<void(QWidget&)> placer);

// Disables the main window (when there is one) and brings the window to the
// front, enabled and active. The window may be the main window's child, so it
// is enabled in its own right.
void showOverMainWindow(QWidget& window, QWidget* mainWindow);

// Hides the window and gives the main window (when there is one) back,
// enabled and shown.
void leaveToMainWindow(QWidget& window, QWidget* mainWindow);

#pragma once
// How the game's own windows come up over the main window.

class QWidget;

// Disables the main window (when there is one) and brings the window to the
// front, enabled and active. The window may be the main window's child, so it
// is enabled in its own right.
void showOverMainWindow(QWidget& window, QWidget* mainWindow);

// Hides the window and gives the main window (when there is one) back,
// enabled and shown.
void leaveToMainWindow(QWidget& window, QWidget* mainWindow);

#pragma once
// The turn cycle's test frontend with a main window behind the calls that the
// real frontend hands on to it: the busy pointer, the map picture and leaving the game.

#include "main_window/main_window.h"
#include "map_view/map_picture.h"
#include "turn/test_handover_frontend.h"

class WindowTurnFrontend : public TurnFrontend {
public:
  Form1* window = nullptr;
  void setBusy(bool on) override {
    TurnFrontend::setBusy(on);
    if (window) window->setBusy(on);
  }
  void showMapPicture(bool shown) override {
    if (window) window->picmap->setVisible(shown);
  }
  void mendpublic() override {
    TurnFrontend::mendpublic();
    if (window) window->mendpublic();
  }
};

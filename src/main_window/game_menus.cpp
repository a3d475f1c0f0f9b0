// The Files and preferences menus: loading, saving, importing, starting and
// leaving a game, and the map overlays.

#include "main_window/main_window.h"

void Form1::connectGameMenus() {}
void Form1::mload_Click() {}
void Form1::doGoLoad(const std::string&) {}
void Form1::msave_Click() {}
void Form1::mimport_Click() {}
void Form1::mstart_Click() {}
void Form1::mstart2_Click() {}
void Form1::mend_Click() {}
void Form1::msurrender_Click() {}
void Form1::mendpublic() {}
void Form1::mgrid_Click() {}
void Form1::menemy_Click() {}
void Form1::msight_Click() {}
void Form1::msupply_Click() {}
void Form1::mstatus_Click() {}

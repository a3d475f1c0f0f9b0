#pragma once
// The back buffers of the main window's picture boxes that the map display
// draws into. The window that owns a picture box sets its pointer here while
// the box exists; a null pointer draws nothing.

#include <QImage>

struct PictureBuffers {
  QImage* picmap = nullptr;    // the map picture
  QImage* Picture2 = nullptr;  // the information panel's picture of the selected hex
};

extern PictureBuffers pictureBuffers;

#pragma once
// Memory in huge pages for the pictures that stay for the whole run: the
// graphics set and the map's back buffer. On the machines we measure on, the
// first write to each ordinary 4 KB page costs 10-20 microseconds, so the few
// megabytes of these pictures took longer to fault in than to read from disk;
// a 2 MB page takes one fault.

#include <QImage>
#include <QSize>

#include <cstdint>

// A picture of `size` in Format_RGB32, its pixels not yet set. Small pictures
// share 2 MB blocks, each block freed when the last picture in it is gone; a
// large one has its own. It behaves as any QImage: a copy shares it, and
// writing into a shared one copies it into ordinary memory. Null for an empty
// size or one beyond what QImage takes. For the GUI thread only.
QImage longLivedPicture(QSize size);

// Gives the system back the unused end of the block that small pictures are
// taken from now, once a whole set of them is made: a huge page is taken
// whole, so without this a set's last block would hold up to 2 MB unused.
void trimLongLivedPictureMemory();

// How many blocks longLivedPicture holds from the system now.
std::int64_t longLivedPictureBlocks();

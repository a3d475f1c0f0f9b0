// Larger pictures of the default set: landscapes of the information panel,
// unit-type pictures, event pictures and officer portraits.
#pragma once

#include <QImage>

namespace defset {

// 200 x 150; only the upper half shows in the panel. 1 plains, 2 forest, 3 city,
// 4 sea, 5 swamp, 6 mountains, 7 village, 8 port town.
inline constexpr int kLandscapes = 8;
QImage landscape(int n);

// 140 x 100 side views: 1 infantry, 2 truck, 3 field gun, 4 medium tank,
// 5 destroyer, 6 cargo ship, 7 carrier, 8 submarine, 9 fighter, 10 transport
// plane, 11 bomber, 12 rocket, 13 heavy tank, 14 flak gun, 15 armoured car,
// 16 paratroops.
inline constexpr int kTypePictures = 16;
QImage typePicture(int n);

// 200 x 200
inline constexpr int kEventPictures = 6;
QImage eventPicture(int n);

// 40 x 50; set 1..5 (letters a..e), each set owns 40 numbers.
inline constexpr int kPortraitSets = 5;
inline constexpr int kPortraitsPerSet = 40;
QImage portrait(int set, int number);

}  // namespace defset

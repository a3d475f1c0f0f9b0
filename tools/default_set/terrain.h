// Map pictures of the default set: hex grounds, decorations, sides and markers.
#pragma once

#include <QColor>
#include <QImage>

namespace defset {

QImage landBase();
QImage seaBase();
QImage ownedBase(const QColor& regime);
QImage highlighted(const QImage& base);

QImage forest();
QImage forestFringe(int side);
QImage swamp();
QImage mountain();
// size 0 is the largest town, 5 the smallest
QImage town(int size);
QImage waterSide(int side, bool highlight);
QImage road(int side);
QImage trench(int side, int level);

QImage selectionMark();
QImage noProductionBySea();
QImage noProduction();
QImage unexplored();
QImage damage();
QImage attackArrow(int side);
QImage bombardment();
QImage airStrike();
QImage destroyed();
QImage outOfSight();
QImage counterShadow();
QImage clickToJoin();
QImage joined();
QImage counterGloss();

// 16 x 15 movement-class icons: 1 foot, 2 truck, 3 artillery, 4 tank
QImage speedIcon(int kind);
// 24 x 25 supply gauge, level 1 (full) .. 6 (empty)
QImage supplyLevel(int level);
// 30 x 30 supply route icons
QImage supplyAmphibious();
QImage supplyLand();
QImage supplyNone();
QImage supplySea();

}  // namespace defset

/*
 * Builds the full list of pictures in the default set, pairing each painted image with its folder,
 * file name and sprite number. The numbers fall into fixed blocks. Map bases sit at 1, 4 and
 * 21..35, with highlighted copies 1000 higher. Unit counters run from 201, type-folder pictures
 * from 401, 501 and 2001, and most markers sit in the 800s. Officer portraits start at 1801. The
 * returned vector keeps the order of the calls below.
 */
#include "catalogue.h"

#include "counters.h"
#include "pictures.h"
#include "terrain.h"

namespace defset {
namespace {

QString num(int n) { return QString::number(n); }

}  // namespace

std::vector<Picture> catalogue() {
  std::vector<Picture> set;
  // Only map-folder entries go through this helper; the other folders push their entries directly.
  auto map = [&set](const QString& name, int sprite, const QImage& img) { set.push_back({"map", name, sprite, img}); };

  const QImage land = landBase();
  const QImage sea = seaBase();
  map("hex3b.bmp", 1, land);
  map("sea0.bmp", 4, sea);
  // Regime colours 1..15 give sprites 21..35 and file names hex3c1b.bmp to hex3c15b.bmp.
  for (int c = 1; c <= 15; ++c) map("hex3c" + num(c) + "b.bmp", 20 + c, ownedBase(regimeColour(c)));
  // Highlighted bases sit 1000 above their plain sprites: 1 becomes 1001, 4 becomes 1004, and
  // 21..35 become 1021..1035.
  map("hex3bB.bmp", 1001, highlighted(land));
  map("sea0b.bmp", 1004, highlighted(sea));
  for (int c = 1; c <= 15; ++c) map("hex3c" + num(c) + "bB.bmp", 1020 + c, highlighted(ownedBase(regimeColour(c))));
  // Plain water sides take sprites 1541..1546 and the b variants 1561..1566, one for each hex side
  // n.
  for (int n = 1; n <= 6; ++n) map("sea" + num(n) + ".bmp", 1540 + n, waterSide(n, false));
  for (int n = 1; n <= 6; ++n) map("sea" + num(n) + "b.bmp", 1560 + n, waterSide(n, true));
  map("forest0.bmp", 1500, forest());
  for (int n = 1; n <= 6; ++n) map("forest" + num(n) + ".bmp", 1500 + n, forestFringe(n));
  // urban0 to urban5 take sprites 1521..1526.
  for (int n = 0; n <= 5; ++n) map("urban" + num(n) + ".bmp", 1521 + n, town(n));
  map("swamp.bmp", 1601, swamp());
  map("mountain.bmp", 1611, mountain());
  for (int n = 1; n <= 6; ++n) map("road" + num(n) + ".bmp", 1620 + n, road(n));

  const char* prefixes[8] = {"unit1", "unit2", "unit3", "unit4", "unit5", "unit6", "sea1", "air1"};
  for (int k = 1; k <= 8; ++k) {
    const auto kind = static_cast<CounterKind>(k);
    // Each counter kind owns a block of 20. Kind 1 starts at 200, with colours at 201..215 and the
    // two state counters at 219 and 220. Kind 8 starts at 340 and ends at 360.
    const int first = 200 + 20 * (k - 1);
    const QString prefix = QString::fromLatin1(prefixes[k - 1]);
    for (int c = 1; c <= 15; ++c) map(prefix + "c" + num(c) + "b.bmp", first + c, unitCounter(kind, c, CounterState::Normal));
    // The state counters are painted with colour 1, but unitCounter replaces the body colour for
    // both states anyway.
    map(prefix + "cr2b.bmp", first + 19, unitCounter(kind, 1, CounterState::OutOfSupply));
    map(prefix + "crb.bmp", first + 20, unitCounter(kind, 1, CounterState::OutOfCommand));
  }

  for (int i = 1; i <= kExtraCounters; ++i) set.push_back({"type", "extra" + num(i) + ".bmp", 400 + i, extraCounter(i)});
  for (int i = 1; i <= kTypePictures; ++i) set.push_back({"type", num(i) + ".bmp", 500 + i, typePicture(i)});
  for (int i = 1; i <= kEventPictures; ++i) set.push_back({"type", "event" + num(i) + ".bmp", 2000 + i, eventPicture(i)});

  map("hexlightb.bmp", 801, selectionMark());
  map("hex_noprod2b.bmp", 802, noProductionBySea());
  map("hex_noprodb.bmp", 803, noProduction());
  map("white.bmp", 804, unexplored());
  map("hex_damb.bmp", 805, damage());
  // Speed icons are numbered in file-name order, not in the order of their speedIcon argument.
  map("speed_art.bmp", 831, speedIcon(3));
  map("speed_foot.bmp", 832, speedIcon(1));
  map("speed_tank.bmp", 833, speedIcon(4));
  map("speed_truck.bmp", 834, speedIcon(2));
  // supply_1 to supply_6 take sprites 835..840, ending just before supply_amph at 841.
  for (int n = 1; n <= 6; ++n) map("supply_" + num(n) + ".bmp", 834 + n, supplyLevel(n));
  map("supply_amph.bmp", 841, supplyAmphibious());
  map("supply_land.bmp", 842, supplyLand());
  map("supply_no.bmp", 843, supplyNone());
  map("supply_sea.bmp", 844, supplySea());
  // Arrows 1..6 take sprites 845..850, while arrows 7..9 use 806, 807 and 810.
  for (int n = 1; n <= 6; ++n) map("arrow" + num(n) + ".bmp", 844 + n, attackArrow(n));
  map("arrow7.bmp", 806, bombardment());
  map("arrow8.bmp", 807, airStrike());
  map("arrow9.bmp", 810, destroyed());
  map("hidden.bmp", 808, outOfSight());
  map("shadow.bmp", 809, counterShadow());
  map("clicktojoin.bmp", 891, clickToJoin());
  map("joined.bmp", 892, joined());
  map("overlay1.bmp", 893, counterGloss());
  // Three trench levels each hold six sides: 1101..1106, 1111..1116 and 1121..1126.
  for (int n = 1; n <= 6; ++n) map("def" + num(n) + ".bmp", 1100 + n, trench(n, 1));
  for (int n = 1; n <= 6; ++n) map("def" + num(n) + "b.bmp", 1110 + n, trench(n, 2));
  for (int n = 1; n <= 6; ++n) map("def" + num(n) + "c.bmp", 1120 + n, trench(n, 3));

  // Landscapes start at 811, right after arrow9's 810; colour codes take 851..880.
  for (int i = 1; i <= kLandscapes; ++i) set.push_back({"landscape", num(i) + ".bmp", 810 + i, landscape(i)});
  for (int n = 1; n <= 30; ++n) set.push_back({"colorcode", "colorcode" + num(n) + "b.bmp", 850 + n, colourCode(n)});

  // Each set owns its own numbers, so that a regime's officers always look like its people.
  const char letters[kPortraitSets] = {'a', 'b', 'c', 'd', 'e'};
  for (int s = 1; s <= kPortraitSets; ++s) {
    for (int i = 1; i <= kPortraitsPerSet; ++i) {
      // Set s covers numbers from (s - 1) * kPortraitsPerSet + 1 to s * kPortraitsPerSet. The
      // letter in the file name picks the set while the number keeps counting across sets, so the
      // file name and sprite 1800 + number carry the same number.
      const int number = (s - 1) * kPortraitsPerSet + i;
      set.push_back({"officer", QString(QChar::fromLatin1(letters[s - 1])) + num(number) + ".bmp", 1800 + number,
                     portrait(s, number)});
    }
  }
  return set;
}

}  // namespace defset

/*
 * Carries out the map editor's painting on the shared game state. The regime and landscape buttons
 * first arm a painting mode by storing the chosen value in PaintRegimeOn or PaintLandscapeOn;
 * while that is non-zero, each later press paints the hex at SelX, SelY. The regime box and
 * landscape list handlers only store PaintRegime and PaintLandscape, which the buttons then read.
 * Every change is redrawn through frontend(). PLACE URBAN asks all three of its questions before
 * it writes anything.
 */
#include "editor/map_painting.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/typed_text.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/sounds.h"

namespace {

// The click plays only while SoundOff is 0; any other value keeps it silent.
void playClick() {
  if (game.SoundOff == 0) frontend().playSound(soundFile(Sound::Click));
}

bool selectionOnMap() { return onMap(game.SelX, game.SelY); }

// Owners change only on land with no unit in slot 1, and only when the owner differs. The 99 of
// neutral painting is stored as owner 0.
void paintOwner(int32_t x, int32_t y) {
  const bool unitInSlot1 = game.HexUnit[x][y][1] != 0;
  if (game.HexOwner[x][y] == game.PaintRegime || unitInSlot1 || game.HexLandscape[x][y] == kSea) return;
  game.HexOwner[x][y] = game.PaintRegime == kNeutralPaint ? 0 : game.PaintRegime;
  frontend().redrawHex(x, y);
  frontend().refreshMap();
}

// Rows kGrass..kMountains replace the landscape, the road row toggles the road, and river rows
// toggle one side. Rows 8 to 10 match no branch and only redraw.
void paintLandscape(int32_t x, int32_t y, int32_t e) {
  if (game.HexLandscape[x][y] == e) return;
  // Sea is not painted under a unit in slot 1, just as paintOwner leaves such hexes alone.
  if (game.HexUnit[x][y][1] != 0 && e == kSea) return;
  if (e >= kGrass && e <= kMountains) {
    // A painted landscape is no town any more; the name stays for a town painted back.
    game.HexLandscape[x][y] = e;
    game.HexPopulation[x][y] = 0;
    game.HexProdSetting[x][y] = 0;
    game.HexPeople[x][y] = 0;
    game.HexSupplySHQ[x][y] = 0;
    // Sea also loses its owner, which keeps it in line with paintOwner, since that never gives sea
    // an owner.
    if (e == kSea) game.HexOwner[x][y] = 0;
  } else if (e == kRoadRow) {
    game.HexRoad[x][y] = game.HexRoad[x][y] == 1 ? 0 : 1;
  } else if (e >= kFirstRiverRow && e <= kLastLandscapeRow) {
    // Row 11 toggles HexRiver[x][y][1] and row 16 toggles side 6.
    auto& side = game.HexRiver[x][y][e - 10];
    side = static_cast<int16_t>(side == 0 ? 1 : 0);
  }
  Frontend& ui = frontend();
  ui.redrawHex(x, y);
  // Neighbours are redrawn too. A neighbour with x or y of 0 or less is off the map and is
  // skipped.
  for (int32_t d = 1; d <= kHexSides; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    if (n.x > 0 && n.y > 0) ui.redrawHex(n.x, n.y);
  }
  ui.refreshMap();
  ui.processEvents();
}

}  // namespace

// A negative number becomes 0. A number above RegimeCount becomes 0 unless it is 99: with 5
// regimes, typing 7 gives 0.
void regimeBoxChanged(std::string_view text) {
  int32_t r = leadingWholeNumber(text);
  if (r < 0) r = 0;
  if (r > game.RegimeCount && r != kNeutralPaint) r = 0;
  game.PaintRegime = r;
}

bool paintRegimeValid() {
  const int32_t r = game.PaintRegime;
  return r == kNeutralPaint || (r >= 1 && r <= game.RegimeCount);
}

void landscapeRowClicked(int32_t row) {
  if (row > 0 && row <= kLastLandscapeRow) game.PaintLandscape = row;
}

// The validity test runs on every press, so a regime deleted while painting stops the painting.
// The first valid press only arms the mode.
void clickRegimePainting() {
  playClick();
  if (!paintRegimeValid()) {
    frontend().message(kNoPaintRegime);
    return;
  }
  if (game.PaintRegimeOn == 0) {
    game.PaintRegimeOn = game.PaintRegime;
    frontend().orderControlsChanged();
    return;
  }
  if (selectionOnMap()) paintOwner(game.SelX, game.SelY);
}

void clickLandscapePainting() {
  playClick();
  const int32_t e = game.PaintLandscape;
  if (e == 0) {
    frontend().message(kNoPaintLandscape);
    return;
  }
  if (game.PaintLandscapeOn == 0) {
    game.PaintLandscapeOn = e;
    frontend().orderControlsChanged();
    return;
  }
  if (selectionOnMap()) paintLandscape(game.SelX, game.SelY, e);
}

void clickPlaceUrban() {
  playClick();
  if (!selectionOnMap()) return;
  const int32_t x = game.SelX;
  const int32_t y = game.SelY;
  if (game.HexLandscape[x][y] == kSea) return;
  Frontend& ui = frontend();
  // A town is changed only once all three answers are in: a cancel keeps it.
  const std::optional<std::string> name = ui.itemTextBox("Urban Name");
  if (!name) return;
  const std::optional<std::string> population = ui.inputBox("Population");
  if (!population) return;
  const std::optional<std::string> people = ui.inputBox("People?");
  if (!people) return;

  // The population is clamped before rounding, so a typed 300000 is stored as 250000. People
  // outside 1..kMaxPeople become 1.
  const double p = std::clamp(leadingNumber(*population), 0.0, static_cast<double>(kMaxTownPopulation));
  int32_t folk = leadingWholeNumber(*people);
  if (folk < 1 || folk > kMaxPeople) folk = 1;
  game.HexName[x][y] = nameText(*name).substr(0, kTownNameLength);
  game.HexPopulation[x][y] = roundHalfEven(p);
  game.HexPeople[x][y] = folk;
  // A town needs both a name and a population above 0. Otherwise the hex becomes grass whatever it
  // was before, and its name, population and people are all cleared.
  if (!game.HexName[x][y].empty() && game.HexPopulation[x][y] > 0) {
    game.HexLandscape[x][y] = kUrban;
  } else {
    game.HexLandscape[x][y] = kGrass;
    game.HexPopulation[x][y] = 0;
    game.HexName[x][y].clear();
    game.HexPeople[x][y] = 0;
  }
  ui.redrawHex(x, y);
}

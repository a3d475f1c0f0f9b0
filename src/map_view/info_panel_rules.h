#pragma once
// What the information panel shows, worked out without a window.

#include <cstdint>

// The front-line shares of a unit's troop classes:
// frontsize points I, A and M of the infantry, artillery and armour that
// stand in a front of `front` points, and the front R left uncovered.
struct FrontShares {
  double infantry = 0;   // I
  double artillery = 0;  // A
  double armour = 0;     // M
  double uncovered = 0;  // R
  int64_t passes = 0;    // passes of one point each that were made
};

// P1, P3, P4: the frontsize points of the infantry, artillery and armour
// slots; has*: whether the slot holds troops; frontArtillery: the artillery
// slot's type reaches less than 2 hexes; front: engine variable 538.
FrontShares frontShares(int32_t P1, int32_t P3, int32_t P4, bool hasInfantry, bool hasArtillery, bool hasArmour,
                        bool frontArtillery, int32_t front);

#include <array>
#include <functional>
#include <string>
#include <vector>

// Whether hex (x, y), stack slot `slot`, has joined the attack being assembled.
bool isInAttackList(int32_t x, int32_t y, int32_t slot);

// How a pending attack marks the formation in stack slot `slot` of the
// selected hex (x, y): joined, able to join (next to the target or its guns
// reach it, 2 movement points left, of the regime whose turn it is) or not.
enum class AttackMark { None, Joined, CanJoin, CannotJoin };
AttackMark attackMark(int32_t x, int32_t y, int32_t slot, bool gunsReach);

// The supply line of a hex by its cheapest SHQ route cost against the SHQ
// reach (engine variable 230); halved when the route lands where no port is.
enum class PanelColour { Black, White, Green, Yellow, Red, Cyan };
struct SupplyBand {
  std::string text;
  PanelColour colour = PanelColour::Red;
};
SupplyBand supplyBand(int32_t cost, bool noPort);

// The panel's header: regime whose turn it is, turn and political points.
struct InfoPanelHeader {
  std::string regime, turn, points;
};
InfoPanelHeader infoPanelHeader();

// Whether the panel draws hex (x, y) beyond its header.
bool infoPanelShowsHex(int32_t x, int32_t y);

struct StackCounterView {
  int32_t unit = 0;  // 0: the slot stays blank
  int32_t sprite = 0;
  bool selected = false;
  AttackMark mark = AttackMark::None;
  int32_t hqSprite = 0;  // the colour code of its tactical headquarters, or 0
};

struct TroopSlotView {
  bool shown = false;
  int32_t sprite = 0;
  std::string caption, typeName, quantity;
  std::string cover;         // the armour's cover of the infantry
  std::string range;         // the artillery's reach
  std::string frontPercent;  // the share that stands in the front line
  int32_t cargoUnit = 0;     // a fleet's cargo shown in the slot
  int32_t cargoSprite = 0;
  int32_t cargoHqSprite = 0;
};

// Everything the panel shows for a hex, control by control; empty texts stay
// empty on the cleared panel.
struct InfoPanelView {
  // The hex section.
  int32_t terrainSprite = 0;  // 0: not explored
  bool stackShown = false;
  std::array<StackCounterView, 4> stack{};  // slots 1..3
  int32_t supplySprite = 0;
  bool supplyFigures = false;
  SupplyBand band;
  std::string supplyCost;
  std::string hexName, people, production, shq, damage, owner;  // Label8, 9, 10, 11, 12, 13

  // The unit section.
  bool unitShown = false;
  std::string title;  // the formation's name, or the hex's description
  int32_t counterUnit = 0, counterSprite = 0, counterHqSprite = 0;
  AttackMark counterMark = AttackMark::None;
  bool fog = false;
  bool officerShown = false;
  int32_t portraitSprite = 0;
  std::string officerName, landSkill, seaSkill, airSkill, fame, retreat;
  std::string disruption;  // the officer's penalty, empty when none shows
  std::string hqCaption, hq, experience, readiness, movement, transport, supply, weight;
  int32_t speedSprite = 0;
  int32_t supplyPictureSprite = 0;
  bool supplyPictureCyanKey = false;
  bool poolShown = false;
  std::vector<std::string> pool;
  std::array<TroopSlotView, 5> troops{};  // slots 1..4
};

// Works out what the panel shows for hex (x, y), which is the selected hex,
// with the selected slot kept inside its stack (stackSelection); it changes
// nothing. artyok2 says whether the guns of the formation in a stack slot
// reach the attack's target.
InfoPanelView infoPanelView(int32_t x, int32_t y, const std::function<bool(int32_t slot)>& artyok2);

// The stack slot 1..3 whose counter the stack panel shows at (X, Y), or 0.
int32_t stackPanelSlot(int32_t X, int32_t Y);

// The unit panel's tool tip at a pointer position: on a figure or its
// heading, the figure's name; elsewhere "Formation Info Screen".
std::string unitPanelToolTip(double X, double Y);

// Writes the scenario "Two Rivers" under a program folder:
//   make_base_scenario <program folder>
// It is a two-regime scenario in its own right and the rule set that random
// games import, so its peoples, research fields, unit types and engine
// variables are what every random game plays with. The file comes from the
// game's own writer, so it always matches what the game reads.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "default_set/counters.h"
#include "default_set/pictures.h"
#include "platform/frontend.h"
#include "platform/random.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/new_game_reset.h"
#include "state/officers.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace fs = std::filesystem;

namespace {

// Any message other than the writer's "Saved" means the scenario came out
// short of something: the build must stop rather than ship it.
class BuildFrontend : public NullFrontend {
public:
  std::vector<std::string> thqNames;  // answers to the THQ name prompts, in order
  int problems = 0;

  void message(const std::string& text, const std::string&) override {
    if (text == "Saved") return;
    std::fprintf(stderr, "make_base_scenario: %s\n", text.c_str());
    ++problems;
  }
  std::optional<std::string> itemTextBox(const std::string&, const std::string&, const std::string&) override {
    if (thqNames.empty()) {
      ++problems;
      return std::nullopt;
    }
    std::string name = thqNames.front();
    thqNames.erase(thqNames.begin());
    return name;
  }
};

constexpr int kWidth = 30;
constexpr int kHeight = 24;

// Picture numbers of the default set: type picture n is slot 500 + n and
// extra counter n is slot 400 + n (see tools/default_set/pictures.h and
// counters.h for what each one shows).
constexpr int typePicture(int n) { return 500 + n; }
constexpr int extraCounter(int n) { return 400 + n; }
static_assert(defset::kTypePictures >= 12 && defset::kExtraCounters >= 8);
static_assert(defset::kPortraitSets == 5);

// ---- peoples ---------------------------------------------------------------

struct PeopleData {
  const char* name;
  std::vector<const char*> first;
  std::vector<const char*> last;
};

// Random games give their ten template regimes peoples 1..5.
const std::vector<PeopleData>& peoples() {
  static const std::vector<PeopleData> list = {
      {"Holmish",
       {"Aldric", "Berend", "Carsten", "Detlev", "Egbert", "Falko", "Gerolf", "Hartwig", "Ingmar", "Jorund",
        "Konrad", "Lothar", "Magnus", "Norbert", "Osric", "Reinhold", "Sieghard", "Tankred", "Ulf", "Volkmar"},
       {"Ambrecht", "Birkholz", "Dornfeld", "Eckhart", "Falkenrath", "Grauwald", "Hollweg", "Isenburg", "Kettler",
        "Lindqvist", "Mauritz", "Nordhaus", "Ostwald", "Reimers", "Steinbach", "Tollund", "Ulbrand", "Vosskamp",
        "Wendt", "Zeller"}},
      {"Valdorian",
       {"Amadeo", "Benedetto", "Cosimo", "Dario", "Emilio", "Fabrizio", "Gaspare", "Ilario", "Leandro", "Marcello",
        "Nicolo", "Orsino", "Pietro", "Raffaele", "Sandro", "Taddeo", "Ugo", "Valerio", "Vittore", "Zeno"},
       {"Albani", "Bellandi", "Castellan", "Donati", "Ercolani", "Ferrante", "Galvani", "Loredan", "Manfredi",
        "Negroni", "Orsolini", "Pallavi", "Quercia", "Rinaldi", "Sforzan", "Tiepolo", "Ubaldi", "Vescovi",
        "Zanardi", "Contarin"}},
      {"Riverfolk",
       {"Abel", "Brann", "Cale", "Dunstan", "Edwin", "Fenwick", "Garrick", "Hale", "Iver", "Jory", "Kendal",
        "Lowell", "Merrick", "Ned", "Oswin", "Perrin", "Quill", "Rowan", "Tam", "Wat"},
       {"Ashford", "Brookes", "Coldwell", "Dunmore", "Ferris", "Greave", "Hollins", "Marsh", "Millward", "Netherby",
        "Oakes", "Pennick", "Reedman", "Shaw", "Thorne", "Underhill", "Waters", "Weir", "Whitlow", "Yarrow"}},
      {"Istrian",
       {"Andrej", "Bogdan", "Dragan", "Goran", "Ivo", "Jaroslav", "Kazimir", "Ludvik", "Milan", "Nikola", "Ognjen",
        "Pavel", "Radomir", "Stanko", "Tomislav", "Vadim", "Vlasta", "Zdenko", "Zoran", "Borislav"},
       {"Babic", "Cernik", "Dobrev", "Horvat", "Jelinek", "Kovar", "Lisak", "Marek", "Novak", "Orlov", "Petrak",
        "Radek", "Sedlak", "Tomasek", "Urban", "Vesely", "Vodnik", "Zelenka", "Zoric", "Bartos"}},
      {"Lorrain",
       {"Achille", "Bastien", "Cyprien", "Damien", "Etienne", "Fernand", "Gaspard", "Honore", "Isidore", "Jules",
        "Lucien", "Marius", "Octave", "Philippe", "Remy", "Sylvain", "Thibaut", "Urbain", "Valentin", "Xavier"},
       {"Aubert", "Beaumont", "Chastel", "Delorme", "Fournier", "Garnier", "Hamelin", "Lacoste", "Marchand",
        "Morel", "Noiret", "Perrault", "Renaud", "Rochefort", "Sauvage", "Thibault", "Vasseur", "Verdier",
        "Villon", "Duclos"}},
  };
  return list;
}

void addPeoples() {
  int p = 0;
  for (const PeopleData& data : peoples()) {
    ++p;
    game.PeopleName[p] = data.name;
    for (size_t i = 0; i < data.first.size(); ++i) game.PeopleFirstName[p][i + 1] = data.first[i];
    for (size_t i = 0; i < data.last.size(); ++i) game.PeopleLastName[p][i + 1] = data.last[i];
    game.PeopleUrbanSprite[p] = 0;
  }
  game.PeopleCount = p;
}

// The default set gives each portrait set 1..5 its own 40 numbers; the graphics
// loader marks them the same way when the game starts.
void markPortraits() {
  for (int set = 1; set <= defset::kPortraitSets; ++set)
    for (int i = 1; i <= defset::kPortraitsPerSet; ++i) game.PortraitSet[(set - 1) * defset::kPortraitsPerSet + i] = set;
}

// ---- research --------------------------------------------------------------

enum Research { kNone = 0, kHeavyGuns, kArmour, kAviation, kNavalAviation, kStrategicAir, kRocketry };

// Fields cost a few political points, the first of them 1. The computer buys
// a field only when 10 points stay over its price, and it turns its towns
// back from political points to troops as soon as it holds more than 10, so
// its points stay within a few of 10 all game. At these prices each side's
// computer buys its first field within some ten rounds (it tries on about one
// turn in five once no neutral town is left); at 15 and more it would never
// buy one.
void addResearch() {
  struct Field {
    const char* name;
    int cost, need1, need2;
  };
  const Field fields[] = {
      {"Heavy Guns", 1, kNone, kNone},        {"Armoured Warfare", 2, kNone, kNone},
      {"Aviation", 2, kNone, kNone},          {"Naval Aviation", 3, kAviation, kNone},
      {"Strategic Air Power", 3, kAviation, kNone}, {"Rocketry", 4, kStrategicAir, kHeavyGuns},
  };
  int r = 0;
  for (const Field& f : fields) {
    ++r;
    game.ResearchName[r] = f.name;
    game.ResearchCost[r] = f.cost;
    game.ResearchNeed1[r] = f.need1;
    game.ResearchNeed2[r] = f.need2;
  }
}

// ---- unit types ------------------------------------------------------------

struct TypeData {
  const char* name;
  int theater, typeClass, cost, picture, counter, research;
  std::vector<std::pair<Attr, int>> attributes;
};

// Prices are in production points, and a town makes one point for each of its
// people every turn: at this price a capital of 5000 builds 20 riflemen a
// turn, a third to a half of a regiment, and the start town of a random game
// two to ten. Each type costs a whole number of riflemen.
constexpr int kRiflePrice = 250;
constexpr int price(int rifles) { return rifles * kRiflePrice; }

// One type for each of the twelve troop classes. Random games put type 1 in
// the infantry slot and type 2 in the mobile slot, and every start town builds
// type 1, so these two need no research.
// Strength and toughness are on the scale of the engine's defaults, which
// random games keep: a counter shows a formation's strength divided by 250
// (engine variable 301), and a land formation needs a soft attack of 250 to
// take enemy land (variable 101). On that scale a regiment's counter reads in
// the tens and a headquarters' guard in ones. Attacks and hit points grow
// together, so a battle's losses are what they were on a smaller scale.
const std::vector<TypeData>& unitTypes() {
  static const std::vector<TypeData> list = {
      {"Rifle Infantry", kLand, 1, price(1), typePicture(1), 0, kNone,
       {{Attr::Weight, 10}, {Attr::MovementCap, 4}, {Attr::SoftAttack, 50}, {Attr::SoftDefense, 60},
        {Attr::HardAttack, 10}, {Attr::HardDefense, 20}, {Attr::ReconCap, 25}, {Attr::SupplyNeed, 1},
        {Attr::EngineerSkill, 5}, {Attr::AntiAirCap, 5}, {Attr::HitPoints, 50}, {Attr::Frontsize, 1}}},
      {"Lorries", kLand, 2, price(2), typePicture(2), 0, kNone,
       {{Attr::Weight, 20}, {Attr::CarryCap, 100}, {Attr::MovementCap, 8}, {Attr::SoftDefense, 10},
        {Attr::HardDefense, 5}, {Attr::ReconCap, 10}, {Attr::SupplyNeed, 2}, {Attr::HitPoints, 40}}},
      {"Field Guns", kLand, 3, price(3), typePicture(3), 0, kHeavyGuns,
       {{Attr::Weight, 40}, {Attr::MovementCap, 3}, {Attr::SoftAttack, 30}, {Attr::SoftDefense, 20},
        {Attr::HardAttack, 20}, {Attr::HardDefense, 15}, {Attr::ArtilleryAttack, 150}, {Attr::ArtilleryRange, 2},
        {Attr::SupplyNeed, 3}, {Attr::AntiAirCap, 10}, {Attr::HitPoints, 60}, {Attr::Frontsize, 10}}},
      {"Medium Tanks", kLand, 4, price(6), typePicture(4), 0, kArmour,
       {{Attr::Weight, 60}, {Attr::CarryCap, 20}, {Attr::MovementCap, 7}, {Attr::SoftAttack, 150},
        {Attr::SoftDefense, 100}, {Attr::HardAttack, 150}, {Attr::HardDefense, 175}, {Attr::ReconCap, 20},
        {Attr::SupplyNeed, 5}, {Attr::HitPoints, 200}, {Attr::Frontsize, 20}}},
      {"Destroyers", kNaval, 1, price(12), typePicture(5), extraCounter(1), kNone,
       {{Attr::Weight, 500}, {Attr::MovementCap, 10}, {Attr::ArtilleryAttack, 200}, {Attr::ArtilleryRange, 1},
        {Attr::ReconCap, 200}, {Attr::SupplyNeed, 10}, {Attr::AntiAirCap, 50}, {Attr::HitPoints, 1000}}},
      {"Cargo Ships", kNaval, 2, price(8), typePicture(6), extraCounter(2), kNone,
       {{Attr::Weight, 400}, {Attr::CarryCap, 1000}, {Attr::MovementCap, 8}, {Attr::ReconCap, 50},
        {Attr::SupplyNeed, 5}, {Attr::HitPoints, 750}}},
      {"Escort Carriers", kNaval, 3, price(20), typePicture(7), extraCounter(3), kNavalAviation,
       {{Attr::Weight, 800}, {Attr::CarryCap, 300}, {Attr::MovementCap, 8}, {Attr::ReconCap, 300},
        {Attr::SupplyNeed, 15}, {Attr::AntiAirCap, 75}, {Attr::HitPoints, 1250}}},
      {"Submarines", kNaval, 4, price(10), typePicture(8), extraCounter(4), kNone,
       {{Attr::Weight, 300}, {Attr::MovementCap, 8}, {Attr::ArtilleryAttack, 175}, {Attr::ReconCap, 100},
        {Attr::SupplyNeed, 6}, {Attr::Subskills, 50}, {Attr::HitPoints, 600}}},
      {"Fighters", kAir, 1, price(8), typePicture(9), extraCounter(5), kAviation,
       {{Attr::Weight, 30}, {Attr::MovementCap, 12}, {Attr::SoftAttack, 40}, {Attr::HardAttack, 20},
        {Attr::ReconCap, 150}, {Attr::SupplyNeed, 4}, {Attr::HitPoints, 100}, {Attr::Dogfight, 200},
        {Attr::NavalInterdict, 25}}},
      {"Transport Planes", kAir, 2, price(8), typePicture(10), extraCounter(6), kAviation,
       {{Attr::Weight, 40}, {Attr::CarryCap, 100}, {Attr::MovementCap, 10}, {Attr::ReconCap, 100},
        {Attr::SupplyNeed, 4}, {Attr::HitPoints, 125}}},
      // Strategic bombing is weighed against a town's population, not against troops: it keeps its scale.
      {"Bombers", kAir, 3, price(12), typePicture(11), extraCounter(7), kStrategicAir,
       {{Attr::Weight, 60}, {Attr::MovementCap, 10}, {Attr::SoftAttack, 125}, {Attr::HardAttack, 75},
        {Attr::ReconCap, 100}, {Attr::SupplyNeed, 6}, {Attr::HitPoints, 175}, {Attr::StrategicBombing, 30},
        {Attr::NavalInterdict, 100}}},
      {"Rockets", kAir, 4, price(15), typePicture(12), extraCounter(8), kRocketry,
       {{Attr::Weight, 20}, {Attr::MovementCap, 15}, {Attr::SoftAttack, 150}, {Attr::HardAttack, 150},
        {Attr::SupplyNeed, 8}, {Attr::HitPoints, 50}, {Attr::NavalInterdict, 50}}},
  };
  return list;
}

void addUnitTypes() {
  int t = 0;
  for (const TypeData& data : unitTypes()) {
    ++t;
    game.TypeName[t] = data.name;
    game.TypeTheater[t] = data.theater;
    game.TypeClass[t] = data.typeClass;
    game.TypeCost[t] = data.cost;
    game.TypeSprite[t] = data.picture;
    game.TypeCounterOverride[t] = data.counter;
    game.TypeResearchNeeded[t] = data.research;
    for (const auto& [attribute, value] : data.attributes) game.TypeData[t][attrIndex(attribute)] = value;
    for (int p = 1; p <= game.PeopleCount; ++p) {
      game.TypePeopleLiving[t][p] = 1;
      game.TypePeopleOwning[t][p] = 1;
    }
  }
  game.TypeCount = t;
}

enum TypeNumber {
  kRifles = 1, kLorries, kGuns, kTanks, kDestroyers, kCargoShips, kCarriers, kSubs, kFighters, kTransportPlanes, kBombers
};

// ---- the map ---------------------------------------------------------------

// getHexNeighbour gives a 0 coordinate past the map's edge.
bool isNeighbour(HexXY h) { return h.x > 0 && h.y > 0; }

// The coast: sea west of this column, with the estuary of the southern river
// cutting in between rows 14 and 16.
int coastColumn(int y) {
  static const int coast[kHeight + 1] = {0, 3, 3, 2, 3, 4, 4, 3, 3, 2, 2, 3, 3, 4, 6, 7, 6, 4, 3, 3, 2, 3, 3, 2, 2};
  return coast[y];
}

// The rivers, as the last row of their northern bank in each column; 0 where
// the river has not yet risen. Both rise in the eastern hills and run west.
int northRiverBank(int x) {
  static const int bank[kWidth + 1] = {0, 0, 0, 0, 8, 8, 8, 9, 9, 9, 8, 8, 8, 7, 7, 8,
                                       8, 9, 9, 8, 8, 8, 7, 7, 7, 8, 0, 0, 0, 0, 0};
  return bank[x];
}
int southRiverBank(int x) {
  static const int bank[kWidth + 1] = {0, 0, 0, 0, 0, 0, 0, 15, 15, 16, 16, 16, 15, 15, 16, 16,
                                       17, 17, 16, 16, 15, 15, 15, 16, 16, 16, 17, 0, 0, 0, 0};
  return bank[x];
}

void paintLandscape() {
  for (int x = 1; x <= kWidth; ++x) {
    for (int y = 1; y <= kHeight; ++y) {
      int land = kGrass;
      if (x <= coastColumn(y)) land = kSea;
      // The eastern hills, with passes at both ends of the map.
      if (x >= 28 && y >= 6 && y <= 19 && y != 12) land = kMountains;
      game.HexLandscape[x][y] = land;
    }
  }
  auto patch = [](int land, std::initializer_list<std::pair<int, int>> hexes) {
    for (const auto& [x, y] : hexes) game.HexLandscape[x][y] = land;
  };
  // Woods in the north and south, the marshes of both river mouths.
  patch(kForest, {{8, 2}, {9, 2}, {8, 3}, {9, 3}, {10, 3}, {18, 2}, {19, 2}, {19, 3}, {24, 3}, {25, 3},
                  {25, 4}, {11, 10}, {12, 10}, {16, 13}, {17, 13}, {17, 12}, {24, 12}, {25, 12}, {24, 13},
                  {9, 20}, {10, 20}, {10, 21}, {19, 21}, {20, 21}, {20, 22}, {26, 21}, {27, 21}});
  patch(kSwamp, {{4, 9}, {5, 9}, {4, 10}, {7, 15}, {8, 16}, {8, 17}});
  patch(kMountains, {{27, 8}, {27, 9}, {27, 16}, {27, 17}});
}

// A river runs along every side between its northern and southern bank,
// marked on both hexes so that moving and fighting across it see the same.
void traceRiver(int (*bank)(int)) {
  for (int x = 1; x <= kWidth; ++x) {
    for (int y = 1; y <= kHeight; ++y) {
      if (bank(x) == 0 || y > bank(x) || game.HexLandscape[x][y] == kSea) continue;
      for (int side = 1; side <= 6; ++side) {
        const HexXY n = getHexNeighbour(x, y, side);
        if (!isNeighbour(n) || bank(n.x) == 0 || n.y <= bank(n.x) || game.HexLandscape[n.x][n.y] == kSea) continue;
        game.HexRiver[x][y][side] = 1;
        game.HexRiver[n.x][n.y][rotateDir(side, 4)] = 1;
      }
    }
  }
}

struct Town {
  const char* name;
  int x, y, population, people, owner, production;  // production: type, 0 political points
};

// Three bands: the north of regime 1, the contested land between the rivers,
// the south of regime 2.
const std::vector<Town>& towns() {
  static const std::vector<Town> list = {
      {"Hollmark", 14, 3, 5000, 1, 1, kRifles},   {"Ostergard", 22, 5, 2500, 1, 1, kLorries},
      {"Saltby", 5, 5, 2000, 1, 1, 0},            {"Midford", 13, 12, 3000, 3, 0, 0},
      {"Kessel Ford", 21, 11, 1500, 3, 0, 0},     {"Brackwater", 6, 12, 1500, 3, 0, 0},
      {"Valdoria", 15, 21, 5000, 2, 2, kRifles},  {"Torrin", 23, 19, 2500, 2, 2, kLorries},
      {"Port Amsel", 4, 19, 2000, 2, 2, 0},
  };
  return list;
}

void placeTowns() {
  for (const Town& t : towns()) {
    game.HexLandscape[t.x][t.y] = kUrban;
    game.HexName[t.x][t.y] = t.name;
    game.HexPopulation[t.x][t.y] = t.population;
    game.HexPeople[t.x][t.y] = t.people;
    game.HexProdSetting[t.x][t.y] = t.production;
  }
}

// Lays a road from one hex to another, always stepping to the neighbour that
// is nearest the goal (the first such in direction order), round sea hexes.
void layRoad(HexXY from, HexXY to) {
  HexXY at = from;
  game.HexRoad[at.x][at.y] = 1;
  for (int steps = 0; steps < kWidth + kHeight && !(at == to); ++steps) {
    HexXY best{};
    int bestDistance = 1000;
    for (int side = 1; side <= 6; ++side) {
      const HexXY n = getHexNeighbour(at.x, at.y, side);
      if (!isNeighbour(n) || game.HexLandscape[n.x][n.y] == kSea || game.HexLandscape[n.x][n.y] == kMountains) continue;
      const int d = calcHexDistance(n.x, n.y, to.x, to.y);
      if (d < bestDistance) {
        bestDistance = d;
        best = n;
      }
    }
    if (!isNeighbour(best)) break;
    at = best;
    game.HexRoad[at.x][at.y] = 1;
  }
}

void layRoads() {
  const HexXY hollmark{14, 3}, ostergard{22, 5}, saltby{5, 5}, midford{13, 12}, kessel{21, 11}, brackwater{6, 12},
      valdoria{15, 21}, torrin{23, 19}, amsel{4, 19};
  // The great north road crosses both rivers at Midford; the eastern road
  // fords them at Kessel Ford.
  layRoad(hollmark, midford);
  layRoad(midford, valdoria);
  layRoad(ostergard, kessel);
  layRoad(kessel, torrin);
  layRoad(hollmark, ostergard);
  layRoad(valdoria, torrin);
  layRoad(saltby, hollmark);
  layRoad(amsel, valdoria);
  layRoad(brackwater, midford);
  layRoad(midford, kessel);
}

void setOwners() {
  for (int x = 1; x <= kWidth; ++x) {
    for (int y = 1; y <= kHeight; ++y) {
      if (game.HexLandscape[x][y] == kSea) continue;
      // Each kingdom reaches its river; past the rivers' sources the old border rows hold.
      const int north = northRiverBank(x) > 0 ? northRiverBank(x) : 8;
      const int south = southRiverBank(x) > 0 ? southRiverBank(x) : 16;
      if (y <= north) game.HexOwner[x][y] = 1;
      if (y > south) game.HexOwner[x][y] = 2;
    }
  }
}

// ---- regimes and their forces ----------------------------------------------

struct RegimeData {
  const char* name;
  int colour, people, portraits;
  const char* textColour;
  const char* formationName;
  const char* intro;
};

void addRegimes() {
  const RegimeData regimes[] = {
      // Counter figures in white, readable on the blue of Hollmark and the gold of the League.
      {"Kingdom of Hollmark", kAir, 1, 1, "16777215", "Regiment",
       "The southern league claims the land between the rivers. Hold the fords and take Midford."},
      {"Valdorian League", 4, 2, 2, "16777215", "Brigade",
       "Hollmark's king has marched to the northern river. Cross the Amber and take Midford before he does."},
  };
  int r = 0;
  for (const RegimeData& d : regimes) {
    ++r;
    game.RegimeName[r] = d.name;
    game.RegimeBaseHexSprite[r] = d.colour;
    game.RegimePeople[r] = d.people;
    game.RegimePortraitSet[r] = d.portraits;
    game.RegimeTextColour[r] = d.textColour;
    game.RegimeFormationName[r] = d.formationName;
    game.RegimeIntroText[r] = d.intro;
    game.RegimePP[r] = 10;
    game.RegimeAI[r] = 0;
  }
  game.RegimeCount = r;
  game.RegimeAI[2] = 1;
}

// The reset left every relation at war, which is this scenario's start. Peace
// costs what a small town's political points come to after five turns of
// saving; each change doubles the price.
void priceRelations() {
  for (int a = 1; a <= game.RegimeCount; ++a)
    for (int b = 1; b <= game.RegimeCount; ++b) game.RegimeRelationCost[a][b] = a == b ? 999 : 15;
}

// A battle weighs what each side lost by its price: the readiness and
// experience a loss brings are its price divided by the experience drain
// modifier, and an officer earns fame for so many production points
// destroyed. Both grow with the prices, so that a battle costs a regiment
// what it did when a rifleman cost 1. Not where one side is emptied: each
// side's worth enters as the square root of its price, and a side worth
// nothing counts as worth 1 at any prices, so battle effects against an
// emptied opponent are not scale-free: the emptied side's readiness loss and
// experience are some 16 times (the square root of 250) what they were, the
// other side's a sixteenth.
void weighLossesByPrice() {
  setEngineVar(Ev::ExperienceDrainModifier, engineVar(Ev::ExperienceDrainModifier) * kRiflePrice);
  setEngineVar(Ev::ProdPointsPerFame, engineVar(Ev::ProdPointsPerFame) * kRiflePrice);
}

void setTroops(int u, int slot, int type, int quantity) {
  switch (slot) {
    case 1: game.UnitInfType[u] = type; game.UnitInfQty[u] = quantity; break;
    case 2: game.UnitMobType[u] = type; game.UnitMobQty[u] = quantity; break;
    case 3: game.UnitArtType[u] = type; game.UnitArtQty[u] = quantity; break;
    default: game.UnitArmType[u] = type; game.UnitArmQty[u] = quantity; break;
  }
}

// A strategic headquarters in stack slot 1 of a town that feeds it, with a
// few troops waiting in its pool.
int makeSHQ(int regime, HexXY town) {
  game.CurrentRegime = regime;
  const int u = getFreeUnit();
  const int k = getFreeSHQSlot();
  if (u == 0 || k == 0) return 0;
  game.HexUnit[town.x][town.y][1] = u;
  game.UnitRegime[u] = regime;
  game.UnitName[u] = ("SHQ " + game.HexName[town.x][town.y]).substr(0, 16);
  game.UnitSprite[u] = game.RegimeBaseHexSprite[regime] + 240;
  game.UnitSHQSlot[u] = k;
  game.UnitSupply[u] = 1000;
  makeOfficer(u);
  game.RegimeSHQ[regime][k] = u;
  game.SHQPoolType[regime][k][1] = kRifles;
  game.SHQPoolQty[regime][k][1] = 20;
  game.SHQPoolType[regime][k][2] = kLorries;
  game.SHQPoolQty[regime][k][2] = 2;
  game.CurrentRegime = 0;
  for (const Town& t : towns())
    if (t.owner == regime) game.HexSupplySHQ[t.x][t.y] = u;
  return u;
}

int placeTHQ(HexXY at, int shq) {
  game.SelX = at.x;
  game.SelY = at.y;
  const int t = makeTHQ();
  if (t == 0) return 0;
  // A guard, not a fighting formation: its counter reads well below a regiment's.
  setTroops(t, 1, kRifles, 20);
  setTroops(t, 2, kLorries, 2);
  game.UnitReadiness[t] = 100;
  game.UnitXP[t] = 40;
  game.UnitHQ[t] = shq;
  return t;
}

struct Troops {
  int slot, type, quantity;
};

int placeFormation(HexXY at, int theater, int thq, std::initializer_list<Troops> troops) {
  game.SelX = at.x;
  game.SelY = at.y;
  const int f = makeFormation(theater);
  if (f == 0) return 0;
  for (const Troops& t : troops) setTroops(f, t.slot, t.type, t.quantity);
  game.UnitReadiness[f] = 100;
  game.UnitXP[f] = 30;
  game.UnitHQ[f] = thq;
  return f;
}

struct Deployment {
  HexXY capital, westTHQ, eastTHQ, westLine, centreLine, eastLine, port, airfield;
};

void deploy(int regime, const Deployment& d, BuildFrontend& fe, const char* westName, const char* eastName) {
  const int shq = makeSHQ(regime, d.capital);
  fe.thqNames = {westName, eastName};
  const int west = placeTHQ(d.westTHQ, shq);
  const int east = placeTHQ(d.eastTHQ, shq);
  placeFormation(d.westLine, 0, west, {{1, kRifles, 60}, {2, kLorries, 6}, {3, kGuns, 4}});
  placeFormation(d.centreLine, 0, west, {{1, kRifles, 60}, {2, kLorries, 6}});
  placeFormation(d.eastLine, 0, east, {{1, kRifles, 40}, {2, kLorries, 4}, {4, kTanks, 6}});
  placeFormation(d.port, 1, west, {{1, kDestroyers, 2}, {2, kCargoShips, 2}});
  placeFormation(d.port, 1, west, {{4, kSubs, 2}});
  // Escorts, transports and bombers together, so that every air order can be flown from the start.
  placeFormation(d.airfield, 2, east, {{1, kFighters, 6}, {2, kTransportPlanes, 4}, {3, kBombers, 4}});
}

void addForces(BuildFrontend& fe) {
  // In the editor a new unit belongs to the owner of its hex and costs nothing.
  game.EditMode = 1;
  deploy(1, {{14, 3}, {12, 6}, {21, 6}, {8, 7}, {14, 7}, {22, 6}, {5, 5}, {14, 3}}, fe, "Coast Army", "Hill Army");
  deploy(2, {{15, 21}, {13, 18}, {22, 18}, {10, 18}, {15, 18}, {23, 18}, {4, 19}, {15, 21}}, fe, "Delta Army",
         "Highland Army");
  for (int u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] > 0) updateUnitStats(u);
  game.SelX = game.SelY = game.SelSlot = 0;
  game.CurrentRegime = 0;
}

void addStory() {
  game.ScenarioStory =
      "TWO RIVERS\r\n"
      "Between the Grey in the north and the Amber in the south lies the river land: "
      "rich, flat and claimed by both the Kingdom of Hollmark and the Valdorian League. "
      "Its towns Midford, Kessel Ford and Brackwater have paid taxes to whoever held the fords.\r\n"
      "This spring both armies stand at the rivers. The side that holds the towns of the "
      "river land when the other cannot fight on wins the war.";
  int population = 0;
  for (const Town& t : towns()) population += t.population;
  // Both capitals' bands plus most of the river land.
  game.GameEndPop = population * 2 / 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_base_scenario <program folder>\n");
    return 2;
  }
  BuildFrontend fe;
  setFrontend(&fe);
  // Officers draw their names and skills: a fixed start gives the same file on every build.
  resetRandom();
  randomize(1.0);

  form7.Text1 = std::to_string(kWidth);
  form7.Text2 = std::to_string(kHeight);
  form7.only = true;
  makeItSo();

  addPeoples();
  markPortraits();
  addResearch();
  addUnitTypes();
  paintLandscape();
  placeTowns();
  traceRiver(northRiverBank);
  traceRiver(southRiverBank);
  layRoads();
  setOwners();
  addRegimes();
  addStory();
  addForces(fe);
  priceRelations();
  weighLossesByPrice();
  game.EditMode = 1;

  const fs::path folder = fs::path(argv[1]) / "scenarios";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (fe.problems > 0 || !saveGameTo(folder / "2PL_Two_Rivers.vh1") || fe.problems > 0) {
    std::fprintf(stderr, "make_base_scenario: the scenario was not written\n");
    setFrontend(nullptr);
    return 1;
  }
  setFrontend(nullptr);
  return 0;
}

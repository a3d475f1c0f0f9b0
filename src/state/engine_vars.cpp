#include "state/engine_vars.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "state/game_state.h"

namespace {

struct EngineVarDefault {
  int16_t number;
  int16_t group;
  int32_t value;
  std::string_view name;  // the editor's text, exactly as players know it
};

// Every named rule parameter in one place. Numbers with no row here exist and
// are saved with the scenario, but the editor does not list them.
constexpr std::array<EngineVarDefault, 166> kEngineVars{{
    {  1,  1,     1, "Grass Movement Cost for Land Unit"},
    {  2,  1,     2, "Forest Movement Cost for Land Unit"},
    {  3,  1,     1, "Urban Movement Cost for Land unit"},
    {  4,  1,   999, "Sea Movement Cost for Land unit"},
    {  5,  1,     2, "Swamp Movement Cost for Land unit"},
    {  6,  1,   999, "Mountain Movement Cost for Land unit"},
    {  7,  1,     2, "Extra MP for mobile unit in forest"},
    {  8,  1,     2, "Extra MP for land unit to cross river"},
    {  9,  1,     1, "Extra MP for entering enemy land"},
    { 10,  1,     1, "Sea Movement Cost for Sea Unit"},
    { 11,  1,     1, "Urban Movement Cost for Sea Unit"},
    { 12,  1,     1, "Air Movement Cost per Hex"},
    { 21,  2,     1, "Supply MP cost for Grass"},
    { 22,  2,     1, "Supply MP cost for Forest"},
    { 23,  2,     1, "Supply MP cost for Urban"},
    { 24,  2,     1, "Supply MP cost for Sea"},
    { 25,  2,     1, "Supply MP cost for Swamp"},
    { 26,  2,   999, "Supply MP cost for Mountain"},
    { 27,  2,     1, "Supply MP cost for Road"},
    { 28,  2,     1, "Weight of Supply"},
    {101,  3,   250, "Minimal Soft Att value to occupy enemy land"},
    {102,  3, 50000, "Maximum Unit Size in Weight Pts"},
    {111,  3,   250, "Supply cost for Level 1 Entrenchment"},
    {112,  3,   750, "Supply cost for Level 2 Entrenchment"},
    {113,  3,  1500, "Supply cost for Level 3 Entrenchment"},
    {121,  3,    90, "/100 = Attack modifier versus lvl 1 entrenchment"},
    {122,  3,    60, "/100 = Attack modifier versus lvl 2 entrenchment"},
    {123,  3,    40, "/100 = Attack modifier versus lvl 3 entrenchment"},
    {201,  4,    10, "Population Divider (POP / PD = Supply production)"},
    {210,  4,   100, "Distance 0 from THQ.. Supply %"},
    {211,  4,   100, "Distance 1 from THQ.. Supply %"},
    {212,  4,    90, "Distance 2 from THQ.. Supply %"},
    {213,  4,    80, "Distance 3 from THQ.. Supply %"},
    {214,  4,    70, "Distance 4 from THQ.. Supply %"},
    {215,  4,    60, "Distance 5 from THQ.. Supply %"},
    {216,  4,    50, "Supply% if no supply through port but through shore"},
    {217,  4,     2, "Supply generated for SHQ * This value = max supply stock"},
    {218,  4,  1000, "Always allowed supply stock for SHQ"},
    {221,  4,    10, "Readiness Attrition if IN supply"},
    {222,  4,    20, "Readiness Attrition if  OUT of supply"},
    {223,  4,    15, "Always readiness gain XP / THIS VALUE"},
    {224,  4,    10, "Minimal Readiness allowed if OUT of supply"},
    {225,  4,    30, "Minimal Readiness allowed if IN supply"},
    {226,  4,    30, "Basic Readiness gain by supply"},
    {227,  4,     5, "Bonus Readiness gain by XP / This Value"},
    {228,  4,    50, "Automatic XP increase until this XP Value"},
    {229,  4,     6, "Automatic XP increase"},
    {230,  4,    30, "SHQ Range .. min 10 or so.. and max 50 (longer calcs with longer range)"},
    {231,  4,  2000, "Pop needed for 1 Political Point production"},
    {232,  4,  1000, "Recon Points needed to look 1 hex away. Succesive exp."},
    {233,  4,     5, "Hex Dammage recup in %pts per round."},
    {234,  4,    40, "Distance >5 from THQ.. Supply %"},
    {235,  4,  4000, "Ammount of ProdPoints to destroy to get 1 Fame Point."},
    {236,  4,    10, "/100 = extra readiness loss absolute for artillery per combat round."},
    {237,  5,     3, "Multiplier of supply if you set supply production."},
    {301,  5,   250, "Unitdivider; Unit softatt+hardatt/etc.. /unitdivider= counter"},
    {401,  6,   150, "Readiness loss modifier% for unit that is interdicted"},
    {402,  6,    80, "Readiness loss modifier% for unit that interdicts itself"},
    {403,  6,    20, "XP gain modifier% for unit that is interdicted"},
    {404,  6,   100, "XP gain modifier% for unit that interdicts itself"},
    {405,  6,   100, "Read loss modifier for attacked unit in normal land battle"},
    {406,  6,   100, "Read loss modifier for unit attacking itself in normal land battle"},
    {407,  6,   100, "Xp gain modifier for attacked unit in normal land battle"},
    {408,  6,   100, "Xp gain modifier for unit attacking itself in normal land battle"},
    {409,  6,   150, "Read loss modifier for land unit attacked by artillery"},
    {410,  6,    80, "Read loss modifier for artillery unit attacking land unit"},
    {411,  6,    20, "XP gain modifier for  land unit attacked by artillery"},
    {412,  6,   100, "XP gain modifier for artillery unit attacking land unit"},
    {413,  7,   150, "Sea unit attacked by interdict. Read loss mod%"},
    {414,  7,    80, "Unit interdiciting sea unit. Read loss mod%"},
    {415,  7,    20, "Sea unit attacked by interdict. Xp gain mod%"},
    {416,  7,   100, "Unit interdicting sea unit. Xp gain mod%"},
    {417,  7,   100, "Sea unit attacked in harbour by land unit. Read loss mod%"},
    {418,  7,    50, "Land unit attacking sea unit in harbour. Read loss mod%"},
    {419,  7,    20, "Sea unit attacked in harbour by land unit. Xp gain mod%"},
    {420,  7,    50, "Land unit attacking sea unit in harbour. Xp gain mod%"},
    {421,  7,   100, "Sea unit attacked by sea unit. Read loss mod%"},
    {422,  7,   100, "Sea unit attacking sea unit. Read loss mod%"},
    {423,  7,   100, "Sea unit attacked by sea unit. Xp gain mod%"},
    {424,  7,   100, "Sea unit attacking sea unit. Xp gain mod%"},
    {425,  7,   150, "Sea unit attacked by artillery attack. Read loss mod%"},
    {426,  7,    80, "Unit artillery attacking Sea unit. Read loss mod%"},
    {427,  7,    20, "Sea unit attacked by artillery attack. Xp gain mod%"},
    {428,  7,   100, "Unit artillery attacking Sea unit. Xp gain mod%"},
    {429,  8,   150, "Air unit interdicted on land. Read loss mod%"},
    {430,  8,    80, "Interdicting unit attacking air on land. Read loss mod%"},
    {431,  8,    20, "Air unit interdicted on land. Xp gain mod%"},
    {432,  8,   100, "Interdicting unit attacking air on land. Xp gain mod%"},
    {433,  8,   100, "Dogfighting attacked. Read loss%"},
    {434,  8,   100, "Dofighting attacker. Read loss%"},
    {435,  8,   100, "Dogfighting attacked. Xp gain mod%"},
    {436,  8,   100, "Dogfighting attacker. Xp gain mod%"},
    {437,  8,   100, "Air unit attacked on land. Read loss mod%"},
    {438,  8,    50, "Land unit attacking Air unit on land. Read loss mod%"},
    {439,  8,    20, "Air unit attacked on land. Xp gain mod%"},
    {440,  8,    25, "Land unit attacking Air unit on land. Xp gain mod%"},
    {441,  8,   150, "Air unit attacked by artillery/AA. Read loss mod%"},
    {442,  8,    80, "Unit artillery/AA attacking air unit. Read loss mod%"},
    {443,  8,    20, "Air unit attacked by arty/AA. Xp Gain mod%"},
    {444,  8,   100, "Unit artillery/AA attacking air unit. Xp Gain mod%"},
    {451,  9,    50, "Xp gain modifier if Xp 75-100"},
    {452,  9,    25, "Xp gain modifier if Xp 101-150"},
    {453,  9,    40, "Read loss modifier for units with readiness<30"},
    {454,  9,    70, "Read loss modifier for units with readiness 30-60"},
    {461, 10,   750, "Minimum pop for almost smallest town sprite"},
    {462, 10,  1250, "Minimum pop for small town sprite"},
    {463, 10,  2000, "Minimum pop for medium town sprite"},
    {464, 10,  3500, "Minimum pop for large town sprite"},
    {465, 10,  6000, "Minimum pop for largest town sprite"},
    {471, 11,     5, "Officer Skill Creation. d100.. below this number skill= 8 or 9"},
    {472, 11,    15, "Officer Skill Creation. d100.. below this number skill= 7"},
    {473, 11,    30, "Officer Skill Creation. d100.. below this number skill= 6"},
    {474, 11,    50, "Officer Skill Creation. d100.. below this number skill= 5"},
    {475, 11,    65, "Officer Skill Creation. d100.. below this number skill= 4"},
    {476, 11,    80, "Officer Skill Creation. d100.. below this number skill= 3 or 2. above=1"},
    {477, 11,    20, "Officer creation. Basic retreat %"},
    {478, 11,    60, "Offcier creation. + Random retreat % (retreat=basic+random)"},
    {501, 12,     5, "Air Wing interdicts within this many hexes range.. min 1... Max 5"},
    {502, 12,     1, "AA guns participate from hex distance...Min 0 ... Max 5"},
    {503, 12,     2, "Sub dive chance divider if attacked by aircraft"},
    {511, 12,   100, "Softdef modifier for Grass"},
    {512, 12,   130, "Softdef modifier for Forest"},
    {513, 12,   160, "Softdef modifier for Urban"},
    {514, 12,   100, "Softdef modifier for Sea"},
    {515, 12,   130, "Softdef modifier for Swamp"},
    {516, 12,   100, "Softdef modifier for Mountain"},
    {521, 12,   100, "HardAtt mod for Grass"},
    {522, 12,   100, "HardAtt mod for Forest"},
    {523, 12,   100, "HardAtt mod for Urban"},
    {524, 12,   100, "HardAtt mod for Sea"},
    {525, 12,    20, "HardAtt mod for Swamp"},
    {526, 12,   100, "HardAtt mod for Mountain"},
    {531, 12,   200, "Softdef modifier for defending against amphibious invasion/airdrop"},
    {532, 12,    50, "HardAtt modifier if doing an amphibious invasion/airdrop"},
    {533, 12,     3, "Number of combat rounds"},
    {534, 12,     2, "Minimal cost in MP for battle"},
    {535, 12,     1, "Max MP unit may have left after battle"},
    {536, 12,    30, "Attack modifier for attack over River"},
    {537, 12,    15, "100 + % attack modifier for each extra multipronged attack"},
    {538, 12,    50, "Frontsize limitator in # of unittype frontsize points"},
    {541, 12,    80, "Readiness modifier% if Attacking unit breaks off attack."},
    {542, 12,    66, "Readiness modifier is defending unit flees."},
    {543, 12,    90, "Readiness modifier per combat round a def.unit cannot flee"},
    {544, 12,    50, "Disruption for new commander"},
    {545, 12,    25, "Disruption for making new unit"},
    {546, 12,    20, "Disruption caused by retreat"},
    {547, 12,    20, "Disruption caused by attack breakoff"},
    {601, 13,     3, "Transfer cost divider for over land transport"},
    {602, 13,     3, "Transfer cost divider for over sea transport"},
    {603, 13,     1, "Transfer cost divider for land transport after sea transport"},
    {611, 13,     1, "Cost for new Land Unit"},
    {612, 13,     1, "Cost for new Sea unit"},
    {613, 13,     1, "Cost for new Air unit"},
    {614, 13,     3, "Cost for new THQ"},
    {615, 13,     5, "Cost for new SHQ"},
    {616, 13,    20, "HQ TYPE COUNT.. howmany different types can be in 1 shq"},
    {650, 14,     3, "Lose mobile loss divider for attacker if offensive fails"},
    {651, 14,     2, "Lose artillery loss divider for attacker if offensive fails"},
    {661, 14,    60, "Minimum readiness needed to intercept enemy aircraft"},
    {701, 15,     0, "AI Forbidden. If =1 then AI is forbidden to play in this scenario."},
    {702, 15,   150, "/100 = the XP/Readiness value of production points with loss.calc"},
    {703, 15,     0, "neutral hex= 0 means neutral hex join auto and 1 means they dont"},
    {704, 15,     0, "Campaign? 0=no, 1=yes"},
    {705, 15,     0, "Campaign: Fog of Exploration?"},
    {706, 15,     0, "Campaign: Block if loaded by user 1=yes, 0=no"},
    {707, 15,   350, "Experience & Rdn modifier. higher is less xp/rdn-drain, lower is more"},
}};

constexpr bool tableIsWellFormed() {
  int previous = 0;
  for (const auto& v : kEngineVars) {
    if (v.number <= previous || v.number > kMaxEngineVars) return false;
    if (v.group < 1 || v.group > 15) return false;
    // The editor hides any number whose name is shorter than two characters.
    if (v.name.size() < 2) return false;
    previous = v.number;
  }
  return true;
}
static_assert(tableIsWellFormed(),
              "engine variables: numbers ascending, groups 1..15, names of 2+ characters");

}  // namespace

void initEngineVars() {
  for (const auto& v : kEngineVars) {
    game.EngineVar[v.number] = v.value;
    game.EngineVarName[v.number] = v.name;
    game.EngineVarGroup[v.number] = v.group;
  }
}

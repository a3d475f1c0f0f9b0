/*
 * Exercises UnitEditor on a 10x10 map with regimes 1 and 2, the stock types, three pool slots, and
 * a land unit of regime 1 on its own hex at 4,4, opened in stack slot 1. docurrent opens whatever
 * stands at SelX, SelY and SelSlot. Command2_Click puts the chosen type row, with the quantity in
 * Text2, into the formation's slot for that class, or into an SHQ's pool. u1_Click stores
 * experience and readiness, Command5_Click asks for supply, Command4_Click copies from another
 * unit and Command3_Click removes the unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/unit_editor_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class UnitEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    addTestRegime(2, {.colour = 2, .portraitSet = 2});
    types = addStockTypes();
    game.EditMode = 1;
    // Set to 3 so that a later test can show a fourth pool type still finds a slot.
    setEngineVar(Ev::PoolSlots, 3);
    u = addTestUnit(1, kLand, 4, 4);
    ownTestHex(4, 4, kGrass, 1);
    open(4, 4, 1);
  }
  void open(int x, int y, int slot) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = slot;
    // An ASSERT inside a void helper ends only the helper, so the calling test goes on after a
    // failed open.
    ASSERT_TRUE(editor.docurrent());
  }
  // Types are listed from row 0 up.
  void set(int32_t type, const std::string& qty) {
    editor.Text2 = qty;
    // Type rows start at 0, so type t sits in row t - 1.
    editor.Command2_Click(type - 1);
  }
  int32_t makeSHQ(int x, int y, int32_t regime) {
    const int32_t shq = addTestUnit(regime, kLand, x, y);
    // A unit becomes an SHQ through both links: its own SHQ slot and the regime's SHQ table entry.
    game.UnitSHQSlot[shq] = 1;
    game.RegimeSHQ[regime][1] = shq;
    return shq;
  }
  ScriptedFrontend ui;
  UnitEditor editor;
  StockTypes types{};
  int32_t u = 0;
};

TEST_F(UnitEditorTest, TheWindowShowsTheSlotsTheUnitAndEveryType) {
  setTestTroops(u, 1, types.infantry, 40);
  game.UnitXP[u] = 60;
  editor.doshowcurrent();
  EXPECT_EQ(editor.Label5, "Unit # =  " + std::to_string(u));
  EXPECT_EQ(editor.l1[4], "INFTYPE");
  EXPECT_EQ(editor.l2[4], game.TypeName[types.infantry]);
  EXPECT_EQ(editor.l1[5], "INFQTY");
  EXPECT_EQ(editor.l2[5], "40");
  EXPECT_EQ(editor.l1[11], "ARMQTY");
  EXPECT_EQ(editor.l2[kXPRow], "60");
  ASSERT_EQ(editor.List2.size(), static_cast<std::size_t>(game.TypeCount));
  EXPECT_EQ(editor.List2[0], " 1) " + game.TypeName[1]);
  EXPECT_TRUE(editor.List1.empty());

  // Slot 2 of the hex is empty, so opening it fails.
  game.SelSlot = 2;
  UnitEditor other;
  EXPECT_FALSE(other.docurrent()) << "an empty slot opens nothing";
}

// 12.5 stores 12. A quantity of 0 or below empties the slot, both its type and its quantity.
TEST_F(UnitEditorTest, SetPutsATypeOfTheUnitsTheaterIntoTheSlotOfItsClass) {
  set(types.artillery, "12.5");
  EXPECT_EQ(game.UnitArtType[u], types.artillery);
  EXPECT_EQ(game.UnitArtQty[u], 12);
  set(types.artillery, "0");
  EXPECT_EQ(game.UnitArtType[u], 0);
  EXPECT_EQ(game.UnitArtQty[u], 0);
  set(types.tanks, "5");
  set(types.tanks, "-3");
  EXPECT_EQ(game.UnitArmType[u], 0) << "a negative quantity empties the slot too";

  set(types.fighter, "5");
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kOtherTheaterType});
  EXPECT_EQ(game.UnitInfType[u], 0);

  // A one-letter name makes the type count as missing, so nothing is stored for it.
  game.TypeName[types.trucks] = "T";
  set(types.trucks, "5");
  EXPECT_EQ(game.UnitMobType[u], 0) << "a type without a name is no type";
  editor.Text2 = "5";
  // Row -1 and row TypeCount both lie outside rows 0..TypeCount-1. Only the earlier theater
  // message has been shown.
  editor.Command2_Click(-1);
  editor.Command2_Click(game.TypeCount);
  EXPECT_EQ(ui.messages().size(), 1u) << "no row, or a row past the types, does nothing";

  set(types.artillery, "7");
  set(types.artillery, "5000000000");
  EXPECT_EQ(game.UnitArtQty[u], 7) << "a quantity beyond 32 bits is refused, not clipped";
}

// The hex belongs to regime 1, but the pool that fills is regime 2's, since regime 2 owns the SHQ.
// A negative quantity keeps the type with quantity 0. Exactly 0 frees the slot, and the next type
// takes the first free slot even when its quantity is 0.
TEST_F(UnitEditorTest, SetFillsTheSHQPoolOfTheSHQsOwnRegime) {
  makeSHQ(6, 6, 2);
  ownTestHex(6, 6, kGrass, 1);  // the hex was painted another regime's
  open(6, 6, 1);
  set(types.fighter, "7");  // no theater test for a pool
  set(types.infantry, "30");
  const auto& poolType = game.SHQPoolType[2][1];
  const auto& poolQty = game.SHQPoolQty[2][1];
  EXPECT_EQ(poolType[1], types.fighter);
  EXPECT_EQ(poolType[2], types.infantry);
  EXPECT_EQ(poolQty[2], 30);
  EXPECT_EQ(game.SHQPoolType[1][1][1], 0) << "the hex owner's pool stays as it was";
  EXPECT_EQ(editor.List1, (std::vector<std::string>{" 7x" + game.TypeName[types.fighter],
                                                    " 30x" + game.TypeName[types.infantry]}));

  set(types.infantry, "-4");
  EXPECT_EQ(poolType[2], types.infantry) << "a negative number keeps the type";
  EXPECT_EQ(poolQty[2], 0);
  set(types.fighter, "0");
  EXPECT_EQ(poolType[1], 0) << "exactly 0 empties the slot";
  set(types.tanks, "0");
  EXPECT_EQ(poolType[1], types.tanks) << "a new type takes the first empty slot, even with 0";

  // The pool has a slot for every type, as a save makes it: three slots do
  // not stop a fourth type.
  set(types.trucks, "1");
  set(types.bomber, "1");
  EXPECT_EQ(poolType[3], types.trucks);
  EXPECT_EQ(poolType[4], types.bomber);
  // Filling the pool raises the pool-slot parameter to the type count.
  EXPECT_EQ(engineVar(Ev::PoolSlots), game.TypeCount);

  // With no pool slots, the pool list is empty but the type list still shows.
  setEngineVar(Ev::PoolSlots, 0);
  editor.doshowcurrent();
  EXPECT_TRUE(editor.List1.empty());
  EXPECT_FALSE(editor.List2.empty());
}

// A reset leaves the pool-slot parameter 0 until the first save; what is
// typed into a pool meanwhile is kept all the same, and a save and a load
// give it back.
TEST_F(UnitEditorTest, SetFillsAPoolBeforeTheFirstSave) {
  makeSHQ(6, 6, 1);
  ownTestHex(6, 6, kGrass, 1);
  setEngineVar(Ev::PoolSlots, 0);
  open(6, 6, 1);
  set(types.infantry, "30");
  EXPECT_EQ(game.SHQPoolType[1][1][1], types.infantry);
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 30);
  EXPECT_EQ(editor.List1, (std::vector<std::string>{" 30x" + game.TypeName[types.infantry]}));
  // The pool survives a save followed by a load, even though it was filled while the parameter was
  // 0.
  const auto loaded = savedAndLoaded();
  EXPECT_EQ(loaded->SHQPoolType[1][1][1], types.infantry);
  EXPECT_EQ(loaded->SHQPoolQty[1][1][1], 30);
}

TEST_F(UnitEditorTest, ExperienceAndReadinessAreTestedAfterRounding) {
  // Experience must lie in 11..150 after rounding: 10.4 rounds to 10 and is refused, 10.6 rounds
  // to 11 and is accepted, 150.6 rounds to 151 and is refused. A refused value leaves 5 in place
  // and stays in the box.
  const std::pair<const char*, int32_t> xp[] = {{"10", 5}, {"151", 5}, {"11", 11}, {"150", 150},
                                                {"10.4", 5}, {"10.6", 11}, {"150.6", 5}, {"abc", 5}};
  for (const auto& [typed, stored] : xp) {
    game.UnitXP[u] = 5;
    editor.t1[kXPRow] = typed;
    editor.u1_Click(kXPRow);
    EXPECT_EQ(game.UnitXP[u], stored) << typed;
    EXPECT_EQ(editor.t1[kXPRow].empty(), stored != 5) << "an accepted value empties the box";
  }
  // Readiness must lie in 2..100 after rounding, so 1.5 rounds to 2 and is stored.
  const std::pair<const char*, int32_t> readiness[] = {{"1", 50}, {"101", 50}, {"2", 2}, {"100", 100},
                                                       {"100.6", 50}, {"1.5", 2}};
  for (const auto& [typed, stored] : readiness) {
    game.UnitReadiness[u] = 50;
    editor.t1[kReadinessRow] = typed;
    editor.u1_Click(kReadinessRow);
    EXPECT_EQ(game.UnitReadiness[u], stored) << typed;
  }
}

TEST_F(UnitEditorTest, SupplyStockOnlyForAnSHQAndWithin1To9999) {
  const int32_t shq = makeSHQ(6, 6, 1);
  open(6, 6, 1);
  // Supply from 1 to 9999 is stored. 0 and 10000 leave 77.
  const std::pair<const char*, int32_t> cases[] = {{"1", 1}, {"9999", 9999}, {"0", 77}, {"10000", 77}};
  for (const auto& [typed, stored] : cases) {
    game.UnitSupply[shq] = 77;
    ui.inputAnswers = {std::string(typed)};
    editor.Command5_Click();
    EXPECT_EQ(game.UnitSupply[shq], stored) << typed;
  }
  ui.inputAnswers = {std::nullopt};
  editor.Command5_Click();
  EXPECT_EQ(game.UnitSupply[shq], 77);

  open(4, 4, 1);
  editor.Command5_Click();  // a formation: no box
  // The four typed answers and the dismissed one make 5 prompts. A formation gets no prompt at
  // all.
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::Input), 5);
}

TEST_F(UnitEditorTest, CopyTakesTroopsOfAFormationOfTheSameTheater) {
  const int32_t from = addTestUnit(1, kLand, 5, 5);
  setTestTroops(from, 1, types.infantry, 40);
  setTestTroops(from, 3, types.artillery, 6);
  game.UnitXP[from] = 80;
  game.UnitReadiness[from] = 70;
  ui.inputAnswers = {std::to_string(from)};
  // The copy takes the troops, experience and readiness, and refreshes the shown quantity.
  editor.Command4_Click();
  EXPECT_EQ(game.UnitInfType[u], types.infantry);
  EXPECT_EQ(game.UnitInfQty[u], 40);
  EXPECT_EQ(game.UnitArtQty[u], 6);
  EXPECT_EQ(game.UnitXP[u], 80);
  EXPECT_EQ(game.UnitReadiness[u], 70);
  EXPECT_EQ(editor.l2[5], "40");

  const int32_t fleet = addTestUnit(1, kNaval, 0, 0);
  setTestTroops(fleet, 1, types.warship, 3);
  const int32_t shq = makeSHQ(7, 7, 1);
  // A fleet (another theater), an SHQ, and the numbers 0, 2001 and 1999 all leave the troops as
  // they were.
  for (const std::string& answer : {std::to_string(fleet), std::to_string(shq), std::string("0"),
                                    std::string("2001"), std::string("1999")}) {
    ui.inputAnswers = {answer};
    editor.Command4_Click();
  }
  ui.inputAnswers = {std::nullopt};
  editor.Command4_Click();
  EXPECT_EQ(game.UnitInfType[u], types.infantry) << "other theaters, SHQs, free or absent units give nothing";
  EXPECT_EQ(game.UnitInfQty[u], 40);
}

TEST_F(UnitEditorTest, RemovingAUnitClosesUpTheStackAsTheEditorAlwaysDid) {
  struct Case {
    int stackSize;
    int removed;
    std::vector<int> after;  // indices into the units placed, 0 = empty
  };
  // Each list maps the three stack slots to placed units, with 0 meaning empty. The last unit
  // fills the gap: removing 1 of 3 gives 3, 2, empty.
  const Case cases[] = {
      {3, 1, {3, 2, 0}}, {3, 2, {1, 3, 0}}, {3, 3, {1, 2, 0}}, {2, 1, {2, 0, 0}}, {1, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.EditMode = 1;
    // placed[0] is 0, so an index of 0 maps to an empty slot.
    std::vector<int32_t> placed{0};
    for (int k = 1; k <= c.stackSize; ++k) placed.push_back(addTestUnit(1, kLand, 3, 3));
    open(3, 3, c.removed);
    editor.Command3_Click();
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(game.HexUnit[3][3][s], placed[c.after[s - 1]]) << c.removed << s;
    // The removed record is freed: its regime goes to 0 and its name is emptied.
    EXPECT_EQ(game.UnitRegime[placed[c.removed]], 0);
    EXPECT_EQ(game.UnitName[placed[c.removed]], "");
  }
  EXPECT_TRUE(ui.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// Removing an SHQ detaches its unit, clears the regime's SHQ entry and frees its officer. Removing
// a fleet frees its cargo as well and clears the fleet's cargo link.
TEST_F(UnitEditorTest, RemovingAHeadquartersDetachesItsUnitsAndACarrierTakesItsCargo) {
  const int32_t shq = makeSHQ(6, 6, 1);
  const int32_t officer = 5;
  game.OfficerRegime[officer] = 1;
  game.UnitOfficer[shq] = officer;
  game.UnitHQ[u] = shq;
  open(6, 6, 1);
  editor.Command3_Click();
  EXPECT_EQ(game.UnitHQ[u], 0);
  EXPECT_EQ(game.RegimeSHQ[1][1], 0);
  EXPECT_EQ(game.OfficerRegime[officer], 0) << "the officer is gone with the unit";

  const int32_t fleet = addTestUnit(1, kNaval, 8, 8);
  const int32_t cargo = addTestUnit(1, kLand, 0, 0);
  game.UnitCargo[fleet] = cargo;
  open(8, 8, 1);
  editor.Command3_Click();
  EXPECT_EQ(game.UnitRegime[fleet], 0);
  EXPECT_EQ(game.UnitRegime[cargo], 0) << "the cargo has no hex to stay in";
  EXPECT_EQ(game.UnitCargo[fleet], 0);
}

}  // namespace

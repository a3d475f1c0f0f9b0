/*
 * Tests the accessors that map a unit's troop slots 1 to 4 onto its Inf, Mob, Art and Arm type and
 * quantity tables, and that read per-type attribute columns from TypeData. troopSlot returns a
 * pair of pointers that tests false when there is no slot; slotType, slotQty and slotValue read
 * through it, and slotValue multiplies a type's attribute by the slot's quantity. Parameterised
 * suites run every valid slot and several out-of-range unit and slot pairs. A pointer-to-member
 * lets each case name the two tables its slot must reach.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/new_game_fixture.h"

namespace {

using Field = Table<int32_t, kMaxUnits> GameState::*;

// A slot number together with the two GameState tables that troopSlot must point into for it.
struct SlotCase {
  int slot;
  Field type;
  Field qty;
};

// Lets gtest label each parameterised case by its slot number in failure output.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << "slot " << c.slot; }

class TroopSlotTest : public NewGameTest, public ::testing::WithParamInterface<SlotCase> {};

// Types 11 to 14 and quantities 21 to 24 make each slot read as 10 plus slot and 20 plus slot;
// slot 3, for example, reads 13 and 23. The pointers are compared by address, and the write
// through qty shows that it aliases the table entry itself.
TEST_P(TroopSlotTest, ReachesTheSlotsOwnFields) {
  const SlotCase c = GetParam();
  const int32_t u = 2000;
  game.UnitInfType[u] = 11, game.UnitMobType[u] = 12, game.UnitArtType[u] = 13, game.UnitArmType[u] = 14;
  game.UnitInfQty[u] = 21, game.UnitMobQty[u] = 22, game.UnitArtQty[u] = 23, game.UnitArmQty[u] = 24;

  const TroopSlot s = troopSlot(u, c.slot);
  ASSERT_TRUE(s);
  EXPECT_EQ(s.type, &(game.*c.type)[u]);
  EXPECT_EQ(s.qty, &(game.*c.qty)[u]);
  EXPECT_EQ(slotType(u, c.slot), 10 + c.slot);
  EXPECT_EQ(slotQty(u, c.slot), 20 + c.slot);

  *s.qty = 99;
  EXPECT_EQ((game.*c.qty)[u], 99);
  EXPECT_EQ(slotQty(u, c.slot), 99);
}

INSTANTIATE_TEST_SUITE_P(Slots, TroopSlotTest,
                         ::testing::Values(SlotCase{1, &GameState::UnitInfType, &GameState::UnitInfQty},
                                           SlotCase{2, &GameState::UnitMobType, &GameState::UnitMobQty},
                                           SlotCase{3, &GameState::UnitArtType, &GameState::UnitArtQty},
                                           SlotCase{4, &GameState::UnitArmType, &GameState::UnitArmQty}));

// A unit and slot pair for which troopSlot must find nothing.
struct NoSlotCase {
  int32_t unit;
  int slot;
};

void PrintTo(const NoSlotCase& c, std::ostream* os) { *os << "unit " << c.unit << ", slot " << c.slot; }

class NoTroopSlotTest : public NewGameTest, public ::testing::WithParamInterface<NoSlotCase> {};

// Units 0 and 1 hold type 3, quantity 7, and type 3 has weight 5, so any stray read would give a
// nonzero type, quantity, or a slotValue of 35.
TEST_P(NoTroopSlotTest, GivesNoSlotAndReadsZero) {
  const NoSlotCase c = GetParam();
  // Row 0 filled, so that a read of the "none" row would show.
  for (int32_t u : {0, 1}) {
    game.UnitInfType[u] = game.UnitMobType[u] = game.UnitArtType[u] = game.UnitArmType[u] = 3;
    game.UnitInfQty[u] = game.UnitMobQty[u] = game.UnitArtQty[u] = game.UnitArmQty[u] = 7;
  }
  game.TypeData[3][attrIndex(Attr::Weight)] = 5;

  const TroopSlot s = troopSlot(c.unit, c.slot);
  EXPECT_FALSE(s);
  EXPECT_EQ(s.type, nullptr);
  EXPECT_EQ(s.qty, nullptr);
  EXPECT_EQ(slotType(c.unit, c.slot), 0);
  EXPECT_EQ(slotQty(c.unit, c.slot), 0);
  EXPECT_EQ(slotValue(c.unit, c.slot, Attr::Weight), 0.0);
}

// Units 0, kMaxUnits+1 and -1 fall outside the unit table; slots 0, 5 and -1 fall outside the
// range 1 to 4 even for a valid unit.
INSTANTIATE_TEST_SUITE_P(OutsideTheTables, NoTroopSlotTest,
                         ::testing::Values(NoSlotCase{0, 1}, NoSlotCase{kMaxUnits + 1, 1}, NoSlotCase{-1, 2},
                                           NoSlotCase{1, 0}, NoSlotCase{1, 5}, NoSlotCase{1, -1}));

class TypeAttrTest : public NewGameTest {};

// Types run from 1 to kMaxTypes inclusive; type numbers just outside that range read 0. Attribute
// 0 reads 0 although column 0 holds 77, and so does any attribute past kMaxTypeData.
TEST_F(TypeAttrTest, ReadsInsideTheTableAndZeroOutside) {
  game.TypeData[1][attrIndex(Attr::Weight)] = 4;
  game.TypeData[kMaxTypes][attrIndex(Attr::ParadropCap)] = 9;
  game.TypeData[1][0] = 77;  // column 0 names no attribute

  EXPECT_EQ(typeAttr(1, Attr::Weight), 4);
  EXPECT_EQ(typeAttr(kMaxTypes, Attr::ParadropCap), 9);
  EXPECT_EQ(typeAttr(kMaxTypes + 1, Attr::ParadropCap), 0);
  EXPECT_EQ(typeAttr(-1, Attr::Weight), 0);
  EXPECT_EQ(typeAttr(1, static_cast<Attr>(0)), 0);
  EXPECT_EQ(typeAttr(1, static_cast<Attr>(kMaxTypeData + 1)), 0);
}

// 100000 times 100000 is 1e10, beyond int32_t; slotValue returns a double, so the product comes
// back exact.
TEST_F(TypeAttrTest, SlotValueIsAttributeTimesQuantityWithoutOverflow) {
  const int32_t u = 1;
  game.UnitArtType[u] = 2;
  game.UnitArtQty[u] = 100000;
  game.TypeData[2][attrIndex(Attr::SoftAttack)] = 100000;
  EXPECT_EQ(slotValue(u, 3, Attr::SoftAttack), 1e10);
  EXPECT_EQ(slotValue(u, 1, Attr::SoftAttack), 0.0);
}

struct NameCase {
  Attr attribute;
  std::string_view name;
};

// Each Attr's column index maps to its editor name; column 0 and columns past kMaxTypeData give an
// empty string.
TEST(TypeAttrName, EachAttributeIsTheColumnTheEditorNames) {
  const NameCase cases[] = {
      {Attr::Weight, "Weight"},
      {Attr::CarryCap, "Carry Cap"},
      {Attr::MovementCap, "Movement Cap"},
      {Attr::SoftAttack, "Soft Attack"},
      {Attr::SoftDefense, "Soft Defense"},
      {Attr::HardAttack, "Hard Attack"},
      {Attr::HardDefense, "Hard Defense"},
      {Attr::ArtilleryAttack, "Artillery Attack"},
      {Attr::ArtilleryRange, "Artillery Range"},
      {Attr::ReconCap, "Recon Cap"},
      {Attr::SupplyNeed, "Supply Need"},
      {Attr::EngineerSkill, "Engineer Skill"},
      {Attr::Subskills, "Subskills"},
      {Attr::AntiAirCap, "Anti-Air Cap"},
      {Attr::HitPoints, "Hit Points"},
      {Attr::Frontsize, "Frontsize"},
      {Attr::StrategicBombing, "Strategic Bombing"},
      {Attr::Dogfight, "Dogfight"},
      {Attr::NavalInterdict, "Naval Interdict"},
      {Attr::ParadropCap, "Paradrop Cap"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(typeAttrName(attrIndex(c.attribute)), c.name) << c.name;
  EXPECT_EQ(typeAttrName(0), "");
  EXPECT_EQ(typeAttrName(kMaxTypeData + 1), "");
}

}  // namespace

/*
 * Checks the attribute rules that decide whether a type may hold a non-zero value for an
 * attribute. attributeRuleBroken(attribute, theater, class) returns 0 when the value may be
 * stored; otherwise it returns the number of the rule that refuses it, and attributeRuleMessage
 * turns that number into the text the editor shows. The first test walks a complete table of
 * expected verdicts for every valid theater, class and attribute. The other tests cover classes
 * outside 1..4, an unknown theater, attribute numbers outside 1..20, and the message texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "editor/type_attribute_rules.h"
#include "state/game_state.h"

namespace {

// The verdict for a non-zero value of each attribute 1..20 on each valid
// theater and class: 0 = stored, otherwise the rule whose message shows.
struct Verdicts {
  // The row's label, printed with any failure so the broken theater and class can be told apart.
  const char* type;
  int32_t theater;
  int32_t typeClass;
  // Attribute a's verdict is at rule[a - 1], because attributes are numbered from 1.
  std::array<int, kMaxTypeData> rule;
};

// clang-format off
constexpr Verdicts kTable[] = {
    //                           1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    {"land Inf", kLand,  1, {{   0, 3, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0,13, 0, 0, 0,14,14,14, 0}}},
    {"land Mob", kLand,  2, {{   0, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 1,13, 0, 0, 0,14,14,14, 0}}},
    {"land Art", kLand,  3, {{   0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,13, 0, 0, 0,14,14,14, 0}}},
    {"land Arm", kLand,  4, {{   0, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 1,13, 0, 0, 0,14,14,14, 0}}},
    {"sea War",  kNaval, 1, {{   0, 5, 0, 6, 6, 6, 6, 0, 0, 0, 0, 1,13, 0, 0, 0,14,14,14,18}}},
    {"sea Trn",  kNaval, 2, {{   0, 0, 0, 6, 6, 6, 6,11,12, 0, 0, 1,13, 0, 0, 0,14,14,14,18}}},
    {"sea Car",  kNaval, 3, {{   0, 0, 0, 6, 6, 6, 6, 0, 0, 0, 0, 1,13, 0, 0, 0,14,14,14,18}}},
    {"sea Sub",  kNaval, 4, {{   0, 5, 0, 6, 6, 6, 6, 0,12, 0, 0, 1, 0, 0, 0, 0,14,14,14,18}}},
    {"air Fig",  kAir,   1, {{   0, 4, 0, 0, 8, 0, 8,10,10, 0, 0, 1,13, 0, 0, 0,15, 0, 0,18}}},
    {"air Trn",  kAir,   2, {{   0, 0, 0, 7, 7, 7, 7,10,10, 0, 0, 1,13, 0, 0, 0,15,16,17,18}}},
    {"air Bom",  kAir,   3, {{   0, 4, 0, 0, 8, 0, 8,10,10, 0, 0, 1,13, 0, 0, 0, 0,16, 0,18}}},
    {"air n/a",  kAir,   4, {{   0, 4, 0, 0, 0, 0, 0,10,10, 0, 0, 1,13, 0, 0, 0,15,16, 0,18}}},
};
// clang-format on

TEST(AttributeRules, EveryTheaterClassAndAttributeGetsItsVerdict) {
  for (const Verdicts& row : kTable) {
    for (int a = 1; a <= kMaxTypeData; ++a) {
      // For example, "sea Trn" with attribute 8 expects rule 11, and "land Inf" with attribute 2
      // expects rule 3.
      EXPECT_EQ(attributeRuleBroken(a, row.theater, row.typeClass), row.rule[a - 1])
          << row.type << ", attribute " << a;
    }
  }
}

// For class 0, 5 or -1 in any theater, attribute 12 still gets rule 1 while every other attribute
// gets rule 2. Engineer skill's own rule is therefore met before the valid-class rule.
TEST(AttributeRules, AClassOutsideOneToFourRefusesEverythingButEngineerSkillFirst) {
  for (int32_t theater : {kLand, kNaval, kAir}) {
    for (int32_t cls : {0, 5, -1}) {
      for (int a = 1; a <= kMaxTypeData; ++a) {
        // 12 is engineer skill, whose rule 1 wins over the class rule.
        const int expected = a == 12 ? 1 : 2;
        EXPECT_EQ(attributeRuleBroken(a, theater, cls), expected) << theater << "/" << cls << ", attribute " << a;
      }
    }
  }
}

// Theater 7 is none of kLand, kNaval or kAir, so theater-specific verdicts fall away.
TEST(AttributeRules, ATheaterOutsideTheThreeMeetsOnlyTheRulesThatNameNone) {
  // Neither land, sea nor air: only "any" and "not this theater" rules apply.
  EXPECT_EQ(attributeRuleBroken(1, 7, 1), 0);
  // Class 1 in an unknown theater is not infantry, so engineer skill is still refused.
  EXPECT_EQ(attributeRuleBroken(12, 7, 1), 1);
  EXPECT_EQ(attributeRuleBroken(13, 7, 4), 13);
  EXPECT_EQ(attributeRuleBroken(17, 7, 3), 14);
  EXPECT_EQ(attributeRuleBroken(20, 7, 1), 18);
  // Attribute 2 is refused with rules 3, 4 or 5 in the three real theaters, but passes here
  // because each of those rules names a theater.
  EXPECT_EQ(attributeRuleBroken(2, 7, 1), 0);
}

// Attributes 0 and 21 lie outside 1..20 and get 0. Even class 0 passes with attribute 0, although
// class 0 refuses every attribute inside the range.
TEST(AttributeRules, NoAttributeNoRule) {
  EXPECT_EQ(attributeRuleBroken(0, kLand, 0), 0);
  EXPECT_EQ(attributeRuleBroken(21, kAir, 2), 0);
}

TEST(AttributeRules, EachRuleHasItsOwnMessage) {
  EXPECT_EQ(attributeRuleMessage(1), "Only infantry can have engineer skill.");
  EXPECT_EQ(attributeRuleMessage(2),
            "You can't assign any attributes untill you give a valid type 1-4 1=inf,war,fig 2=mob,car,trn "
            "3=art,car,bom 4=arm,sub,*");
  EXPECT_EQ(attributeRuleMessage(5),
            "Only naval ships allowed cargospace is the cargoship and the carrier (type=2 + 3)");
  EXPECT_EQ(attributeRuleMessage(8), "Fighters&Bombers cannot have softdef or harddef");
  EXPECT_EQ(attributeRuleMessage(12), "Subs may not have range in artillery, cargo ships no artillery at all.");
  EXPECT_EQ(attributeRuleMessage(18), "Only land theater types can have paradrop attribute.");
  // Rule 0 and numbers past the last rule both give empty text.
  EXPECT_EQ(attributeRuleMessage(0), "");
  EXPECT_EQ(attributeRuleMessage(19), "");
  // Every message goes into a set. If the set's size equals kAttributeRuleCount, no two rules
  // share a text.
  std::set<std::string> texts;
  for (int rule = 1; rule <= kAttributeRuleCount; ++rule) texts.insert(std::string(attributeRuleMessage(rule)));
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(kAttributeRuleCount));
}

}  // namespace

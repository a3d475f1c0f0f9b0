#pragma once
// Which of the twenty attributes a unit type may hold, by its theater and
// class. The Types window checks every non-zero value it stores against these
// rules, in order; values already stored are never checked again.

#include <cstdint>
#include <string_view>

inline constexpr int kAttributeRuleCount = 18;

// The first rule (1..18) that a non-zero value of the attribute breaks on a
// type of this theater and class, or 0 when the value may be stored. Any
// theater outside 0..2 and any class outside 1..4 is taken as it stands:
// rules that name no theater or class still apply to it.
int attributeRuleBroken(int attribute, int32_t theater, int32_t typeClass);

// The message of rule 1..18; empty for any other number.
std::string_view attributeRuleMessage(int rule);

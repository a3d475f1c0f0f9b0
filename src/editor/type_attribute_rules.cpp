/*
 * Encodes the Types window's attribute rules as bit masks and finds the first rule that a value
 * breaks. Each rule pairs a mask of attribute bits with a mask of refused type cells. A cell is
 * one theater kind crossed with one class kind. A check builds the single attribute bit and the
 * single cell bit, then scans kRules in order. attributeRuleBroken returns the rule's 1-based
 * number, and attributeRuleMessage turns that number back into its text, so both index kRules the
 * same way.
 */
#include "editor/type_attribute_rules.h"

#include <array>
#include <initializer_list>

#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

// The kinds of type a rule can speak of: a grid of theaters (land, sea, air
// and any other value) by classes (1..4 and any other value), one bit a cell.
constexpr int kOtherTheater = 3;
constexpr int kBadClass = 0;
constexpr int kClassKinds = 5;
using Types = std::uint32_t;

// Folds every theater except the three named ones into kOtherTheater, so an unknown theater still
// lands in one of the four rows of the grid.
constexpr int theaterKind(int32_t theater) {
  return theater == kLand || theater == kNaval || theater == kAir ? theater : kOtherTheater;
}
// Any class outside 1..4 goes to column 0, which is the column the valid-class rule refuses.
constexpr int classKind(int32_t typeClass) { return typeClass >= 1 && typeClass <= 4 ? typeClass : kBadClass; }

// Sets the cell of each listed theater paired with each listed class. With five class kinds a cell
// is theater times five plus class, so the four theater rows fill bits 0..19. For example,
// types({kLand}, {1}) sets bit kLand * 5 + 1.
constexpr Types types(std::initializer_list<int> theaters, std::initializer_list<int> classes) {
  Types cells = 0;
  for (int t : theaters)
    for (int c : classes) cells |= Types{1} << (t * kClassKinds + c);
  return cells;
}

constexpr std::initializer_list<int> kAnyTheater{kLand, kNaval, kAir, kOtherTheater};
constexpr std::initializer_list<int> kAnyClass{kBadClass, 1, 2, 3, 4};
// All twenty cells; a rule subtracts from this the few types that may hold an attribute.
constexpr Types kEveryType = types(kAnyTheater, kAnyClass);

using Attributes = std::uint32_t;

constexpr Attributes of(std::initializer_list<Attr> attributes) {
  Attributes bits = 0;
  for (Attr a : attributes) bits |= Attributes{1} << attrIndex(a);
  return bits;
}

// Bits 1..kMaxTypeData. Bit 0 is cleared because attributes are numbered from 1, and
// attributeRuleBroken shifts by the attribute number itself.
constexpr Attributes kEveryAttribute = ((Attributes{1} << (kMaxTypeData + 1)) - 1) & ~Attributes{1};
constexpr Attributes kCombatValues = of({Attr::SoftAttack, Attr::SoftDefense, Attr::HardAttack, Attr::HardDefense});
constexpr Attributes kArtillery = of({Attr::ArtilleryAttack, Attr::ArtilleryRange});
constexpr Attributes kAirOnly = of({Attr::StrategicBombing, Attr::Dogfight, Attr::NavalInterdict});

// One rule: a value of any attribute in attributes is refused on any type whose cell is in
// refused.
struct AttributeRule {
  Attributes attributes;  // the attributes it speaks of
  Types refused;          // the types that may not hold them
  std::string_view message;
};

// Order matters: the first rule that refuses a value gives the message. The
// engineer rule comes before the check for a valid class on purpose.
constexpr std::array<AttributeRule, kAttributeRuleCount> kRules{{
    {of({Attr::EngineerSkill}), kEveryType & ~types({kLand}, {1}), "Only infantry can have engineer skill."},
    {kEveryAttribute, types(kAnyTheater, {kBadClass}),
     "You can't assign any attributes untill you give a valid type 1-4 1=inf,war,fig 2=mob,car,trn "
     "3=art,car,bom 4=arm,sub,*"},
    {of({Attr::CarryCap}), types({kLand}, {kBadClass, 1, 3}), "Only mobile and armor may have carrycap."},
    {of({Attr::CarryCap}), types({kAir}, {kBadClass, 1, 3, 4}), "Only airtransports may have carrycap."},
    {of({Attr::CarryCap}), types({kNaval}, {kBadClass, 1, 4}),
     "Only naval ships allowed cargospace is the cargoship and the carrier (type=2 + 3)"},
    {kCombatValues, types({kNaval}, kAnyClass),
     "Naval unittype types don't use soft att, soft def, hard att, hard def."},
    {kCombatValues, types({kAir}, {2}), "Air transporters cannot have softatt,softdef,hardatt,harddef"},
    {of({Attr::SoftDefense, Attr::HardDefense}), types({kAir}, {1, 3}),
     "Fighters&Bombers cannot have softdef or harddef"},
    {kArtillery, types({kLand}, {kBadClass, 1, 2, 4}),
     "Only land type that can have artillery attack is type3: artillery"},
    {kArtillery, types({kAir}, kAnyClass), "Aircraft cant have artillery caps."},
    {of({Attr::ArtilleryAttack}), types({kNaval}, {2}), "Cargoships may not have artillery"},
    {of({Attr::ArtilleryRange}), types({kNaval}, {2, 4}),
     "Subs may not have range in artillery, cargo ships no artillery at all."},
    {of({Attr::Subskills}), kEveryType & ~types({kNaval}, {4}), "Only subs, theater=1, type=4 may have subskills"},
    {kAirOnly, types({kLand, kNaval, kOtherTheater}, kAnyClass), "This is only for air unittypes."},
    {of({Attr::StrategicBombing}), types({kAir}, {kBadClass, 1, 2, 4}),
     "Only bomber (theater=2,type=3) can have strategic bombing cap."},
    {of({Attr::Dogfight}), types({kAir}, {kBadClass, 2, 3, 4}), "Only fighter can have dogfight value"},
    {of({Attr::NavalInterdict}), types({kAir}, {2}), "Transport aircraft cannot have naval interdict value"},
    {of({Attr::ParadropCap}), types({kNaval, kAir, kOtherTheater}, kAnyClass),
     "Only land theater types can have paradrop attribute."},
}};

}  // namespace

// Tests the attribute's bit and the type's cell against each rule in turn. Example: soft defense
// on an air type of class 1. Rule 2 refuses only class 0, rules 3 to 5 cover carry capacity, rule
// 6 refuses naval types and rule 7 refuses only air class 2. Rule 8 is the first that refuses it,
// so 8 is returned.
int attributeRuleBroken(int attribute, int32_t theater, int32_t typeClass) {
  // An attribute number outside 1..kMaxTypeData matches no rule and is reported as storable.
  if (attribute < 1 || attribute > kMaxTypeData) return 0;
  const Attributes a = Attributes{1} << attribute;
  const Types cell = Types{1} << (theaterKind(theater) * kClassKinds + classKind(typeClass));
  // Rules are numbered from 1 so that 0 can mean that none was broken.
  for (int rule = 1; rule <= kAttributeRuleCount; ++rule) {
    const AttributeRule& r = kRules[rule - 1];
    if ((r.attributes & a) && (r.refused & cell)) return rule;
  }
  return 0;
}

// Takes the same 1-based number that attributeRuleBroken returns; 0 gives an empty message.
std::string_view attributeRuleMessage(int rule) {
  return rule >= 1 && rule <= kAttributeRuleCount ? kRules[rule - 1].message : std::string_view{};
}

#pragma once
// The New Unit window's fields and what its buttons do, apart from the
// widgets: the regime whose turn it is buys a new, empty unit in the selected
// hex for political points; in editing mode the hex's owner gets it free.

#include <array>
#include <cstdint>
#include <string>

// The kinds of unit on sale, in the order of the window's buttons.
enum class NewUnitKind { LandFormation, Fleet, AirWing, THQ, SHQ };
inline constexpr int kNewUnitKinds = 5;

// The political points a new unit of the kind costs (the rule parameters of
// new units).
int32_t newUnitPrice(NewUnitKind kind);

// Whether a unit of the kind may be made in hex (x, y): a fleet only in a town
// with a sea neighbour, an air wing only on plains or in a town; the others
// anywhere.
bool newUnitPlaceAllowed(NewUnitKind kind, int32_t x, int32_t y);

struct NewUnitButton {
  std::string caption;
  bool enabled = false;
};

class NewUnitRules {
public:
  // Fills the buttons for the selected hex; false when there is nothing to
  // show (editing a neutral hex).
  bool NewCommand();
  // Land formation, fleet, air wing and THQ: made by the shared creation
  // routines. The window then closes as CANCEL does.
  void Command1_Click();
  void Command5_Click();
  void Command6_Click();
  void Command2_Click();
  // The SHQ, named by the player. False when no record or SHQ slot was free:
  // the window then stays open.
  bool Command3_Click();
  // CANCEL, after the window has hidden: the selected hex and its panel are
  // drawn again.
  void Command4_Click();

  std::string Caption = "New Unit";
  std::string Label1 = "Create what kind of unit?";
  // Indexed by NewUnitKind.
  std::array<NewUnitButton, kNewUnitKinds> buttons{};

private:
  bool pressable(NewUnitKind kind) const;
};

// The one New Unit dialog of the program.
NewUnitRules& newUnitDialog();

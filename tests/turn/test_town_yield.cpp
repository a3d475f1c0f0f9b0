/*
 * Checks that a town's supply and political yields are its people divided by Ev::PopulationDivider
 * and by Ev::PopPerPoliticalPoint, that each yield is zero when its divider is zero, and that the
 * two dividers act on their own.
 */
#include <gtest/gtest.h>

#include "state/engine_vars.h"
#include "support/unit_fixtures.h"
#include "turn/town_yield.h"

namespace {

TEST(TownYield, PeopleOverTheDividersAndNothingWithoutOne) {
  resetUnitTestGame(10, 10);
  struct Case {
    int32_t divider;
    double people, supply, political;
  };
  // A negative divider keeps the sign of the quotient: 10 / -4 gives -2.5 for both yields.
  const Case cases[] = {{10, 1000, 100, 100}, {400, 1000, 2.5, 2.5}, {0, 1000, 0, 0}, {-4, 10, -2.5, -2.5}};
  for (const Case& c : cases) {
    setEngineVar(Ev::PopulationDivider, c.divider);
    setEngineVar(Ev::PopPerPoliticalPoint, c.divider);
    EXPECT_DOUBLE_EQ(townSupplyYield(c.people), c.supply) << c.divider;
    EXPECT_DOUBLE_EQ(townPoliticalYield(c.people), c.political) << c.divider;
  }
  // Each divider is its own.
  setEngineVar(Ev::PopulationDivider, 10);
  setEngineVar(Ev::PopPerPoliticalPoint, 0);
  EXPECT_DOUBLE_EQ(townSupplyYield(75), 7.5);
  EXPECT_DOUBLE_EQ(townPoliticalYield(75), 0);
}

}  // namespace

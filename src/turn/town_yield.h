#pragma once
// What a town's people bring in, before Int: the turn's supply and political
// points and the information panel's production line work from the same
// figures.

// Supply points of `people`: people / engine variable 201. A scenario may set
// the divider to 0; the town then yields nothing.
double townSupplyYield(double people);

// Political points of `people`: people / engine variable 231; nothing without
// a divider.
double townPoliticalYield(double people);

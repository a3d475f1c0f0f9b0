// One PNG that shows the whole set, for a person to look at.
#pragma once

#include "catalogue.h"

#include <QImage>

#include <vector>

namespace defset {

QImage contactSheet(const std::vector<Picture>& set);

}  // namespace defset

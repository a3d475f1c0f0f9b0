#pragma once
// Drives a waiting window from inside its own wait, as every window test
// does: onceShown acts on the window once it is on the screen.

#include "support/once_shown.h"

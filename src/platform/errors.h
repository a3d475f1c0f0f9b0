#pragma once

#include <stdexcept>

// A platform operation that failed: a missing or unreadable file, a cancelled
// file or colour dialog. Only the four commands that report "... canceled"
// catch it; everything else lets it pass.
class PlatformError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

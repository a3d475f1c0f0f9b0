#pragma once
// Regime passwords are kept only as salted, slow hashes (PBKDF2-HMAC-SHA256),
// written as one line of letters, digits and "$" so that the scenario file
// can hold them like any other text.

#include <string>
#include <string_view>

// A new hash with a fresh random salt.
std::string hashPassword(std::string_view password);

// True when `stored` has the form hashPassword writes.
bool isPasswordHash(std::string_view stored);

// Whether the typed text is the password behind `stored`. Files written
// before passwords were hashed hold the password itself; such a value is
// compared as it is.
bool checkPassword(std::string_view typed, std::string_view stored);

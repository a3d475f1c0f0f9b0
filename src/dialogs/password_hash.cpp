/*
 * Derives PBKDF2-HMAC-SHA256 keys through OpenSSL and stores them as text: the prefix, the
 * iteration count, the hex salt and the hex key, joined by "$". hashPassword writes that form with
 * a fresh random salt; parse reads it back, and checkPassword derives the key again from the typed
 * text with the stored salt and count. A stored value that does not parse is taken as the password
 * itself.
 */
#include "dialogs/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view kPrefix = "pbkdf2-sha256$";
constexpr int kIterations = 100000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

// Two lowercase hex digits per byte, high half first: the byte 0xA7 gives "a7".
std::string toHex(const unsigned char* bytes, size_t n) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s.push_back(digits[bytes[i] >> 4]);
    s.push_back(digits[bytes[i] & 15]);
  }
  return s;
}

// An odd length, or any pair that is not two hex digits, fails the whole string.
bool fromHex(std::string_view hex, std::vector<unsigned char>& out) {
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [p, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (ec != std::errc() || p != hex.data() + i + 2) return false;
    out.push_back(static_cast<unsigned char>(value));
  }
  return true;
}

std::array<unsigned char, kHashBytes> derive(std::string_view password, const unsigned char* salt, size_t saltLen,
                                             int iterations) {
  std::array<unsigned char, kHashBytes> key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(saltLen),
                        iterations, EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1)
    throw std::runtime_error("Password hashing failed");
  return key;
}

struct ParsedHash {
  int iterations = 0;
  std::vector<unsigned char> salt;
  std::vector<unsigned char> hash;
};

// A value of the form "pbkdf2-sha256$100000$" + salt hex + "$" + key hex splits at the two "$"
// after the prefix; the salt may be any nonempty even-length hex, but the key must decode to
// exactly kHashBytes bytes.
bool parse(std::string_view stored, ParsedHash& out) {
  if (stored.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view rest = stored.substr(kPrefix.size());
  const size_t a = rest.find('$');
  if (a == std::string_view::npos) return false;
  const size_t b = rest.find('$', a + 1);
  if (b == std::string_view::npos) return false;
  const std::string_view iter = rest.substr(0, a);
  const auto [p, ec] = std::from_chars(iter.data(), iter.data() + iter.size(), out.iterations);
  // A bound on the work factor keeps a crafted file from stalling the game.
  if (ec != std::errc() || p != iter.data() + iter.size() || out.iterations < 1 || out.iterations > 10'000'000)
    return false;
  return fromHex(rest.substr(a + 1, b - a - 1), out.salt) && !out.salt.empty() &&
         fromHex(rest.substr(b + 1), out.hash) && out.hash.size() == kHashBytes;
}

}  // namespace

std::string hashPassword(std::string_view password) {
  std::array<unsigned char, kSaltBytes> salt{};
  // When no random bytes can be had this throws instead of returning a hash.
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("No random salt");
  const auto key = derive(password, salt.data(), salt.size(), kIterations);
  return std::string(kPrefix) + std::to_string(kIterations) + "$" + toHex(salt.data(), salt.size()) + "$" +
         toHex(key.data(), key.size());
}

bool isPasswordHash(std::string_view stored) {
  ParsedHash parsed;
  return parse(stored, parsed);
}

bool checkPassword(std::string_view typed, std::string_view stored) {
  ParsedHash parsed;
  // Text that does not parse as a hash is compared directly with what was typed.
  if (!parse(stored, parsed)) return typed == stored;
  const auto key = derive(typed, parsed.salt.data(), parsed.salt.size(), parsed.iterations);
  // CRYPTO_memcmp takes the same time wherever the bytes differ; parse has already checked that
  // the stored key is kHashBytes long.
  return CRYPTO_memcmp(key.data(), parsed.hash.data(), kHashBytes) == 0;
}

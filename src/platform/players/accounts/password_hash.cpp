#include "platform/players/accounts/password_hash.hpp"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace terravox {
namespace {

/// A login runs on the game's thread, so these are the lightest costs that are commonly advised for Argon2id.
constexpr unsigned long long hash_passes = 2;
constexpr std::size_t hash_memory_bytes = std::size_t{19} << 20;

void start_library() {
  if (sodium_init() < 0) throw std::runtime_error("Cannot start the password library");
}

/// With the name in it, a hash is of no use for another account.
std::string secret_of(std::string_view name, std::string_view password) {
  return std::string(name).append(":").append(password);
}

}  // namespace

std::string password_hash_for(std::string_view name, std::string_view password) {
  if (password.empty()) return {};

  start_library();
  const std::string secret = secret_of(name, password);
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
  if (crypto_pwhash_argon2id_str(hash.data(), secret.data(), secret.size(), hash_passes, hash_memory_bytes) != 0) {
    throw std::runtime_error("Not enough memory to hash a password");
  }
  return hash.data();
}

bool password_matches(std::string_view hash, std::string_view name, std::string_view password) {
  if (hash.empty()) return password.empty();

  start_library();
  const std::string secret = secret_of(name, password);
  // The library declares a buffer of its full size, whatever the length of the text in it.
  std::array<char, crypto_pwhash_argon2id_STRBYTES> stored{};
  hash.copy(stored.data(), stored.size() - 1);
  return crypto_pwhash_argon2id_str_verify(stored.data(), secret.data(), secret.size()) == 0;
}

}  // namespace terravox

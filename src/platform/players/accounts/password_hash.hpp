#pragma once

#include <string>
#include <string_view>

namespace terravox {

/// A salted Argon2id hash that holds no ":" or line break. The empty password gives the empty text.
std::string password_hash_for(std::string_view name, std::string_view password);

bool password_matches(std::string_view hash, std::string_view name, std::string_view password);

}  // namespace terravox

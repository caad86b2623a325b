#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "builtin/game/accounts/auth_handler.hpp"

namespace terravox {

/// The world file with a line "name:hash:privilege,privilege:last login" for each account.
inline constexpr std::string_view auth_file_name = "auth.txt";

/// Whether a line with this name reads back as the same account.
bool fits_auth_file(std::string_view name);

/// The name and its account. Nothing for a line without a name or with fewer than three fields.
std::optional<std::pair<std::string, Account>> parse_auth_line(std::string_view line);

/// With its line feed.
std::string format_auth_line(std::string_view name, const Account& account);

}  // namespace terravox

/*
 * Turns one line of the account file into a name with its `Account` and back, without escaping
 * anything, so a new name has to pass `fits_auth_file` before it is stored.
 */
#include "builtin/game/accounts/auth_file.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr char field_separator = ':';

enum Field : std::size_t { name_field, hash_field, privileges_field, last_login_field };

/// A number too large to be a date counts as none.
std::optional<std::int64_t> parse_login_time(std::string_view text) {
  // Keeps the cast below within what 64 bits hold; a double such as 1e300 would overflow it.
  constexpr double max_seconds = 1e15;
  const std::optional<double> seconds = parse_number(text);
  if (!seconds || std::abs(*seconds) > max_seconds) return std::nullopt;
  return static_cast<std::int64_t>(*seconds);
}

}  // namespace

bool fits_auth_file(std::string_view name) {
  // The letter is unsigned, so the bytes of UTF-8 text from 0x80 up do not compare as less than a
  // space.
  const auto breaks_line = [](unsigned char letter) {
    return letter == field_separator || letter < ' ' || letter == 0x7F;
  };
  return !name.empty() && std::ranges::none_of(name, breaks_line);
}

std::optional<std::pair<std::string, Account>> parse_auth_line(std::string_view line) {
  // Empty fields are kept because an account may have no privileges: "anna:hash::" still splits
  // into four.
  const auto fields = split_text(line, field_separator, EmptyFields::keep);
  if (fields.size() <= privileges_field || fields[name_field].empty()) return std::nullopt;

  Account account{std::string(fields[hash_field]), parse_privilege_set(fields[privileges_field])};
  if (fields.size() > last_login_field) account.account_last_login = parse_login_time(fields[last_login_field]);
  return std::pair{std::string(fields[name_field]), std::move(account)};
}

std::string format_auth_line(std::string_view name, const Account& account) {
  const std::string last_login = account.account_last_login ? std::to_string(*account.account_last_login) : "";
  return fmt::format("{}:{}:{}:{}\n", name, account.account_hash, format_privilege_set(account.account_privileges),
                     last_login);
}

}  // namespace terravox

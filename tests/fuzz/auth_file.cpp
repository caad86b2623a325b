// The reader of the accounts file, line by line as the game reads it, with its writer.

#include "builtin/game/accounts/auth_file.hpp"

#include <cstdlib>

#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  for (const std::string_view line : split_text(fuzz_text(data, size), '\n')) {
    const auto account = parse_auth_line(line);
    if (!account) continue;

    // The line that is written for what was read reads back as the same account.
    std::string written = format_auth_line(account->first, account->second);
    if (!written.ends_with('\n')) std::abort();
    written.pop_back();
    const auto again = parse_auth_line(written);
    if (!again || again->first != account->first) std::abort();
    if (again->second.account_hash != account->second.account_hash) std::abort();
    if (again->second.account_privileges != account->second.account_privileges) std::abort();
    if (again->second.account_last_login != account->second.account_last_login) std::abort();
  }
  return 0;
}

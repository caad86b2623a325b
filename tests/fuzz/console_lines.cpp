// The console's lines, as a script on a new world in memory each time, so that every input that fails is a script
// that the program replays: `terravox --seed 1 --set mg_name=flat --script FILE`.

#include <sstream>

#include "console/console.hpp"
#include "mods/load_order.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// A script may ask for days of play, which proves nothing but takes as long.
constexpr double longest_wait = 10;

bool waits_long(std::string_view script) {
  constexpr std::string_view wait_verb = "wait";
  for (std::string_view line : split_text(script, '\n')) {
    line = trim_text(line);
    if (line.starts_with(wait_verb) && parse_number(line.substr(wait_verb.size())).value_or(0) > longest_wait) {
      return true;
    }
  }
  return false;
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view script = fuzz_text(data, size);
  if (waits_long(script)) return 0;

  const ConsoleOptions options{
      .data_folder = fuzz_data_folder(),
      .seed = 1,
      .settings = {{"mg_name", "flat"}},
  };
  std::istringstream input{std::string(script)};
  std::ostringstream answers;
  std::ostringstream errors;
  run_console(options, load_all_mods, {input, answers, errors});
  return 0;
}

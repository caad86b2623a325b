// The system's setting of large pages, as the page pool reads it to learn whether its advice would be taken.

#include "support/memory/large_page_setting.hpp"

#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view setting = fuzz_text(data, size);
  const bool is_taken = takes_large_page_advice(setting);

  // Only a mode that uses large pages, in brackets, takes the advice; and the line's end changes nothing.
  const bool names_such_mode =
      setting.find("[always]") != std::string_view::npos || setting.find("[madvise]") != std::string_view::npos;
  if (is_taken && !names_such_mode) std::abort();
  if (takes_large_page_advice(std::string(setting) + "\n") != is_taken) std::abort();
  return 0;
}

// The text that a sign keeps, as it is turned into rows and into the picture on its board.

#include <algorithm>
#include <cstdlib>

#include "mods/building/signs/sign_texture.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::size_t max_rows = 5;
constexpr std::size_t row_bytes = 20;
constexpr std::size_t max_text_bytes = 256;

void check_rows(std::string_view text) {
  const std::vector<std::string> rows = wrap_sign_text(text);
  if (rows.size() > max_rows) std::abort();
  if (std::ranges::any_of(rows, [](const std::string& row) { return row.size() > row_bytes; })) std::abort();
}

void check_texture(std::string_view text) {
  const std::string texture = build_sign_texture(text);
  if (text.empty() != (texture == "blank.png")) std::abort();
  if (!text.empty() && !texture.starts_with("[combine:320x100")) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = cut_at_character(fuzz_text(data, size), max_text_bytes);
  check_rows(text);
  check_texture(text);
  return 0;
}

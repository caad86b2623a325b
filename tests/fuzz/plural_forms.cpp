// The compiler of the "Plural-Forms" rules in catalog headers, and the rules that it makes.

#include <cmath>

#include "builtin/tongulib/catalog_error.hpp"
#include "builtin/tongulib/plural_rule.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr double counts[] = {0, 1, 2, 3, 5, 11, 12, 21, 101, 111, 1e9, -1, -7, 0.5, 1e300, -1e300, INFINITY, NAN};

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  try {
    const PluralRule rule = compile_plural_forms(fuzz_text(data, size));
    for (const double count : counts) rule(count);
  } catch (const CatalogError&) {
  }
  return 0;
}

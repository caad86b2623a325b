// The readers of translation catalogs, ".po" files with their plural rules and ".tr" string tables, and the filling
// of placeholders in the texts that they give.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "builtin/tongulib/string_table.hpp"
#include "builtin/tongulib/translation_catalog.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/server/log.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr double counts[] = {0, 1, 2, 5, 11, 21, 101, -1, 0.5, 1e300, INFINITY, NAN};

void fill(std::string_view text) {
  const std::array<TextArgument, 3> arguments{"text", 2, true};
  fill_placeholders(text, arguments);
}

void use(const TranslationCatalog& catalog) {
  for (const double count : counts) catalog.plural_index(count);
  for (const auto& [source, forms] : catalog.entries) {
    for (const auto& [index, form] : *forms) fill(form);
  }
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  Log log({});

  const std::vector<std::string> languages{"xx"};
  const std::filesystem::path catalog = fuzz_file("xx.po", text);
  for (const TranslationCatalog& loaded : load_catalogs(catalog.parent_path(), languages, log)) use(loaded);

  if (const std::optional<StringTable> table = load_strings(fuzz_file("xx.tr", text), log)) {
    for (const auto& [source, translation] : *table) fill(translation);
  }
  return 0;
}

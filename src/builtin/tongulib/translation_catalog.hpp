#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "builtin/tongulib/plural_rule.hpp"
#include "builtin/tongulib/po_parser.hpp"

namespace terravox {

class Log;

/// One ".po" file: a mod's texts in one language.
struct TranslationCatalog {
  CatalogEntries entries;
  PluralRule plural_index;
};

/// The folder's catalogs for these languages, in their order. A missing one is skipped in silence, and one that cannot
/// be used with a warning.
std::vector<TranslationCatalog> load_catalogs(const std::filesystem::path& locale_folder,
                                              std::span<const std::string> languages, Log& log);

}  // namespace terravox

/*
 * Loads the translation catalogs of a mod, one ".po" file for each language. `load_catalog` reads
 * a file, parses its entries, takes the headers from them and compiles the plural rule that the
 * headers name. Every step reports failure as a `CatalogError`, which `load_catalog` turns into a
 * warning, so one bad file does not keep the other languages from loading.
 */
#include "builtin/tongulib/translation_catalog.hpp"

#include "builtin/tongulib/catalog_error.hpp"
#include "platform/server/log.hpp"
#include "support/files.hpp"

namespace terravox {
namespace {

// Used when the headers name no rule: a count of 1 takes form 0 and a count of 5 takes form 1.
constexpr std::string_view default_plural_forms = "nplurals=2; plural=n != 1";

CatalogEntries read_entries(const FileContents& file) {
  if (file.error) throw CatalogError("failed to read catalog: " + file.error.message());
  try {
    return parse_po(file.bytes);
  } catch (const CatalogError& error) {
    // The inner message is wrapped, so that the warning tells which step failed as well as why.
    throw CatalogError(fmt::format("failed to parse catalog: {}", error.what()));
  }
}

/// The header is the translation of the empty text.
NameMap<std::string> read_headers(const CatalogEntries& entries) {
  const auto* forms = find_entry(entries, "");
  const std::string* header_text = forms ? find_entry(**forms, 0) : nullptr;
  if (!header_text) throw CatalogError("catalog has no headers");
  return parse_headers(*header_text);
}

PluralRule read_plural_rule(const NameMap<std::string>& headers) {
  const std::string* plural_forms = find_entry(headers, "Plural-Forms");
  try {
    return compile_plural_forms(plural_forms ? *plural_forms : default_plural_forms);
  } catch (const CatalogError& error) {
    throw CatalogError(fmt::format("failed to compile plural forms: {}", error.what()));
  }
}

std::optional<TranslationCatalog> load_catalog(const std::filesystem::path& path, Log& log) {
  // Most languages have no catalog, but one that is there and cannot be read is worth a word.
  const FileContents file = read_file(path);
  if (file.error == std::errc::no_such_file_or_directory) return std::nullopt;

  try {
    // The rule is made from the entries' own header, so the entries may be moved into the catalog
    // only after that.
    CatalogEntries entries = read_entries(file);
    PluralRule rule = read_plural_rule(read_headers(entries));
    return TranslationCatalog{std::move(entries), std::move(rule)};
  } catch (const CatalogError& error) {
    log.warning("[tongulib] {}: {}", path.string(), error.what());
    return std::nullopt;
  }
}

}  // namespace

std::vector<TranslationCatalog> load_catalogs(const std::filesystem::path& locale_folder,
                                              std::span<const std::string> languages, Log& log) {
  std::vector<TranslationCatalog> catalogs;
  for (const std::string& language : languages) {
    // A language without a usable catalog leaves no gap: for "de" and "fr" with no "de.po", the
    // French catalog is at index 0.
    if (auto catalog = load_catalog(locale_folder / (language + ".po"), log)) catalogs.push_back(std::move(*catalog));
  }
  return catalogs;
}

}  // namespace terravox

/*
 * Builds translators for each mod from its locale folder and keeps them by mod name. A single text
 * is looked up in the catalogs, then in the merged string table, and otherwise stands for itself;
 * placeholders are filled last. The translators refer to tables held by Tongulib instead of
 * copying them, so a stored table must neither move nor be erased while a translator is in use.
 */
#include "builtin/tongulib/tongulib.hpp"

#include <cmath>
#include <memory>

#include "builtin/tongulib/languages.hpp"
#include "builtin/tongulib/translation_catalog.hpp"
#include "platform/server/log.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/files.hpp"

namespace terravox {
namespace {

using Arguments = std::span<const TextArgument>;

/// An empty translation counts as none.
std::string_view translate_by_table(const StringTable& table, std::string_view text) {
  // The result is a view into the table or the given text, so it must be used while both exist.
  const std::string* translation = find_entry(table, text);
  return translation && !translation->empty() ? *translation : text;
}

/// One mod's translations. Only the first catalog that has an entry for a text is asked, even if the form is empty.
struct ModTexts {
  std::vector<TranslationCatalog> catalogs;
  // Refers to a table that Tongulib keeps, which must outlive this object.
  const StringTable& strings;

  std::string_view translate(std::string_view text) const {
    const TranslationCatalog* catalog = catalog_with(text);
    return catalog ? form_of(*catalog, text, 0) : translate_by_table(strings, text);
  }

  std::string_view translate(std::string_view singular, std::string_view plural, double count) const {
    if (const TranslationCatalog* catalog = catalog_with(singular)) {
      return form_of(*catalog, singular, catalog->plural_index(count));
    }
    // Without a catalog the string tables are not asked: a count of 1 gives the singular, and 0 or
    // 2 the plural.
    return count == 1 ? singular : plural;
  }

  const TranslationCatalog* catalog_with(std::string_view text) const {
    // A catalog keeps its header as the translation of the empty text, and that is nothing to show.
    if (text.empty()) return nullptr;

    for (const TranslationCatalog& catalog : catalogs) {
      if (catalog.entries.contains(text)) return &catalog;
    }
    return nullptr;
  }

  // The catalog must have an entry for the text, since the lookup is dereferenced unchecked;
  // callers get the catalog from catalog_with. A missing or empty form falls back to the string
  // table.
  std::string_view form_of(const TranslationCatalog& catalog, std::string_view text, std::optional<int> index) const {
    const TranslatedForms& forms = **find_entry(catalog.entries, text);
    const std::string* form = index ? find_entry(forms, *index) : nullptr;
    return form && !form->empty() ? *form : translate_by_table(strings, text);
  }
};

// Both closures share ownership of the texts, so the catalogs live as long as either translator or
// a copy of it.
GettextPair make_translators(const std::shared_ptr<const ModTexts>& texts) {
  return {
      .gettext = Translator([texts](std::string_view text, Arguments arguments) {
        return fill_placeholders(texts->translate(text), arguments);
      }),
      .ngettext = PluralTranslator(
          [texts](std::string_view singular, std::string_view plural, double count, Arguments arguments) {
            // The count is rounded down before a form is chosen, so 1.5 is treated as 1.
            return fill_placeholders(texts->translate(singular, plural, std::floor(count)), arguments);
          }),
  };
}

Translator make_table_translator(const StringTable& table) {
  // The table is captured by reference and must outlive the translator.
  return Translator([&table](std::string_view text, Arguments arguments) {
    const std::string_view translation = translate_by_table(table, text);
    // Without arguments the text skips fill_placeholders, so placeholders stay as written.
    return arguments.empty() ? std::string(translation) : fill_placeholders(translation, arguments);
  });
}

StringTable read_string_tables(const std::filesystem::path& locale_folder, std::string_view mod,
                               std::string_view language, Log& log) {
  StringTable merged;
  for (const std::string& locale : string_table_locales(language)) {
    std::optional<StringTable> table = load_strings(locale_folder / fmt::format("{}.{}.tr", mod, locale), log);
    // The shared file of a locale, such as "de.txt", is tried just when the mod's own ".tr" file
    // could not be loaded.
    if (!table) table = load_strings(locale_folder / (locale + ".txt"), log);
    // Merging keeps entries that are already there. As the most exact locale comes first, a text
    // found for both "de_DE" and "de" keeps its "de_DE" translation.
    if (table) merged.merge(*table);
  }
  return merged;
}

/// Most mods have none, and one look spares trying every file name that it could hold.
bool has_locale_folder(const std::filesystem::path& mod_folder) {
  return !is_missing(mod_folder / "locale");
}

}  // namespace

// Making the title translator already uses the roster, the log, the languages and the maps.
// Members are initialized in the order of their declaration, so titles_ must stay declared after
// all of them.
Tongulib::Tongulib(Game& game)
    : mods_(game.mods),
      log_(game.log),
      string_table_language_(string_table_language(game.settings, game.environment)),
      detected_languages_(detect_languages(game.settings, game.environment)),
      titles_(&translator_for("locales")) {}

const GettextPair& Tongulib::make_gettext_pair(std::optional<std::string_view> mod) {
  const std::string_view name = mod.value_or(mods_.origin_mod());
  if (const GettextPair* pair = find_entry(pairs_, name)) return *pair;

  std::vector<TranslationCatalog> catalogs;
  // A mod without a known folder gets no catalogs, but its pair is still made and kept.
  if (const auto folder = mods_.mod_folder(name); folder && has_locale_folder(*folder)) {
    catalogs = load_catalogs(*folder / "locale", detected_languages_, log_);
  } else if (folder) {
    // Without a locale folder there are no string tables either: noting so spares `get_strings` a second look.
    strings_.try_emplace(std::string(name));
  }
  // The table is asked for without a language, so if this is the first request for the mod, the
  // default language stays in force for it.
  const auto texts = std::make_shared<const ModTexts>(ModTexts{std::move(catalogs), get_strings(name)});
  return pairs_.emplace(name, make_translators(texts)).first->second;
}

const StringTable& Tongulib::get_strings(std::optional<std::string_view> mod,
                                         std::optional<std::string_view> language) {
  const std::string_view name = mod.value_or(mods_.origin_mod());
  if (const StringTable* table = find_entry(strings_, name)) return *table;

  const auto folder = mods_.mod_folder(name);
  // Nothing is stored in this case, so a later call looks for the folder again.
  if (!folder) return no_strings_;

  StringTable table;
  if (has_locale_folder(*folder)) {
    table = read_string_tables(*folder / "locale", name, language.value_or(string_table_language_), log_);
  }
  // An empty table is stored too, so a mod without translations is not searched twice.
  return strings_.emplace(name, std::move(table)).first->second;
}

const Translator& Tongulib::Getter(std::optional<std::string_view> mod, CallSite caller) {
  // This is logged at each call, even when the translator already exists.
  log_.write_log(
      LogLevel::deprecated,
      fmt::format("tongulib.Getter is deprecated. Please use tongulib.make_gettext_pair instead. (called from {}:{})",
                  caller.file_name, caller.line));

  const std::string name(mod.value_or(mods_.origin_mod()));
  // A translator is built each time, but try_emplace keeps the first one for the mod, so
  // references given out earlier still lead to it.
  return getters_.try_emplace(name, make_table_translator(get_strings(name))).first->second;
}

}  // namespace terravox

/*
 * Works out which languages to ask for from the setting "language" and the environment. Catalogs
 * get a list with fallbacks that ends in "en", while string tables get a single language, which
 * string_table_locales then widens to its locales.
 */
#include "builtin/tongulib/languages.hpp"

#include "platform/server/environment.hpp"
#include "platform/server/settings.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view source_language = "en";

/// "de_DE.UTF-8" adds itself, "de_DE" and "de".
void add_with_shorter_forms(std::vector<std::string>& languages, std::string_view code) {
  languages.emplace_back(code);
  // The full stop comes first because the code is cut in place: "de_DE.UTF-8" becomes "de_DE" and
  // then "de". In the other order "de_DE" would be lost.
  for (const char separator : {'.', '_'}) {
    const std::size_t end = code.find(separator);
    if (end == std::string_view::npos) continue;

    code = code.substr(0, end);
    languages.emplace_back(code);
  }
}

}  // namespace

std::vector<std::string> detect_languages(const Settings& settings, const Environment& environment) {
  std::vector<std::string> languages;
  const std::string chosen = settings.setting_text("language").value_or("");
  if (!chosen.empty()) add_with_shorter_forms(languages, chosen);

  if (const auto preferred = environment.variable("LANGUAGE")) {
    // These codes are added as they stand, so "de_DE:fr" does not bring in "de".
    for (const std::string_view code : split_text(*preferred, ':', EmptyFields::keep)) languages.emplace_back(code);
  }
  if (const auto system = environment.variable("LANG")) add_with_shorter_forms(languages, *system);

  languages.emplace_back(source_language);
  return languages;
}

std::string string_table_language(const Settings& settings, const Environment& environment) {
  std::string language = settings.setting_text("language").value_or("");
  // An empty setting counts as unset, and so does an empty LANG.
  if (language.empty()) language = environment.variable("LANG").value_or("");
  if (language.empty()) language = source_language;
  return language;
}

std::vector<std::string> string_table_locales(std::string_view language) {
  constexpr std::size_t language_length = 2;
  constexpr std::size_t length_with_country = 5;

  std::vector<std::string> locales;
  // "de_DE.UTF-8" gives "de_DE", "de" and "en", and "en_US" gives "en_US" and "en". A code without
  // "_" at index 2, such as "fil_PH", is used whole.
  if (language.size() >= length_with_country && language[language_length] == '_') {
    locales.emplace_back(language.substr(0, length_with_country));
    language = language.substr(0, language_length);
  }
  locales.emplace_back(language);
  if (language != source_language) locales.emplace_back(source_language);
  return locales;
}

}  // namespace terravox

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/tongulib/string_table.hpp"
#include "builtin/tongulib/translator.hpp"
#include "support/call_site.hpp"

namespace terravox {

/// A mod's two translators.
struct GettextPair {
  Translator gettext;
  PluralTranslator ngettext;
};

/// Translations from the mods' locale folders: ".po" catalogs, then string tables, then the text itself.
/// A mod's files are read once, and what is given out stays valid as long as the game. Where a mod's name may be left
/// out, it is that of the loading mod.
class Tongulib {
 public:
  explicit Tongulib(Game& game);

  /// The translator that a mod uses for its own texts; the domain is the name of the mod that has the catalogs.
  const Translator& translator_for(std::string_view domain) { return make_gettext_pair(domain).gettext; }

  /// The translator of item titles and of the base world's labels.
  const Translator& Sl() const { return *titles_; }

  const GettextPair& make_gettext_pair(std::optional<std::string_view> mod = {});

  /// The mod's string tables merged. The language of the first call for a mod stays in force.
  const StringTable& get_strings(std::optional<std::string_view> mod = {},
                                 std::optional<std::string_view> language = {});

  const std::vector<std::string>& get_detected_languages() const { return detected_languages_; }

  /// For older mods: it knows only the string tables, and fills placeholders only when it is given arguments.
  const Translator& Getter(std::optional<std::string_view> mod = {}, CallSite caller = CallSite::here());

 private:
  ModRoster& mods_;
  Log& log_;
  std::string string_table_language_;
  std::vector<std::string> detected_languages_;

  const StringTable no_strings_;
  NameMap<StringTable> strings_;
  NameMap<Translator> getters_;
  NameMap<GettextPair> pairs_;
  const Translator* titles_;
};

}  // namespace terravox

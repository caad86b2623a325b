#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// Translations from the mods' locale folders: ".po" catalogs, then string tables, then the text itself.
class Tongulib {
 public:
  explicit Tongulib(Game& game);
  ~Tongulib();

  /// The translator that a mod uses for its own texts; the domain is the name of the mod that has the catalogs.
  const Translator& translator_for(std::string_view domain);

  /// The translator of item titles and of the base world's labels.
  const Translator& Sl() const;
};

}  // namespace terravox

#pragma once

#include <array>
#include <string>

#include "builtin/game.hpp"

namespace terravox {

/// A colour of dye. The three forms are in the server's language.
struct DyeEntry {
  /// As in the item "dye:<key>" and the group "color_<key>".
  std::string key;
  /// The colour word.
  std::string form1;
  /// Grammatical variants of it, for languages in which it agrees with the noun that follows.
  std::string form2;
  std::string form3;
};

/// The dyes and their recipes.
class Dye {
 public:
  static constexpr std::size_t color_count = 15;

  explicit Dye(Game& game);

  /// In the order of their keys, from "black" to "yellow", which readers may rely on.
  const std::array<DyeEntry, color_count> dyes;
};

}  // namespace terravox

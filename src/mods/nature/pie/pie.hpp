#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

class Bucket;

/// Pies that stand on the ground and are eaten a slice at a punch: the cake and the pumpkin pie.
class Pie {
 public:
  /// The cake is made with milk, so the buckets load first.
  Pie(Game& game, const Bucket& bucket);
  Pie(const Pie&) = delete;
  Pie& operator=(const Pie&) = delete;

  /// Registers "pie:<name>_0", the whole pie, to "pie:<name>_3", of which one slice is left. The name holds no "_".
  /// No recipe.
  void register_pie(std::string_view name, std::string_view description);

 private:
  Game& game_;
  const Translator& translate_;
};

}  // namespace terravox

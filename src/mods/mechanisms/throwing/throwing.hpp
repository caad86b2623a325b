#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

inline constexpr char throwing_bow[] = "throwing:bow";
inline constexpr char throwing_loaded_bow[] = "throwing:bow_arrow";
inline constexpr char throwing_arrow[] = "throwing:arrow";

/// A bow used in two clicks: the first loads an arrow from the player's inventory, the second shoots it. The arrow
/// strikes what it hits and falls to the ground there, to be picked up again.
class Throwing {
 public:
  explicit Throwing(Game& game);
  Throwing(const Throwing&) = delete;
  Throwing& operator=(const Throwing&) = delete;

  /// True when an arrow is on its way.
  bool throwing_shoot_arrow(PlayerHandle player) const;

 private:
  PileResult load_bow(ItemPile& pile, PlayerHandle user) const;
  PileResult shoot_bow(ItemPile& pile, PlayerHandle user) const;
  void replace_keeping_wear(ItemPile& pile, const char* bow) const;

  Game& game_;
  const Translator& translate_;
  /// Both read at load. The bow follows the creative setting alone, never a player's own creative right.
  bool is_creative_;
  bool is_single_player_;
};

}  // namespace terravox

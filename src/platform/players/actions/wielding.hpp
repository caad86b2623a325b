#pragma once

#include <string_view>

#include "platform/items/definitions/item_type_def.hpp"
#include "platform/players/outcome.hpp"

namespace terravox {

/// What a player held when an action began. Handlers may select another slot or rewrite this one meanwhile.
class Wielded {
 public:
  explicit Wielded(const OnlinePlayer& player);

  const ItemPile& pile() const { return pile_; }
  /// The hand's for an empty pile.
  const ItemTypeDef& definition() const { return definition_; }
  /// Whether the slot still holds the same pile.
  bool is_untouched() const;

  /// Runs a handler of that mod on a copy of the pile, and puts the pile that it gives into the slot.
  /// False when it gives none.
  bool hand_to(ModName mod, FunctionRef<PileResult(ItemPile&)> handler) const;
  void replace_with(ItemPile pile) const;

 private:
  const OnlinePlayer& player_;
  int slot_;
  ItemPile pile_;
  const ItemTypeDef& definition_;
};

Outcome select_hotbar_slot(OnlinePlayer& player, int index);

/// Selects the first pile of the item. One outside the hotbar changes places with a free slot, or the wielded one.
Outcome wield_first_pile_of(OnlinePlayer& player, std::string_view item_name);

}  // namespace terravox

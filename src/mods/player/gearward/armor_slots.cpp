#include "mods/player/gearward/armor_slots.hpp"

#include "platform/items/item_type_def.hpp"

namespace terravox {

bool is_armor_for(const ItemPile& pile, std::string_view element_group) {
  const ItemTypeDef* item = pile.pile_definition();
  return item && item->item_kind == ItemKind::tool && item->group_ratings.has(element_group);
}

}  // namespace terravox

/*
 * Decides which creative tabs list an item, going by its name, groups, kind and render style. The
 * tests are independent of each other, so tabs can overlap, except that misc is defined by what
 * the other tabs refuse. A new tab or a wider test therefore also changes what ends up on misc.
 */
#include "mods/player/inventory/creative/creative_filters.hpp"

#include <algorithm>

#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/definitions/cube_styles.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

using Texts = std::initializer_list<std::string_view>;

bool name_contains(const ItemType& type, Texts parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return text_contains(type.name, part); });
}

bool name_begins_with(const ItemType& type, Texts beginnings) {
  return std::ranges::any_of(beginnings, [&](std::string_view beginning) { return type.name.starts_with(beginning); });
}

bool is_circuit_part(const ItemType& type) {
  return voltics(*type.item) != nullptr;
}

bool is_building_block(const ItemType& type) {
  const bool is_cube = type.node && is_block_style(type.node->render_style);
  // The names stand apart from the conditions before them, so a cactus counts even if it is not
  // drawn as a cube.
  return (is_cube && !is_circuit_part(type) && !type.has_group("stairs")) ||
         name_contains(type, {"cactus", "slimeblock"});
}

bool is_material(const ItemType& type) {
  // Comes first, so that a dye is a material whatever its name or its use.
  if (type.has_group("dye")) return true;

  const bool belongs_elsewhere =
      name_begins_with(type, {"boats:", "bucket:", "carts:", "doors:", "farming", "pep:", "vessels:"}) ||
      name_contains(type, {"mobs:nametag"}) || type.has_group("food") || type.item->handle_use;
  return type.item->item_kind == ItemKind::craft && !belongs_elsewhere;
}

// Leaving out misc keeps this from calling itself without end. Leaving out all matters too: it
// takes whatever is not a stair, and stairs have their own tab, so nothing would remain for misc.
bool has_no_other_tab(const ItemType& type) {
  return std::ranges::none_of(creative_tabs, [&](const CreativeTab& tab) {
    return tab.id != CreativeTabId::misc && tab.id != CreativeTabId::all && tab_lists_item(tab.id, type);
  });
}

}  // namespace

// A rating of 0 leaves the item visible.
bool is_hidden_from_creative(const ItemTypeDef& item) {
  return item.group_ratings.rating("not_in_creative_inventory") > 0;
}

bool tab_lists_item(CreativeTabId tab, const ItemType& type) {
  switch (tab) {
    case CreativeTabId::blocks:
      return is_building_block(type);
    case CreativeTabId::stairs:
      return type.has_group("stairs");
    case CreativeTabId::bluestone:
      return is_circuit_part(type) || name_begins_with(type, {"boats:", "bluestone", "carts:", "doors:", "tnt:"});
    case CreativeTabId::mobs:
      return type.has_group("spawn_egg") || name_contains(type, {"mobs:nametag", "mobs:shears", "mobs:saddle"});
    case CreativeTabId::misc:
      return has_no_other_tab(type);
    case CreativeTabId::food:
      return type.has_group("food") || type.has_group("farming") || type.has_group("seed");
    case CreativeTabId::tools:
      return type.item->item_kind == ItemKind::tool || name_contains(type, {"arrow", "gearward"});
    case CreativeTabId::matr:
      return is_material(type);
    case CreativeTabId::brew:
      return name_begins_with(type, {"vessels:", "pep:"}) || name_contains(type, {"oil"});
    case CreativeTabId::all:
      return !type.has_group("stairs");
    // This tab shows the player's own inventory instead of listed items.
    case CreativeTabId::inv:
      break;
  }
  return false;
}

}  // namespace terravox

/*
 * Defines a shelf node for vessels on top of the shared shelf and container rules. update_shelf is
 * the centre: it reads the vessel list and writes the form, the hover text and the layout version
 * into the node's metadata. It runs when the shelf is built, through the update handed to
 * shelf_node, and from the layout updater for shelves of older versions.
 */
#include "mods/building/vessels/potion_shelf.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/books/shelf_rules.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/layout_version.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char shelf_name[] = "vessels:shelf";
// update_shelf marks a shelf with this version and the layout updater is registered with it, so
// both must use the same one. The form is stored in each shelf, so a change to its layout needs a
// new version to reach shelves already placed.
constexpr char layout_version[] = "2";
constexpr std::string_view vessels_list = "vessels";

constexpr ShelfKind potion_shelf{.node = shelf_name,
                                 .list = vessels_list,
                                 .group = "vessel",
                                 .front_picture = "vessels_shelf.png",
                                 .slot_outline = "vessels_shelf_slot.png"};

struct ShelfCount {
  int potions = 0;
  int bottles = 0;
};

ShelfCount count_vessels(std::span<const ItemPile> vessels) {
  ShelfCount count;
  // The conditional picks the counter to add to, and what is no potion counts as a bottle. Items
  // are counted, not piles: 3 potions in one pile and 2 flasks in another give 3 and 2.
  for (const ItemPile& pile : vessels) (pile.rating("potion") > 0 ? count.potions : count.bottles) += pile.pile_count();
  return count;
}

std::string describe_shelf(const Translator& translate, const ShelfCount& count) {
  if (count.potions + count.bottles == 0) return translate("Empty Potion Shelf");
  return fmt::format("{}\n({}, {})", translate("Potion Shelf"), translate("Potions: @1", count.potions),
                     translate("Bottles @1:", count.bottles));
}

void update_shelf(Game& game, const FormMarkup& gui, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  // An older shelf may have a list of another size.
  std::vector<ItemPile> vessels = meta.meta_node_inventory().inv_list(vessels_list);
  // Resizes only the local copy, cutting it or filling it up with empty piles, so the form gets
  // exactly shelf_slots entries.
  vessels.resize(shelf_slots);

  const Translator& translate = game.tongulib.translator_for("vessels");
  const ItemTypeDef* cell = game.items.find_item(slot_cell_item);
  // Without the cell item the picture stays empty and the form is still built.
  const std::string cell_picture = cell ? cell->icon_texture : "";
  const FormMarkup form = shelf_form(gui, potion_shelf, translate("Potion Shelf"), vessels, cell_picture);
  meta.meta_put_text(node_form, form.text());
  meta.meta_put_text(hover_text, describe_shelf(translate, count_vessels(vessels)));
  mark_layout_version(game, pos, layout_version);
}

bool is_empty_shelf(Game& game, NodePos pos, PlayerHandle) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  // Both lists must be empty, or digging could lose piles that lie in the split list and do not
  // show in the vessel count.
  return inventory.inv_list_is_empty(vessels_list) && inventory.inv_list_is_empty(split_list);
}

std::vector<ItemPile> blast_shelf(Game& game, NodePos pos) {
  return blast_container(game, pos, {vessels_list, split_list}, shelf_name);
}

void define_shelf_recipes(Game& game) {
  constexpr char wood[] = "group:wood";
  constexpr char vessel[] = "group:vessel";
  game.crafts.define_recipe(
      ShapedRecipe{shelf_name, {{wood, wood, wood}, {vessel, vessel, vessel}, {wood, wood, wood}}});
  game.crafts.define_recipe(BurnableRecipe{shelf_name, 30});
}

}  // namespace

void define_potion_shelf(Game& game, const DefaultMod& base) {
  // Holds `base` by reference, and its copies live on in the node's handlers and the updater, so
  // the DefaultMod must outlive them all.
  const auto update = [&base](Game& game, NodePos pos) { update_shelf(game, base.gui, pos); };
  NodeTypeDef shelf = shelf_node(potion_shelf, game.tongulib.translator_for("vessels")("Potion Shelf"), update);
  shelf.handle_construct = [update](Game& game, NodePos pos) {
    // The lists get their size first, because update draws the form from the vessel list.
    size_shelf_lists(game, pos, potion_shelf);
    update(game, pos);
  };
  shelf.check_can_dig = is_empty_shelf;
  shelf.handle_blast = blast_shelf;
  game.items.define_node(shelf_name, std::move(shelf));
  define_shelf_recipes(game);

  // Drops the node argument that the updater passes, so old shelves go through the same update as
  // new ones. Their lists are not resized here; update_shelf copes with another size.
  const auto rewrite = [update](Game& game, NodePos pos, Node) { update(game, pos); };
  define_layout_updater(game, {"vessels:shelf_updater", "Potion Shelf updater", {shelf_name}, layout_version, rewrite});
}

}  // namespace terravox

#include "mods/building/vessels/potion_shelf.hpp"

#include <fmt/format.h>

#include "builtin/game/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/container_rules.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/layout_version.hpp"
#include "mods/world/default/node_sounds.hpp"
#include "mods/world/default/shelf_rules.hpp"
#include "mods/world/default/slot_cells.hpp"
#include "platform/items/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char shelf_name[] = "vessels:shelf";
constexpr char layout_version[] = "2";
constexpr std::string_view vessels_list = "vessels";
constexpr int shelf_columns = 9;
constexpr int shelf_rows = 2;
constexpr int shelf_slots = shelf_columns * shelf_rows;

struct ShelfCount {
  int potions = 0;
  int bottles = 0;
};

ShelfCount count_vessels(std::span<const ItemPile> vessels) {
  ShelfCount count;
  for (const ItemPile& pile : vessels) (pile.rating("potion") > 0 ? count.potions : count.bottles) += pile.pile_count();
  return count;
}

std::string describe_shelf(const Translator& translate, const ShelfCount& count) {
  if (count.potions + count.bottles == 0) return translate("Empty Potion Shelf");
  return fmt::format("{}\n({}, {})", translate("Potion Shelf"), translate("Potions: @1", count.potions),
                     translate("Bottles @1:", count.bottles));
}

FormMarkup make_shelf_form(Game& game, FormMarkup form, std::string_view title, std::span<const ItemPile> vessels) {
  form.form_item_image({0, -0.1, 1, 1}, shelf_name)
      .form_label({0.9, 0.1}, title)
      .form_list(loc_this_node, vessels_list, {0, 1, shelf_columns, shelf_rows})
      .form_list(loc_this_node, split_list, {8, 3.14, 1, 1})
      .form_list_ring(loc_this_node, vessels_list)
      .form_list_ring(loc_viewer, "main");

  const ItemTypeDef* cell = game.items.find_item(slot_cell_item);
  const std::string cell_picture = cell ? cell->icon_texture : "";
  return add_shelf_slot_pictures(form, vessels, shelf_columns, cell_picture, "vessels_shelf_slot.png");
}

void update_shelf(Game& game, const FormMarkup& gui, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  // An older shelf may have a list of another size.
  std::vector<ItemPile> vessels = meta.meta_node_inventory().inv_list(vessels_list);
  vessels.resize(shelf_slots);

  const Translator& translate = game.tongulib.translator_for("vessels");
  meta.meta_put_text(node_form, make_shelf_form(game, gui, translate("Potion Shelf"), vessels).text());
  meta.meta_put_text(hover_text, describe_shelf(translate, count_vessels(vessels)));
  mark_layout_version(game, pos, layout_version);
}

void construct_shelf(Game& game, const FormMarkup& gui, NodePos pos) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  inventory.inv_set_list_size(vessels_list, shelf_slots);
  inventory.inv_set_list_size(split_list, 1);
  update_shelf(game, gui, pos);
}

bool is_empty_shelf(Game& game, NodePos pos, PlayerHandle) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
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
  constexpr char wood[] = "default_wood.png";
  constexpr char shelves[] = "default_wood.png^vessels_shelf.png";
  const auto update = [&base](Game& game, NodePos pos, const auto&...) { update_shelf(game, base.gui, pos); };
  const Translator& translate = game.tongulib.translator_for("vessels");

  NodeTypeDef shelf{
      .item = {.item_title = translate("Potion Shelf"),
               .group_ratings = {{"cracky", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}}},
      .face_textures = {wood, wood, wood, wood, shelves, shelves},
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_construct = [&base](Game& game, NodePos pos) { construct_shelf(game, base.gui, pos); },
      .check_can_dig = is_empty_shelf,
      .handle_blast = blast_shelf,
      .permit_inventory_move = [](Game&, NodePos, const InventoryMove& move) { return permit_shelf_move(move); },
      .permit_inventory_put = [](Game&, NodePos,
                                 const InventoryTransfer& put) { return permit_shelf_put(put, "vessel"); },
      .handle_inventory_move = update,
      .handle_inventory_put = update,
      .handle_inventory_take = update,
  };
  guard_inventory(shelf);
  game.items.define_node(shelf_name, std::move(shelf));
  define_shelf_recipes(game);
  define_layout_updater(game, {"vessels:shelf_updater", "Potion Shelf updater", {shelf_name}, layout_version, update});
}

}  // namespace terravox

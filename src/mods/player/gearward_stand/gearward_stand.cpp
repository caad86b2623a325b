/*
 * Registers an armor stand node with its recipe and handlers for each kind in a table, and keeps a
 * separate display entity in step with what the node's lists hold. Placing a stand writes its
 * texts, form and lists and spawns the display; puts, takes and destruction then have the display
 * refreshed from the node. Digging and blasts spill the lists before the node goes, because the
 * pieces live in its metadata. A punch or a loading node brings back a lost display. The placement
 * handler captures the ArmorStands object, which therefore has to outlive the registered nodes.
 */
#include "mods/player/gearward_stand/gearward_stand.hpp"

#include <utility>

#include <fmt/format.h>

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/gearward/armor_slots.hpp"
#include "mods/player/gearward_stand/stand_display.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

struct StandKind {
  std::string_view name_suffix;
  std::string_view title;
  std::string_view overlay;
  std::string_view material;
  // A function rather than a sound set, so that the table can be constexpr and the sounds are made
  // at registration. Rows that leave it out sound like wood.
  NodeSoundSet (*sounds)() = node_sound_wood_defaults;
};

// The empty suffix makes the first stand plain "gearward_stand:armor_stand", while "_ice" gives
// "gearward_stand:armor_stand_ice".
constexpr StandKind stand_kinds[] = {
    {"", "Apple Wood Armor Stand", "wood", "default:fence_wood"},
    {"_acacia_wood", "Acacia Wood Armor Stand", "wood_acacia", "default:fence_acacia_wood"},
    {"_birch_wood", "Birch Wood Armor Stand", "wood_birch", "default:fence_birch_wood"},
    {"_jungle_wood", "Jungle Wood Armor Stand", "wood_jungle", "default:fence_jungle_wood"},
    {"_pine_wood", "Pine Wood Armor Stand", "wood_pine", "default:fence_pine_wood"},
    {"_cherry_blossom_wood", "Cherry Blossom Wood Armor Stand", "wood_cherry_blossom",
     "default:fence_cherry_blossom_wood"},
    {"_ice", "Ice Wood Armor Stand", "ice", "default:fence_ice", node_sound_glass_defaults},
};

/// In the order of the elements.
constexpr FormRect slot_places[armor_slot_count] = {
    {3.5, 1.25, 1, 1}, {3.5, 2.25, 1, 1}, {4.5, 1.25, 1, 1}, {4.5, 2.25, 1, 1}};

// Makes the part of the form that all kinds share. The picture of the stand itself is missing,
// since it depends on the node; set_up adds it to a copy.
FormMarkup make_stand_form(const DefaultMod& base, const Translator& translate) {
  FormMarkup form = base.gui;
  form.form_label({0.9, 0.1}, translate("Armor Stand"));
  for (int slot = 0; slot < armor_slot_count; ++slot) {
    form.form_image(slot_places[slot], armor_slot_picture(slot));
    form.form_list(loc_this_node, armor_element_groups.at(slot), slot_places[slot]);
  }
  // The window's backdrop has a split slot drawn on it, which a stand lacks.
  return form.form_image({7.95, 3.1, 1.1, 1.1}, "^[colorize:#fcb5d1");
}

// The overlay is laid over a common platform picture: "wood_birch" gives the face texture
// "gearward_stand_platform.png^gearward_stand_wood_birch.png", and the item picture follows the
// same pattern with "_inv".
NodeTypeDef make_stand(const StandKind& kind, const Translator& translate) {
  const std::string picture = fmt::format("gearward_stand_platform_inv.png^gearward_stand_{}_inv.png", kind.overlay);
  return {
      .item = {.item_title = translate(kind.title),
               .icon_texture = picture,
               .held_texture = picture,
               .group_ratings = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}}},
      .render_style = RenderStyle::model_shape,
      .mesh_file = "gearward_stand.b3d",
      .face_textures = {fmt::format("gearward_stand_platform.png^gearward_stand_{}.png", kind.overlay)},
      .select_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, 1.5, 0.5}}),
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .is_solid = false,
      .node_sound_set = kind.sounds(),
  };
}

ShapedRecipe make_stand_recipe(const std::string& stand, std::string_view material) {
  constexpr std::string_view steel = "default:steel_ingot";
  return {stand, {{"", material, ""}, {"", material, ""}, {steel, steel, steel}}};
}

// Needs the node to be still there, since the lists go with its metadata.
void drop_armor(Game& game, NodePos pos) {
  for (const std::string_view list : armor_element_groups) spill_lists(game, pos, {list});
}

bool can_dig_stand(Game& game, NodePos pos, PlayerHandle digger) {
  return !is_protected_from(game, pos, digger);
}

// Asks about protection itself before anything spills. Without that check, a refused dig could
// leave the stand in place but throw its armor out.
void dig_stand(Game& game, NodePos pos, Node node, PlayerHandle digger) {
  if (!can_dig_stand(game, pos, digger)) return;

  drop_armor(game, pos);
  game.operations.dig_node_default(pos, node, digger);
}

// Spills the armor, then clears the node; the other order would lose the pieces. The empty result
// means that the stand does not come back as an item from here.
std::vector<ItemPile> blast_stand(Game& game, NodePos pos) {
  drop_armor(game, pos);
  game.map.clear_node(pos);
  return {};
}

// The result is the number of items let in, so a larger pile still hangs one piece, and a piece
// for another element's list is refused with 0.
int permit_hanging(Game& /*game*/, NodePos /*pos*/, const InventoryTransfer& put) {
  return is_armor_for(put.pile, put.list) ? 1 : 0;
}

// The trailing pack swallows whatever else a handler is given, so one lambda serves puts, takes
// and destruction. After destruction the node is no longer a stand, which makes the update remove
// the display.
constexpr auto update_display = [](Game& game, NodePos pos, const auto&...) {
  update_stand_display(game, pos.center());
};
constexpr auto restore_display = [](Game& game, NodePos pos, const auto&...) { restore_stand_display(game, pos); };

}  // namespace

// The form is made with translate_, so that member has to stay declared before form_.
ArmorStands::ArmorStands(Game& game, const DefaultMod& base, MoveStoppers* stoppers)
    : game_(game),
      translate_(game.tongulib.translator_for("gearward_stand")),
      form_(make_stand_form(base, translate_)) {
  std::vector<std::string> names;
  for (const StandKind& kind : stand_kinds) {
    const std::string& name = names.emplace_back(fmt::format("gearward_stand:armor_stand{}", kind.name_suffix));
    NodeTypeDef stand = make_stand(kind, translate_);
    // The handlers have to be in place before the definition is moved into the registry below.
    add_handlers(stand);
    game.crafts.define_recipe(make_stand_recipe(name, kind.material));
    game.items.define_node(name, std::move(stand));
    if (stoppers) stoppers->register_mvps_stopper(name);
  }

  define_stand_display(game);
  // The names are moved only now that the loop has finished with them. Repeating at every load,
  // not just the first, lets a display that vanished in the meantime return.
  define_node_load_action(game, {.load_action_name = "gearward_stand:armor_stand",
                                 .action_label = "Check Armor Stand",
                                 .match_nodes = std::move(names),
                                 .repeat_every_load = true,
                                 .load_action_fn = restore_display});
}

void ArmorStands::add_handlers(NodeTypeDef& stand) const {
  stand.handle_after_place = [this](Game&, NodePos pos, PlayerHandle placer, ItemPile&, const AimTarget&) {
    set_up(pos, placer);
    return false;
  };
  stand.handle_node_punch = restore_display;
  stand.check_can_dig = can_dig_stand;
  stand.handle_dig = dig_stand;
  stand.handle_blast = blast_stand;
  stand.handle_after_destruct = update_display;

  // Refusing moves between lists means that a piece reaches a list only as a put, where
  // permit_hanging checks its element. It also leaves no move after which the display would need
  // an update.
  stand.permit_inventory_move = [](Game&, NodePos, const InventoryMove&) { return 0; };
  stand.permit_inventory_put = permit_hanging;
  guard_inventory(stand);
  stand.handle_inventory_put = update_display;
  stand.handle_inventory_take = update_display;
}

// The owner appears here as hover text alone; can_dig_stand asks about protection and does not
// read it.
void ArmorStands::set_up(NodePos pos, PlayerHandle placer) const {
  const NodeMetadata metadata = game_.map.node_metadata_at(pos);
  const std::string owner_line = translate_("Owned by @1", placer.player_login_name());
  metadata.meta_put_text(hover_text, fmt::format("{}\n{}", translate_("Armor Stand"), owner_line));

  FormMarkup form = form_;
  // The node has already been placed, so its name yields the picture of the right kind.
  form.form_item_image({0, -0.1, 1, 1}, game_.map.read_node(pos).name());
  metadata.meta_put_text(node_form, form.text());

  // The lists come before the display, which reads slot 0 of each one as soon as it activates.
  for (const std::string_view list : armor_element_groups) metadata.meta_node_inventory().inv_set_list_size(list, 1);
  spawn_stand_display(game_, pos.center());
}

}  // namespace terravox

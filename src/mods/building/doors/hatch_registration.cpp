/*
 * Turns one trapdoor or gate definition into a pair of nodes, closed and open, with their
 * handlers, sounds and recipes. prepare_hatch() sets what both states share on a single node; the
 * register methods then copy that node, give each copy its own boxes, and pass the pair to
 * define_hatch(). Whatever both states need must therefore be set before the copy is made. The
 * names and sounds filed at the end are what the toggles and get() look up later.
 */
#include <utility>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/doors/door_ownership.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/doors/hatch_boxes.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr int trapdoors_per_recipe = 2;

// The options are copied out through a const view, changed in the copy and put back as a whole.
Tile with_culled_back_faces(Tile tile) {
  TileOptions options = tile.options ? *std::as_const(tile.options) : TileOptions{};
  if (!options.cull_back_faces) options.cull_back_faces = true;
  tile.options = options;
  return tile;
}

}  // namespace

/// Trapdoors and gates open by hand and by power alike, and the node's name says whether they stand open.
Doors::HatchNames Doors::prepare_hatch(std::string_view given_name, NodeTypeDef& node) const {
  const std::string closed_name = with_door_prefix(given_name);
  // Replaces the title in the caller's node, so the open and the closed node both carry the
  // translated one.
  node.item.item_title = translate_(node.item.item_title);
  node.handle_node_right_click = [this](Game&, NodePos pos, Node pointed, PlayerHandle clicker, ItemPile& pile,
                                        const AimTarget&) -> PileResult {
    // The result is dropped: whether the hatch turned or the clicker was refused, the pile comes
    // back as it was.
    swap_open_and_closed(pos, pointed, clicker);
    return pile;
  };
  give_circuit_role(node);
  node.render_style = RenderStyle::box_shape;
  node.light_param_mode = LightParamMode::stores_light;
  node.param2_mode = Param2Mode::turn_facing;
  node.is_ground_material = false;
  return {closed_name, closed_name + std::string(open_suffix)};
}

/// The open node is dug as the closed one, and only the closed one is offered in the creative inventory.
void Doors::define_hatch(const HatchNames& names, NodeTypeDef open, NodeTypeDef closed, const DoorSounds& sounds,
                         NameSet& registry) {
  open.dig_yield = names.closed;
  open.item.group_ratings.set("not_in_creative_inventory", 1);
  game_.items.define_node(names.open, std::move(open));
  game_.items.define_node(names.closed, std::move(closed));
  // Both names are filed because a toggle searches by the name that stands in the map at that
  // moment, which may be either.
  for (const std::string& name : {names.open, names.closed}) {
    registry.insert(name);
    sounds_[name] = sounds;
  }
}

void Doors::register_trapdoor(std::string_view given_name, TrapdoorDef def) {
  NodeTypeDef node = std::move(def.node);
  // Has to run before the title is captured below, or the ownership record would be given the
  // untranslated one.
  const HatchNames names = prepare_hatch(given_name, node);
  if (def.is_protected) {
    // A creative placer keeps the item.
    node.handle_after_place = [this, title = node.item.item_title](Game& game, NodePos pos, PlayerHandle placer,
                                                                   ItemPile&, const AimTarget&) {
      // Without a placer the name is empty, and the owner is still recorded with that empty name.
      const std::string name = placer ? placer.player_login_name() : std::string();
      record_owner(game, translate_, pos, title, name);
      return game.operations.creative_for(name);
    };
  }
  // Called before the node is split, so the open and the closed state get the same treatment.
  guard_owned(node, def.is_protected, names.closed);
  node.node_sound_set = def.node_sound_set.value_or(node_sound_wood_defaults());

  const std::string bottom = def.tile_bottom.value_or(def.tile_front);
  const std::string& side = def.tile_side;
  NodeTypeDef open = node;
  open.shape_boxes = def.node_box_open.value_or(open_trapdoor_shape());
  open.select_boxes = open_trapdoor_outline();
  // Standing up moves the plate's two large faces from the first two slots, where the closed node
  // has them, to the last two. The side texture takes the freed slots, turned to fit.
  open.face_textures = {side,
                        side + "^[transform2",
                        side + "^[transform3",
                        side + "^[transform1",
                        def.tile_front + "^[transform46",
                        bottom + "^[transform6"};

  // The shared node is moved from here, so the open copy must already have been taken.
  NodeTypeDef closed = std::move(node);
  closed.shape_boxes = def.node_box_close.value_or(closed_trapdoor_shape());
  closed.select_boxes = closed_trapdoor_outline();
  closed.face_textures = {def.tile_front, bottom + "^[transformFY", side, side, side, side};
  // DoorSounds lists the closing sound before the opening one. Both are strings, so a swapped
  // order would compile and play the wrong sound.
  define_hatch(names, std::move(open), std::move(closed), {names.closed, def.sound_close, def.sound_open},
               registered_trapdoors);

  const std::string& material = def.material;
  // The count is part of the result text, as in "doors:trapdoor_steel 2": six ingots make two
  // trapdoors, three for each.
  game_.crafts.define_recipe(ShapedRecipe{fmt::format("{} {}", names.closed, trapdoors_per_recipe),
                                          {{material, material, material}, {material, material, material}}});
  if (def.fuel) game_.crafts.define_recipe(BurnableRecipe{names.closed, *def.fuel});
}

void Doors::register_fencegate(std::string_view given_name, FenceGateDef def) {
  NodeTypeDef node = std::move(def.node);
  const HatchNames names = prepare_hatch(given_name, node);
  node.passes_sunlight = true;
  // Fences and walls join a gate only at its two ends.
  node.join_sides = {NodeSide::left, NodeSide::right};
  node.item.group_ratings.set("fence", 1);
  node.face_textures = {with_culled_back_faces(std::move(def.texture))};

  NodeTypeDef open = node;
  open.shape_boxes = open_gate_shape();
  open.select_boxes = open_gate_outline();

  NodeTypeDef closed = std::move(node);
  closed.shape_boxes = closed_gate_shape();
  closed.select_boxes = closed_gate_outline();
  // Only the closed gate gets collision boxes of its own. They reach y 16, while its visible posts
  // end at 8.
  closed.collide_boxes = closed_gate_collision();
  define_hatch(names, std::move(open), std::move(closed), {names.closed, def.sound_close, def.sound_open},
               registered_fencegates);

  constexpr char stick[] = "default:stick";
  const std::string& material = def.material;
  // Four sticks and two of the material make one gate.
  game_.crafts.define_recipe(ShapedRecipe{names.closed, {{stick, material, stick}, {stick, material, stick}}});
}

}  // namespace terravox

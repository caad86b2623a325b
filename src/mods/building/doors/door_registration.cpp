/*
 * Turns a door definition into one carried item and two placed nodes, and opens and closes the
 * doors that stand in the world. The item's place handler leads to place_door, and a right click
 * on a node leads to door_toggle. Registration fills sounds_ under both node names, and
 * door_toggle looks a node up there to learn its base name and sounds.
 */
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/doors/door_ownership.hpp"
#include "mods/building/doors/door_transform.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/doors/hatch_boxes.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// A thin slab at the front of the cell that reaches one full cell above it.
NodeBoxes door_box() {
  // In sixteenths of a cell: 16 wide, 2 deep and 32 high, from -8 up to 24.
  return sixteenths({{-8, -8, -8, 8, 24, -6}});
}

/// Digging runs the falling check above, so that what rests on the door's upper half falls or drops.
void settle_above(Game& game, NodePos pos, Node, const ExportedMetadata&, PlayerHandle) {
  settle_nodes_around(game, pos.above());
}

}  // namespace

void Doors::register_door(std::string_view given_name, DoorDef def) {
  const std::string name = with_door_prefix(given_name);
  NodeTypeDef node = std::move(def.node);
  const NodeSoundSet node_sounds = def.node_sound_set.value_or(node_sound_wood_defaults());
  // The place handler keeps a copy of this, as the definition is gone once registration ends.
  const DoorItem door{name, translate_(node.item.item_title), def.is_protected, node_sounds.placed_sound};

  game_.items.define_craft_item(
      ":" + name,
      {
          .item_title = door.title,
          .icon_texture = node.item.icon_texture,
          .group_ratings = node.item.group_ratings,
          .handle_place = [this, door](Game&, ItemPile& pile, PlayerHandle placer,
                                       const AimTarget& aim) { return place_door(door, pile, placer, aim); },
      });
  // The item has its copy of the icon by now; the placed nodes go without one.
  node.item.icon_texture.clear();
  if (def.fuel) game_.crafts.define_recipe(BurnableRecipe{name, *def.fuel});
  if (!def.recipe.empty()) game_.crafts.define_recipe(ShapedRecipe{name, std::move(def.recipe)});

  node.item.item_title = door.title;
  node.node_sound_set = node_sounds;
  // Set after the item took its groups, so only the nodes carry these two. place_door looks for a
  // door rating of 1 to the left when it picks the hinge side.
  node.item.group_ratings.set("not_in_creative_inventory", 1);
  node.item.group_ratings.set("door", 1);
  node.dig_yield = name;
  // A handler that came with the definition is kept.
  if (!node.handle_node_right_click) {
    node.handle_node_right_click = [this](Game&, NodePos pos, Node pointed, PlayerHandle clicker, ItemPile& pile,
                                          const AimTarget&) -> PileResult {
      door_toggle(pos, pointed, clicker);
      return pile;
    };
  }
  give_circuit_role(node);
  node.handle_after_dig = settle_above;
  node.item.extensions.set(Rotation{.on_rotate = RotateRefused{}});
  guard_owned(node, def.is_protected, name);

  node.render_style = RenderStyle::model_shape;
  node.light_param_mode = LightParamMode::stores_light;
  node.param2_mode = Param2Mode::turn_facing;
  node.passes_sunlight = true;
  node.is_solid = true;
  node.is_ground_material = false;
  node.is_replaceable = false;
  node.select_boxes = door_box();
  node.collide_boxes = door_box();

  // The variants are copies that differ only in their mesh, so every shared setting must be made
  // before this loop.
  for (const auto& [suffix, model] : {std::pair{"_a", "door_a.b3d"}, std::pair{"_b", "door_b.b3d"}}) {
    const std::string node_name = name + suffix;
    NodeTypeDef variant = node;
    variant.mesh_file = model;
    game_.items.define_node(":" + node_name, std::move(variant));
    registered_doors.insert(node_name);
    sounds_[node_name] = {name, def.sound_close, def.sound_open};
  }
}

bool Doors::door_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const {
  const Node current = node.value_or(game_.map.read_node(pos));
  const auto door = sounds_.find(current.name());
  if (door == sounds_.end()) return false;

  const NodeMetadata meta = game_.map.node_metadata_at(pos);
  const std::optional<int> state = stored_door_state(meta.meta_read_text(door_state_key), current.name());
  // Without a clicker, as with a circuit, ownership is not checked.
  if (clicker && !can_interact_with_node(game_, clicker, pos)) return false;
  if (!state) return false;

  // Flips the lowest bit, so 0 and 1 swap, as do 2 and 3, and the hinge side is kept.
  const int new_state = *state ^ 1;
  const std::optional<DoorLook> look = door_transform(new_state, current.param2);
  if (!look) return false;

  // Every refusal lies above this point, so a door that may not turn makes no sound and stays
  // unchanged.
  play_toggle_sound(pos, new_state % 2 == 0 ? door->second.close_sound : door->second.open_sound);
  game_.map.exchange_node(pos, door->second.name + std::string(look->suffix), static_cast<std::uint8_t>(look->facing));
  meta.meta_put_int(door_state_key, new_state);
  return true;
}

}  // namespace terravox

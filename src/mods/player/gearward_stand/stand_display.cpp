/*
 * Shows a stand's armor as one mesh entity whose texture is put together from the pieces in the
 * node's lists. Everything leads to update_stand_display, which removes surplus displays, spawns
 * one if none is left, and otherwise dresses and turns it or removes it when the stand is gone. An
 * entity calls the same function as it activates, so a fresh or reloaded one needs no stored data.
 */
#include "mods/player/gearward_stand/stand_display.hpp"

#include <numbers>

#include "builtin/game/registration.hpp"
#include "mods/player/gearward/armor_slots.hpp"
#include "mods/player/gearward/armor_state.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view display_entity = "gearward_stand:armor_entity";
constexpr char bare_texture[] = "blank.png";
constexpr double display_radius = 0.5;

// Indexed by the node's turn. Headings run against the turns: turn 1 is 270 degrees and turn 3 is
// 90.
constexpr std::array<double, 4> heading_of_turn{0, 1.5 * std::numbers::pi, std::numbers::pi, 0.5 * std::numbers::pi};

class StandDisplay final : public Entity {
 public:
  explicit StandDisplay(Game& game) : game_(game) {}

  void handle_activate(std::string_view /*static_data*/, double /*seconds_stored*/) override {
    if (const ObjectHandle self = entity_object_handle()) update_stand_display(game_, self.obj_position());
  }

  std::string describe_contents() const override { return front_texture(); }

 private:
  Game& game_;
};

/// Gives the oldest display there, having removed any others.
ObjectHandle keep_one_display(Game& game, Vec3 position) {
  ObjectHandle kept;
  for (const ObjectHandle object : game.objects.nearby_objects(position, display_radius)) {
    // Players, dropped items and other objects nearby are passed over.
    if (!object.entity_as<StandDisplay>()) continue;

    if (kept) {
      object.obj_despawn();
    } else {
      kept = object;
    }
  }
  return kept;
}

std::string texture_of_pieces(const InventoryHandle& stand) {
  std::string texture;
  for (const std::string_view element : armor_element_groups) {
    const ItemPile piece = stand.inv_slot(element, 0);
    // An empty slot has a count of 0 and is skipped before its type is looked at.
    if (piece.pile_count() != 1 || !piece.type()->has_group(element)) continue;

    // Two pieces give "a.png^b.png", with the later element drawn over the earlier one.
    if (!texture.empty()) texture += '^';
    texture += worn_texture(*piece.pile_definition());
  }
  return texture.empty() ? bare_texture : texture;
}

}  // namespace

// With no collisions and boxes of size zero, the display does not get between a player and the
// node.
void define_stand_display(Game& game) {
  const ObjectProperties properties{
      .ent_collides_with_nodes = false,
      .ent_collision_box = Box::cube(0),
      .ent_selection_box = Box::cube(0),
      .ent_visual_kind = VisualKind::mesh_model,
      .ent_mesh_file = "gearward_entity.b3d",
      .ent_textures = {bare_texture},
  };
  define_entity(game, display_entity,
                {.initial_object_properties = properties, .make_entity = make_entity_of<StandDisplay>});
}

void spawn_stand_display(Game& game, Vec3 position) {
  game.objects.spawn_entity(position, display_entity);
}

void update_stand_display(Game& game, Vec3 position) {
  const ObjectHandle display = keep_one_display(game, position);
  // A new display comes back here as it activates, and finds itself.
  if (!display) return spawn_stand_display(game, position);

  const NodePos pos = nearest_node(position);
  const Node stand = game.map.read_node(pos);
  // Part of the name is enough, so that stands of all kinds match.
  if (!text_contains(stand.name(), "gearward_stand:")) return display.obj_despawn();

  const std::string texture = texture_of_pieces(game.map.node_metadata_at(pos).meta_node_inventory());
  // The remainder keeps the index within the table: a param2 of 5 is read as turn 1.
  display.obj_set_heading(heading_of_turn[stand.param2 % heading_of_turn.size()]);
  display.obj_apply_properties([&](ObjectProperties& properties) { properties.ent_textures = {texture}; });
}

void restore_stand_display(Game& game, NodePos pos) {
  if (game.objects.nearby_objects(pos.center(), display_radius).empty()) update_stand_display(game, pos.center());
}

}  // namespace terravox

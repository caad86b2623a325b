/*
 * Carries a node down through the map as an entity and turns it back into a node, or into an item.
 * Each step sets gravity again and probes the cell below: an ignore cell ends the fall, ground
 * that holds the node leads to land_on, and the rest goes to keep_falling. Landing pours the
 * carried level into the ground, clears a replaceable node and falls on, or empties the cell above
 * the ground with knock_out and fills it with become_node.
 */
#include "builtin/game/entities/falling_node.hpp"

#include <utility>

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/entities/gravity.hpp"
#include "builtin/game/interaction/digging.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

/// How far below its centre it feels for the ground.
constexpr double probe_depth = 0.7;
constexpr double max_flight_seconds = 5;

}  // namespace

void FallingNode::set_node(CarriedNode carried) {
  carried_ = std::move(carried);
  // carried_ has to be set first, as the lambda reads the name from it. The type is defined
  // invisible, so nothing shows until here.
  entity_object_handle().obj_apply_properties([this](ObjectProperties& look) {
    look.ent_visible = true;
    look.ent_textures = {carried_->node.name()};
  });
}

void FallingNode::handle_activate(std::string_view static_data, double /*seconds_stored*/) {
  entity_object_handle().obj_set_armor_ratings({{armor_immortal, 1}});
  if (auto carried = deserialize_carried_node(game_.items.table(), static_data)) set_node(std::move(*carried));
}

std::string FallingNode::snapshot_static_data() const {
  return carried_ ? serialize_carried_node(*carried_) : "";
}

std::string FallingNode::describe_contents() const {
  return carried_ ? carried_->node.name() : "";
}

void FallingNode::handle_step(double seconds) {
  const ObjectHandle object = entity_object_handle();
  object.obj_set_acceleration({0, -gravity_, 0});

  // At height 10.1 the probe is at 9.4, so the node at height 9 is read.
  const NodePos ground_pos = nearest_node(object.obj_position().raised(-probe_depth));
  const auto ground = game_.map.read_node_if_loaded(ground_pos);
  if (ground && ground->is_ignore()) {
    // The carried node goes with the entity: nothing is placed or dropped. A cell that is not
    // loaded yields no node, and counts as free fall instead.
    object.obj_despawn();
  } else if (ground && (ground->traits().is_solid || floats_on(*ground))) {
    land_on(ground_pos, *ground);
  } else {
    keep_falling(seconds);
  }
}

bool FallingNode::floats_on(Node below) const {
  return carried_ && carried_->node.rating("float") != 0 && below.is_liquid();
}

void FallingNode::land_on(NodePos ground_pos, Node ground) {
  const bool is_same_leveled_node =
      carried_ && ground.type == carried_->node.type && ground.definition() && ground.definition()->default_fill_level;

  // Tested before the replaceable case, so that a pile of the same type is added to and not
  // cleared away.
  if (is_same_leveled_node) {
    if (pour_into(ground_pos, ground)) {
      entity_object_handle().obj_despawn();
      return;
    }
  } else if (ground.traits().is_replaceable && !floats_on(ground)) {
    game_.map.clear_node(ground_pos);
    // The entity lives on and sinks into the freed cell, so a later step looks for ground again.
    return;
  }
  knock_out(ground_pos.above());
  become_node(ground_pos.above());
}

/// True when all of its level went in.
bool FallingNode::pour_into(NodePos ground_pos, Node ground) {
  // land_on has already checked carried_ and the default level. With a carried level of 0, the
  // default is poured in.
  const int level = carried_->level > 0 ? carried_->level : *ground.definition()->default_fill_level;
  return game_.map.raise_node_fill_level(ground_pos, level) == 0;
}

/// Clears the cell that it is about to take. A liquid is simply overwritten.
void FallingNode::knock_out(NodePos pos) {
  // Read before clearing, since the drops and the dig handlers need the node that was there.
  const Node node = game_.map.read_node(pos);
  if (node.is_air() || node.is_liquid() || !game_.map.clear_node(pos)) return;

  if (node.definition() && !node.traits().is_replaceable) {
    for (const ItemPile& drop : node_drop_list(game_, node, "")) game_.objects.drop_item_at(pos.center(), drop);
  }
  run_node_dig_handlers(game_, pos, node, {});
}

void FallingNode::become_node(NodePos pos) {
  const ObjectHandle object = entity_object_handle();
  if (const NodeTypeDef* definition = carried_ ? carried_->node.definition() : nullptr) {
    game_.map.put_node(pos, carried_->node);
    game_.map.node_metadata_at(pos).meta_import(carried_->meta);

    // The node is already in the map here, so drop_attached_node can remove it and scatter its
    // yield.
    if (game_.operations.position_protected(pos, "")) {
      object.obj_despawn();
      drop_attached_node(game_, pos);
      return;
    }
    if (const auto& sound = definition->node_sound_set.placed_sound) {
      game_.effects.play_sound(*sound, {.at_position = pos.center()});
    }
  }
  object.obj_despawn();
  settle_nodes_around(game_, pos);
}

void FallingNode::keep_falling(double seconds) {
  const ObjectHandle object = entity_object_handle();
  const Vec3 position = object.obj_position();
  // It rests on something that is no ground, such as a creature.
  if (object.obj_velocity() == Vec3{}) object.obj_place_at(vector::round(position));

  timer_ += seconds;
  if (timer_ <= max_flight_seconds) return;
  if (carried_) game_.objects.drop_item_at(position, ItemPile(*carried_->node.type));
  object.obj_despawn();
}

void define_falling_node_entity(Game& game) {
  const ObjectProperties properties{
      .ent_collides_with_nodes = true,
      .ent_collides_with_objects = true,
      .ent_visual_kind = VisualKind::held_item_model,
      .ent_visual_scale = {0.667, 0.667},
      .ent_visible = false,
  };
  // Gravity is read once, when the type is defined, so a later change of the setting does not
  // reach new entities.
  const auto make_node = [gravity = movement_gravity(game.settings)](Game& owner) {
    return std::make_unique<FallingNode>(owner, gravity);
  };
  define_entity(game, ":" + std::string(falling_node_type), {properties, make_node});
}

}  // namespace terravox

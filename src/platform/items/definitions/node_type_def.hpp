#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form_fields.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/definitions/node_look.hpp"
#include "platform/items/digging/dig_yield.hpp"
#include "platform/items/inventories/inventory_events.hpp"
#include "platform/map/node_metadata.hpp"
#include "support/shared_function.hpp"
#include "support/shared_value.hpp"
#include "support/text/color.hpp"

namespace terravox {

/// The brightest that a node can shine. Only direct sunlight is brighter.
inline constexpr int LIGHT_LEVEL_MAX = 14;
inline constexpr int sunlight_level = 15;

/// Whether a node's first byte holds the light in its cell.
enum class LightParamMode { no_light_param, stores_light };

/// What a node's second byte means.
enum class Param2Mode {
  no_param2,
  turn_facing,
  wall_facing,
  colored_facing,
  colored_wall_facing,
  palette_color,
  liquid_flow_level,
  glass_liquid_level,
  mesh_variant,
  fill_level,
};

/// A node type. Registration fills the unset punch and dig slots with the defaults; the others stay testably empty.
/// A player that a slot gets may be absent.
struct NodeTypeDef {
  ItemTypeDef item;

  RenderStyle render_style = RenderStyle::full_block;
  double render_scale = 1;
  std::string mesh_file;
  /// Top, bottom, +x, -x, +z, -z; the last one given serves the rest.
  std::vector<Tile> face_textures;
  std::vector<Tile> extra_face_textures;
  std::vector<Tile> overlay_face_textures;
  std::string color_palette;
  std::optional<TextureAlphaMode> texture_alpha_mode;
  int face_alpha = 255;
  Color inside_tint{0, 0, 0, 0};
  int wave_mode = 0;
  SharedValue<std::string> dig_prediction;

  SharedValue<NodeBoxes> shape_boxes;
  /// Unset, the node collides as its shape boxes, or else as the whole cell.
  SharedValue<NodeBoxes> collide_boxes;
  SharedValue<NodeBoxes> select_boxes;
  /// Names and "group:" terms towards which a joining set grows arms.
  std::vector<std::string> joins_with;
  /// The sides on which other nodes may join this one; all when empty.
  std::vector<NodeSide> join_sides;

  LightParamMode light_param_mode = LightParamMode::no_light_param;
  bool passes_sunlight = false;
  /// Lighting drops the fraction.
  double light_emission = 0;

  Param2Mode param2_mode = Param2Mode::no_param2;
  std::optional<std::uint8_t> placed_param2;
  std::optional<int> default_fill_level;
  bool legacy_simple_facing = false;
  bool legacy_wall_facing = false;

  bool is_solid = true;
  bool is_pointable = true;
  bool is_diggable = true;
  bool is_climbable = false;
  bool is_replaceable = false;
  bool is_floodable = false;
  bool is_ground_material = true;
  bool counts_as_air = false;
  int drown_damage = 0;
  int contact_damage = 0;

  LiquidKind liquid_kind = LiquidKind::not_liquid;
  std::string liquid_flowing_form;
  std::string liquid_source_form;
  int liquid_slowness = 0;
  int liquid_spread = 8;
  bool liquid_regenerates = true;

  DigYield dig_yield;
  NodeSoundSet node_sound_set;

  SharedFunction<void(Game&, NodePos)> handle_construct;
  /// The node and its metadata are still there.
  SharedFunction<void(Game&, NodePos)> handle_destruct;
  SharedFunction<void(Game&, NodePos, Node old_node)> handle_after_destruct;
  /// True keeps the liquid out.
  SharedFunction<bool(Game&, NodePos, Node old_node, Node liquid)> handle_flood;
  /// True runs the timer again with the same timeout.
  SharedFunction<bool(Game&, NodePos, double elapsed)> handle_node_timer;

  /// True keeps the placed item in the pile.
  SharedFunction<bool(Game&, NodePos, PlayerHandle placer, ItemPile& pile, const AimTarget&)> handle_after_place;
  SharedFunction<void(Game&, NodePos, Node, PlayerHandle puncher, const AimTarget&)> handle_node_punch;
  SharedFunction<PileResult(Game&, NodePos, Node, PlayerHandle clicker, ItemPile& pile, const AimTarget&)>
      handle_node_right_click;
  SharedFunction<bool(Game&, NodePos, PlayerHandle digger)> check_can_dig;
  SharedFunction<void(Game&, NodePos, Node, PlayerHandle digger)> handle_dig;
  SharedFunction<void(Game&, NodePos, Node, const Metadata& fields, std::vector<ItemPile>& drops)>
      handle_preserve_metadata;
  SharedFunction<void(Game&, NodePos, Node old_node, const ExportedMetadata&, PlayerHandle digger)> handle_after_dig;
  /// Removes the node itself, and gives what the explosion is to drop.
  SharedFunction<std::vector<ItemPile>(Game&, NodePos)> handle_blast;

  /// A submission of the form in the node's metadata.
  SharedFunction<void(Game&, NodePos, const FormFields&, PlayerHandle sender)> handle_form_fields;

  /// Each gives the count allowed; an absent one allows all.
  SharedFunction<int(Game&, NodePos, const InventoryMove&)> permit_inventory_move;
  SharedFunction<int(Game&, NodePos, const InventoryTransfer&)> permit_inventory_put;
  SharedFunction<int(Game&, NodePos, const InventoryTransfer&)> permit_inventory_take;
  SharedFunction<void(Game&, NodePos, const InventoryMove&)> handle_inventory_move;
  SharedFunction<void(Game&, NodePos, const InventoryTransfer&)> handle_inventory_put;
  SharedFunction<void(Game&, NodePos, const InventoryTransfer&)> handle_inventory_take;
};

}  // namespace terravox

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// An oven: an idle node type, and a burning one that glows, which cook by the game's cooking and fuel recipes.
struct OvenDef {
  /// Translated already; unset, the oven is a "Furnace". Also the base of every status line, and the form's label.
  std::optional<std::string> item_title;
  /// Six faces each, the front last.
  std::vector<Tile> face_textures;
  std::vector<Tile> tiles_active;
  /// In place of both lists: a pattern with two "%s", the first for the face ("top", "bottom", "side" or "front"), the
  /// second empty but for the burning front, which gets "_active".
  std::optional<std::string> tile_format;
  int output_slots = 4;
  /// Columns of the output list in the form.
  int output_width = 2;
  /// Cook seconds gained for each second of fuel.
  double cook_speed = 1;
  /// Unset, both types are `cracky`, and the burning one is hidden from the creative inventory.
  std::optional<GroupRatings> group_ratings;
  /// Unset, the idle type sounds like wood and the burning one like stone.
  std::optional<NodeSoundSet> node_sound_set;
  /// Applied last to both node types, such as a box shape of the oven's own.
  std::function<void(NodeTypeDef&)> extra_nodedef_fields;
  std::string fire_fg = "default_furnace_fire_fg.png";
  std::string fire_bg = "default_furnace_fire_bg.png";
};

}  // namespace terravox

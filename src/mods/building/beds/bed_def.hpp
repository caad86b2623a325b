#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/crafting/recipe.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// Asked first on every right-click of a bed; true says that it used the click.
using BedClickHandler = std::function<bool(Game&, NodePos, Node, PlayerHandle clicker, ItemPile& pile)>;

/// One cell wide and a little over half a node high, reaching from its own cell over the next one along +z.
inline constexpr Box bed_box{-0.5, -0.5, -0.5, 0.5, 0.06, 1.5};

/// What a bed is made of. Unset fields take the bed defaults.
struct BedDef {
  std::string item_title;
  std::string icon_texture;
  std::string held_texture;
  std::string mesh_file;
  /// The frame, then the blanket.
  std::vector<Tile> face_textures;
  Box selection_box = bed_box;
  Box collision_box = bed_box;
  /// The bed groups are added over these.
  GroupRatings group_ratings;
  /// Wood, unless set.
  std::optional<NodeSoundSet> node_sound_set;
  /// The bed itself, unless set.
  std::optional<DigYield> dig_yield;
  /// Makes one bed, when set.
  std::optional<std::vector<RecipeRow>> recipe;
  BedClickHandler handle_node_right_click;
};

}  // namespace terravox

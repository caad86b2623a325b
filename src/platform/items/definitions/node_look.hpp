#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/geometry/box.hpp"
#include "support/shared_value.hpp"

namespace terravox {

/// How a client draws a node: a cube, a liquid, crossed plant faces, a set of boxes, a mesh, or nothing at all.
enum class RenderStyle {
  full_block,
  invisible_shape,
  liquid_shape,
  flowing_liquid_shape,
  glass_shape,
  framed_glass_shape,
  framed_glass_optional_shape,
  all_faces_shape,
  all_faces_plain_shape,
  plant_shape,
  rooted_plant_shape,
  fire_shape,
  wall_flat_shape,
  fence_shape,
  rail_shape,
  box_shape,
  model_shape,
};

/// What a client does with the transparency of a node's textures: ignores it, cuts holes, or blends.
enum class TextureAlphaMode { opaque, clip, blend };

/// How the frames of an animated texture are laid out in its image.
enum class AnimationKind { vertical_strip };

/// A texture that cycles through frames of this size over the loop.
struct TileAnimation {
  AnimationKind anim_kind = AnimationKind::vertical_strip;
  int frame_width = 16;
  int frame_height = 16;
  double loop_seconds = 1;
};

/// What a face texture may ask beyond its name; unset options keep the client's defaults.
struct TileOptions {
  std::optional<TileAnimation> tile_animation;
  std::optional<bool> cull_back_faces;
  std::optional<bool> tile_repeats_vertically;
  std::string tint;
};

/// The texture of a face: a plain name, or a name with options, which copies share.
struct Tile {
  std::string tile_texture;
  SharedValue<TileOptions> options;

  Tile(const char* texture) : tile_texture(texture) {}
  Tile(std::string texture) : tile_texture(std::move(texture)) {}
  Tile(std::string texture, TileOptions tile_options)
      : tile_texture(std::move(texture)), options(std::move(tile_options)) {}
};

/// Whether a node's boxes are the whole cell, fixed, grown towards joined neighbours, or chosen by its mounting.
enum class BoxKind { full_cube, fixed_set, joining_set, wall_set };

/// The boxes of a node that faces +z. Fixed boxes turn with its facing or wall mounting.
struct NodeBoxes {
  BoxKind box_kind = BoxKind::full_cube;
  std::vector<Box> fixed_boxes;

  /// Added by a joining set for each neighbour that it joins: towards -z, -x, +z and +x.
  std::vector<Box> joined_front_box;
  std::vector<Box> joined_left_box;
  std::vector<Box> joined_back_box;
  std::vector<Box> joined_right_box;

  /// A wall set's box under a ceiling, on a floor, and on the wall at -x.
  Box wall_top_box{-0.5, 0.4375, -0.5, 0.5, 0.5, 0.5};
  Box wall_bottom_box{-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5};
  Box wall_side_box{-0.5, -0.5, -0.5, -0.4375, 0.5, 0.5};

  static NodeBoxes fixed(std::vector<Box> boxes) {
    return {.box_kind = BoxKind::fixed_set, .fixed_boxes = std::move(boxes)};
  }
};

/// A face of a node, for the sides on which other nodes may join it.
enum class NodeSide { top, bottom, front, left, back, right };

}  // namespace terravox

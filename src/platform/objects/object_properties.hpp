#pragma once

#include <string>
#include <vector>

#include "support/geometry/box.hpp"
#include "support/text/color.hpp"

namespace terravox {

/// Entities are pointed at by a selection box of their own, apart from the box they collide with. Vehicles that were
/// made for platforms without it seat their riders higher.
inline constexpr bool independent_selection_box_flag = true;

/// How a client draws an object: a flat sprite, a cube, a mesh, or the item it shows.
enum class VisualKind { billboard, upright_billboard, textured_cube, mesh_model, held_item_model };

/// The body and the look of a player or an entity.
struct ObjectProperties {
  int ent_max_health = 10;
  bool ent_collides_with_nodes = false;
  bool ent_collides_with_objects = true;
  Box ent_collision_box = Box::cube(0.5);
  Box ent_selection_box = Box::cube(0.5);
  double ent_step_height = 0;
  double ent_eye_height = 1.625;
  bool ent_pointable = true;
  bool ent_saved_with_map = true;

  VisualKind ent_visual_kind = VisualKind::billboard;
  Vec2 ent_visual_scale{1, 1};
  std::string ent_mesh_file;
  std::vector<std::string> ent_textures;
  Vec2 ent_sprite_grid{1, 1};
  Vec2 ent_sprite_start;
  bool ent_visible = true;
  double ent_spin_rate = 0;
  std::string ent_shown_item;
  int ent_glow = 0;
  bool ent_step_sounds = false;

  std::string ent_hover_text;
  std::string ent_name_tag;
  Color ent_name_tag_color;
};

/// The first and last frames that an animation plays of a model.
struct FrameRange {
  int first = 0;
  int last = 0;

  friend constexpr bool operator==(FrameRange, FrameRange) = default;
};

/// How a model plays a range of its frames, in frames a second, and how long it blends from the one before.
struct Animation {
  FrameRange frames;
  double speed = 15;
  double blend_seconds = 0;
  bool loops = true;
};

/// The text shown above an object, and its colour.
struct NameTag {
  std::string text;
  Color tag_color;
};

/// Where a child sits on its parent. The offset is in tenths of a node and the rotation in degrees, as in models.
struct AttachmentPose {
  std::string bone;
  Vec3 offset;
  Vec3 rotation;
};

}  // namespace terravox

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/object_properties.hpp"
#include "support/name_map.hpp"

namespace terravox {

inline constexpr std::string_view blank_texture = "blank.png";
/// The skin of a body until another is set.
inline constexpr std::string_view default_texture = "character_1.png^player_haircut_1.png";
/// The model that every player gets on joining.
inline constexpr std::string_view character_model_name = "character.b3d";

/// The five textures of a body. The mesh maps each to a material of its own.
struct BodyLayers {
  std::string skin{default_texture};
  std::string armor{blank_texture};
  /// The flat image of the wielded item.
  std::string wielditem{blank_texture};
  /// The texture of the wielded node.
  std::string cube{blank_texture};
  std::string cape{blank_texture};

  std::vector<std::string> as_list() const { return {skin, armor, wielditem, cube, cape}; }

  friend bool operator==(const BodyLayers&, const BodyLayers&) = default;
};

/// A mesh that a player can wear, with its named animations.
struct PlayerModelDef {
  /// In frames per second.
  double animation_speed = 30;
  /// Worn until the player has layers of their own.
  BodyLayers textures;
  NameMap<FrameRange> animations;
  Vec2 visual_size{1, 1};
  Box collisionbox{-0.3, 0.0, -0.3, 0.3, 1.75, 0.3};
  double stepheight = 0.6;
  double eye_height = 1.47;
};

PlayerModelDef make_character_model();

}  // namespace terravox

#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

inline constexpr std::string_view floor_sign = "signs:sign";
inline constexpr std::string_view wall_sign = "signs:wall_sign";

inline constexpr std::string_view sign_text_key = "sign_text";
inline constexpr std::string_view sign_texture_key = "sign_texture";

/// Where a sign's text hangs in front of its board.
struct TextPlace {
  Vec3 position;
  double heading = 0;
};

/// Nothing for a node that is no sign, or a sign turned where no text can hang.
std::optional<TextPlace> text_place_of(Node sign, NodePos pos);

/// The entity that draws a sign's text. It stores nothing, and takes its picture from the sign as it activates.
void define_sign_display(Game& game);

/// The first display at the sign, moved to its place, or else a new one there. Null when none can be had.
ObjectHandle place_sign_display(Game& game, NodePos pos, const TextPlace& place);

/// Shows the picture on the display, front and back.
void dress_sign_display(ObjectHandle display, const TextPlace& place, std::string_view texture);

void remove_sign_displays(Game& game, NodePos pos);

/// Leaves exactly one display at a sign with text, and none at one without.
void restore_sign_display(Game& game, NodePos pos);

}  // namespace terravox

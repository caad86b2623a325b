#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

inline constexpr std::string_view item_frame = "itemframes:frame";
inline constexpr std::string_view framed_item_key = "item";

/// The entity that shows a frame's item. It keeps the item's name, and leaves when its frame has gone.
void define_frame_display(Game& game);

/// Shows the framed item in front of the frame, if it holds one and hangs on a wall.
void show_framed_item(Game& game, NodePos pos);

/// Brings back a lost display. Once there is one, it stays as it is.
void check_framed_item(Game& game, NodePos pos);

/// Lets the framed item fall out, and takes its displays away.
void drop_framed_item(Game& game, NodePos pos);

}  // namespace terravox

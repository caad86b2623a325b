#pragma once

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The entity that shows a stand's pieces. It stores nothing, and looks at the node whenever it becomes active.
void define_stand_display(Game& game);

void spawn_stand_display(Game& game, Vec3 position);

/// Leaves one display, dressed and turned like the stand there, or none when there is no stand.
void update_stand_display(Game& game, Vec3 position);

/// Brings back a lost display, unless any object is in its place.
void restore_stand_display(Game& game, NodePos pos);

}  // namespace terravox

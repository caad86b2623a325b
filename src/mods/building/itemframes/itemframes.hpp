#pragma once

#include "builtin/game.hpp"

namespace terravox {

class MoveStoppers;

/// Frames that hang on a wall and show one item. Without `stoppers` there is nothing that could push a frame.
void define_itemframes(Game& game, MoveStoppers* stoppers);

}  // namespace terravox

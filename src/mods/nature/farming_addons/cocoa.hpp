#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class Translator;

/// Puts a young pod on the side of a jungle-tree trunk, facing it. Always gives the pile, one bean less when a pod
/// was placed outside creative mode.
PileResult place_cocoa_bean(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

/// The timer of a pod: one stage on while its trunk stands and the light is enough, else another try later.
bool grow_cocoa_plant(Game& game, NodePos pos, double elapsed);

/// The bean, the three pods, the pods that appear on jungle trees by day, and what beans are made into.
void define_cocoa(Game& game, const Translator& S);

}  // namespace terravox

#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// TNT: a block that a circuit, a flint and steel, a flame or lava beside it primes. Primed, it hops up, smokes and
/// blinks, and five seconds later it explodes; a punch before then puts the block back.
void define_tnt(Game& game);

}  // namespace terravox

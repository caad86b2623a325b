#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Unseats a rider who leaves or dies, and all of them at shutdown.
void add_unseat_handlers(Mobs& mobs);

}  // namespace terravox

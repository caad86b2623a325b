#pragma once

#include "mods/mobs/mobs/types/mob_type_def.hpp"

namespace terravox {

/// A passive animal that follows apples, is tamed by eight of them and drops one to three "mobs:pork_raw".
MobTypeDef pig_definition();
/// An animal that fights back in packs and plans its way.
MobTypeDef wolf_definition();
/// A monster that bites for 2, and burns in light and in water.
MobTypeDef zombie_definition();

}  // namespace terravox

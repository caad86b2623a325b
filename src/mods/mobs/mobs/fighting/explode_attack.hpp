#pragma once

#include "mods/mobs/mobs/fighting/attack.hpp"

namespace terravox {

/// One step of running at the target, and of the fuse that is lit within reach. True when the mob has blown itself up.
/// The blast hurts objects, and changes no node.
bool explode_attack(Mob& mob, const Engagement& engagement, double seconds);

}  // namespace terravox

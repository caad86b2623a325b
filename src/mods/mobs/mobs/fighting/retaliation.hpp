#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// A mob that has survived a punch flees, or fights back and calls for help, as is its nature.
void answer_hitter(Mob& mob, ObjectHandle hitter);

}  // namespace terravox

#pragma once

#include "mods/mobs/mobs/mob.hpp"

// Getting on and off a mob. Its type decides who may, and steers it from `do_custom` with the steps of "driving.hpp".

namespace terravox {

/// Seats the player as `mob.riding` says, off whatever they sat on before.
void attach(Mob& mob, PlayerHandle player);

/// Unseats the player, and a moment later sets them down on a free spot next to where they are.
void detach(Mobs& mobs, PlayerHandle player);

/// Unseats the rider, if any, of a mob that is dying or has left the world.
void release_rider(Mob& mob);

/// Unseats a rider who leaves or dies, and all of them at shutdown.
void add_unseat_handlers(Mobs& mobs);

/// The heading in which the rider faces. It differs from the mob's on a model that is drawn sideways.
double rider_heading(const Mob& mob);

}  // namespace terravox

#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Walks along the heading, keeping the vertical speed. Liquids slow it, and the order to stand stops it.
void set_velocity(Mob& mob, double speed = 0.01);
/// The horizontal speed.
double get_velocity(const Mob& mob);
/// The horizontal push that the players and mobs next to it give.
Vec3 collision(const Mob& mob);

/// Turns at once, or over that many steps. Gives the heading.
double set_yaw(Mob& mob, double heading, int steps = 0);
/// Faces the target at once. An extra turn is both added in radians and the number of steps that the turn takes.
/// Gives the heading.
double yaw_to_pos(Mob& mob, Vec3 target, int extra_turn = 0);
/// One step of the turn that is under way.
void continue_turn(Mob& mob);

/// The point at the height of its feet, half a node beyond its front.
Vec3 point_ahead(const Mob& mob);

/// Now and then walks towards a node that it likes to be near. True when it did.
bool do_stay_near(Mob& mob);

}  // namespace terravox

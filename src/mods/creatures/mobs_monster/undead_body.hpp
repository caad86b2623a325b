#pragma once

#include "mods/mobs/mobs/types/mob_type_def.hpp"

namespace terravox {

// The skeleton and the zombie share a model, and so its frames and its box, and they walk and fight alike.

inline const Box undead_box{-0.25, -1, -0.3, 0.25, 0.75, 0.3};

inline MobAnimationDef undead_animation() {
  return {.speed_normal = 10, .clips = {{"stand", {0, 79}}, {"walk", {168, 188}}, {"run", {168, 188}}}};
}

/// The shared cries, with the creature's own sound for the idle moments.
inline MobSounds undead_sounds(std::string random) {
  return {.random = std::move(random),
          .war_cry = "mobs_zombie.3",
          .attack = "mobs_zombie.2",
          .damage = "mobs_zombie_hit",
          .death = "mobs_zombie_death"};
}

/// What the skeleton and the zombie share; each adds its hit points, damage and drops.
MobTypeDef walking_undead_definition(std::string texture, std::string idle_sound);

}  // namespace terravox

/*
 * Builds the definition that the skeleton and the zombie start from, with the texture and the idle
 * sound as the parts that vary.
 */
#include "mods/creatures/mobs_monster/undead_body.hpp"

namespace terravox {

MobTypeDef walking_undead_definition(std::string texture, std::string idle_sound) {
  // Both speeds are 0.5, so the creature gets no faster when it runs. Hit points, damage and drops
  // are not set here and are left to the caller.
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_zombie.b3d",
      .textures = {{std::move(texture)}},
      .collisionbox = undead_box,
      .animation = undead_animation(),
      .makes_footstep_sound = true,
      .sounds = undead_sounds(std::move(idle_sound)),
      .view_range = 15,
      .walk_velocity = 0.5,
      .run_velocity = 0.5,
      .jump = false,
      .light_damage = 2,
      .water_damage = 2,
      .walk_chance = 75,
      .group_attack = true,
      .attack_npcs = true,
  };
}

}  // namespace terravox

/*
 * Emits three particles within 0.1 seconds that rise at 2.5 and hardly slow: the strongest
 * downward pull, 0.02, takes off just 0.12 over the longest life of 6 seconds.
 */
#include "builtin/game/entities/smoke.hpp"

#include "platform/players/effects.hpp"

namespace terravox {

void puff_of_smoke(Effects& effects, Vec3 at) {
  effects.start_particle_emitter({
      .particle_count = 3,
      .spawn_duration = 0.1,
      .pos_min = at + Vec3{-0.1, 0.1, -0.1},
      .pos_max = at + Vec3{0.1, 0.2, 0.1},
      .vel_min = {0, 2.5, 0},
      .vel_max = {0, 2.5, 0},
      .acc_min = {-0.15, -0.02, -0.15},
      .acc_max = {0.15, -0.01, 0.15},
      .life_min = 4,
      .life_max = 6,
      .size_min = 2,
      .size_max = 4,
      .particle_texture = "item_smoke.png",
  });
}

}  // namespace terravox

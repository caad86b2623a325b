/*
 * Names the frame ranges of the player mesh by animation.
 */
#include "mods/player/player_api/player_model.hpp"

namespace terravox {

// Speed, layers, size, box and heights keep PlayerModelDef's defaults, so "mine", frames 189 to
// 198, plays at 30 frames a second.
PlayerModelDef make_character_model() {
  return {.animations = {
              {"stand", {0, 0}},
              {"sit", {81, 160}},
              {"lay", {162, 166}},
              {"walk", {168, 187}},
              {"mine", {189, 198}},
              {"walk_mine", {200, 219}},
              {"sneak_stand", {221, 261}},
              {"sneak_walk", {262, 282}},
              {"sneak_mine", {283, 293}},
              {"sneak_walk_mine", {294, 314}},
              {"ride", {315, 395}},
          }};
}

}  // namespace terravox

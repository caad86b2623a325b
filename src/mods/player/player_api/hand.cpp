/*
 * Builds the node definition of the empty hand in one of two strengths, chosen by a single flag.
 * Both share look and punch interval; creative mode adds reach, damage and almost uniform digging,
 * while survival leaves the reach unset.
 */
#include "mods/player/player_api/hand.hpp"

namespace terravox {
namespace {

constexpr double punch_interval = 0.5;
constexpr double creative_reach = 10;

DigCapabilities survival_powers() {
  return {.cap_punch_interval = punch_interval,
          .cap_drop_level = 0,
          .cap_group_digging =
              {
                  {"crumbly", {.dig_times = {5.0, 3.0, 2.0}, .dig_uses = 0, .dig_max_level = 1}},
                  {"snappy", {.dig_times = {0.5, 0.5, 0.5}, .dig_uses = 0, .dig_max_level = 1}},
                  {"choppy", {.dig_times = {6.0, 4.0, 3.0}, .dig_uses = 0, .dig_max_level = 1}},
                  {"cracky", {.dig_times = {7.0, 5.0, 4.0}, .dig_uses = 0, .dig_max_level = 1}},
                  {"oddly_breakable_by_hand", {.dig_times = {3.5, 2.0, 0.7}, .dig_uses = 0}},
              },
          .cap_damage_groups = {{"fleshy", 1}}};
}

/// A dig's time is divided by the difference in level, so these long times make short digs of nearly equal length.
DigCapabilities creative_powers() {
  // A level difference of 192 gives 128 / 192, about 0.67 seconds, and one of 189 about 0.68, so a
  // node's level hardly matters. The three times are equal, so it makes no difference which one
  // applies.
  constexpr GroupDigging digging{.dig_times = {128.0, 128.0, 128.0}, .dig_uses = 0, .dig_max_level = 192};

  DigCapabilities powers{
      .cap_punch_interval = punch_interval, .cap_drop_level = 3, .cap_damage_groups = {{"fleshy", 5}}};
  // These are the same five groups that the survival hand digs; one left out here would be
  // diggable only in survival.
  for (const char* group : {"crumbly", "cracky", "snappy", "choppy", "oddly_breakable_by_hand"}) {
    powers.cap_group_digging.emplace(group, digging);
  }
  return powers;
}

}  // namespace

NodeTypeDef make_hand(bool creative_mode) {
  return {.item = {.icon_texture = "blank.png",
                   .held_scale = {1, 1, 0.7},
                   .reach_distance = creative_mode ? std::optional(creative_reach) : std::nullopt,
                   .dig_capabilities = creative_mode ? creative_powers() : survival_powers(),
                   .placement_prediction = ""},
          .render_style = RenderStyle::model_shape,
          .mesh_file = "hand.b3d",
          .face_textures = {"character_1.png"},
          .light_param_mode = LightParamMode::stores_light,
          .dig_yield = ""};
}

}  // namespace terravox

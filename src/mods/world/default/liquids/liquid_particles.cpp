/*
 * Emits drops under liquids and sparks over lava. A periodic action visits liquid nodes, reads the
 * cells around them, and starts short-lived emitters that both effects build from one common
 * shape.
 */
#include "mods/world/default/liquids/liquid_particles.hpp"

#include "builtin/game/registration.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

// Used both as the life of an emitter and as the interval of the action, so an emitter has run out
// by the time the same node can start another.
constexpr double emitter_seconds = 15;

/// A few particles that start anywhere in the middle plane of a cell, and move straight up or down.
ParticleEmitter trickle_from(NodePos pos, double upward_speed) {
  // No height, so all particles start level, spread over the whole width of the cell.
  constexpr Vec3 half_plane{0.5, 0, 0.5};
  const Vec3 velocity{0, upward_speed, 0};
  return {
      .particle_count = 5,
      .spawn_duration = emitter_seconds,
      .pos_min = pos.center() - half_plane,
      .pos_max = pos.center() + half_plane,
      .vel_min = velocity,
      .vel_max = velocity,
      .life_min = 2,
      .life_max = 2,
      .keep_vertical = true,
  };
}

void drip(Effects& effects, NodePos ceiling, Node liquid) {
  const NodeTypeDef* type = liquid.definition();
  // Drops take their colour from the liquid's first face texture, so a liquid without a definition
  // or textures has none.
  if (!type || type->face_textures.empty()) return;

  ParticleEmitter drops = trickle_from(ceiling, -1);
  // Lives now range from 2 to 4 seconds; at one node per second a drop falls 2 to 4 nodes.
  drops.life_max = 4;
  drops.particle_texture = type->face_textures.front().tile_texture + "^[resize:16x16^[mask:default_liquid_drop.png";
  effects.start_particle_emitter(drops);
}

void spark(Effects& effects, NodePos lava) {
  // Rises one node per second for 2 seconds, so about 2 nodes.
  ParticleEmitter sparks = trickle_from(lava, 1);
  sparks.particle_texture = "default_lava.png";
  sparks.particle_glow = 3;
  effects.start_particle_emitter(sparks);
}

void emit_particles(Game& game, const ActionSite& site) {
  // For a liquid at height 10, the ceiling is the cell at 9 and the air must be at 8. Thicker
  // ceilings stay dry.
  if (game.map.read_node(site.pos.below(2)).is_air()) drip(game.effects, site.pos.below(), site.node);

  const bool is_lava = site.node.is("default:lava_source") || site.node.is("default:lava_flowing");
  // Sparks need open air directly above, so covered lava and the inside of a lake give none.
  if (is_lava && game.map.read_node(site.pos.above()).is_air()) spark(game.effects, site.pos);
}

}  // namespace

void define_liquid_particles(Game& game) {
  // An unset flag counts as on.
  if (!game.settings.setting_flag("enable_liquid_particles").value_or(true)) return;
  // Each liquid node has a one in three chance per run, which limits how many emitters a large
  // lake starts.
  define_periodic_node_action(game, {.action_label = "Liquid particles",
                                     .match_nodes = {"group:liquid"},
                                     .run_interval = emitter_seconds,
                                     .run_chance = 3,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = emit_particles});
}

}  // namespace terravox

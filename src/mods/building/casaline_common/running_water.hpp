#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

/// A range of start speeds, in nodes per second.
struct SpeedRange {
  double min = 0;
  double max = 0;
};

/// A stream of water particles, for a node with facing 0; it turns with the node.
struct ParticleDef {
  /// Where the stream starts, from the node's centre.
  Vec3 outlet;
  SpeedRange velocity_x;
  /// Negative flows down.
  double velocity_y = 0;
  SpeedRange velocity_z;
  /// Half the width of the start area along x and z.
  double spread = 0;
  bool die_on_collision = false;
};

/// Stops the water that runs at the node, or else starts it with its looping sound. A node with a facing beyond the
/// four horizontal ones gets none.
void start_particle_spawner(Game& game, NodePos pos, Node node, const ParticleDef& stream, std::string_view sound_name);

/// Stops whatever water the node has recorded.
void stop_particle_spawner(Game& game, NodePos pos);

}  // namespace terravox

#pragma once

#include <optional>

#include "mods/nature/weather/weather_type.hpp"
#include "platform/players/effects.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// What the downfall needs to know of a viewer's surroundings. The server answers from its map, and a client from
/// what it has of the world and what the server told it.
class DownfallGround {
 public:
  virtual ~DownfallGround() = default;

  /// False for a flowing liquid and for a cell that is not loaded.
  virtual bool holds_liquid_source(NodePos pos) const = 0;
  /// Nothing when the light there is not known.
  virtual std::optional<int> midday_light(NodePos pos) const = 0;
};

/// One viewer of the downfall. A cloud height of 0 or none means the usual one.
struct DownfallViewer {
  Vec3 position;
  std::optional<double> cloud_height;
};

/// The short-lived emitter that shows the weather around the viewer, or nothing when the viewer stands above the
/// clouds, deep below ground, under cover or in a liquid. The server and the clients both draw through it, so the
/// weather looks the same whoever draws it.
std::optional<ParticleEmitter> make_downfall(const WeatherTypeDef& weather, Vec3 wind, const DownfallViewer& viewer,
                                             const DownfallGround& ground);

}  // namespace terravox

#pragma once

#include <functional>
#include <span>

#include "builtin/game.hpp"
#include "mods/nature/flowers/flower_table.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The flowers, the two mushrooms and the waterlily, how they spread, and where the generator puts them.
class Flowers {
 public:
  explicit Flowers(Game& game);
  /// Its actions refer to it.
  Flowers(const Flowers&) = delete;
  Flowers& operator=(const Flowers&) = delete;

  const std::span<const FlowerEntry> datas = flower_table;

  // The spread actions call these through the member at every run, so a mod may replace them.

  /// One turn of a plant of the group "flora": it seeds itself, or now and then a flower, onto lit ground like its own.
  std::function<void(NodePos, Node)> flower_spread;
  /// One turn of a mushroom: it spreads in the dark, and dies in full sunlight.
  std::function<void(NodePos, Node)> mushroom_spread;

  /// The wild flowers of the old generator, which knows no biomes.
  void register_mgv6_decorations();
  /// The wild flowers of every other generator, in the forests and grasslands.
  void register_decorations();

 private:
  Game& game_;
};

}  // namespace terravox

#pragma once

#include <optional>

#include "platform/mapgen/canvas.hpp"
#include "platform/mapgen/generated_chunk.hpp"

namespace terravox {

struct DungeonLayout;

/// Builds a dungeon into some of the chunks, of a masonry that suits the stone around it. One in desert stone is a
/// temple. A game without "mapgen_cobble" has none.
class Dungeons {
 public:
  Dungeons(std::uint64_t world_seed, const ItemTable& items);

  /// Adds the rooms to the output.
  void build(Canvas& canvas, const NodeArea& chunk, const BiomeTable& biomes, MapGeneratorOutput& output) const;

 private:
  struct Masonry {
    ContentId wall;
    /// Takes the wall's place in damp patches.
    ContentId weathered_wall;
    ContentId stair;
  };

  static std::optional<Masonry> find_masonry(const ItemTable& items, std::string_view wall,
                                             std::string_view weathered_wall, std::string_view stair);
  bool may_replace(const Canvas& canvas, NodePos pos) const;
  void build_walls(Canvas& canvas, const NodeArea& space, const Masonry& masonry) const;
  void build_layout(Canvas& canvas, const DungeonLayout& layout, const Masonry& masonry) const;

  std::uint64_t seed_;
  NoiseSource dampness_;
  std::optional<Masonry> cobble_;
  std::optional<Masonry> sandstone_brick_;
  std::optional<Masonry> desert_stone_;
  std::optional<ContentId> sandstone_;
  std::optional<ContentId> bedrock_;
};

}  // namespace terravox

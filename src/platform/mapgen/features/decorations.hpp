#pragma once

#include <optional>
#include <vector>

#include "platform/mapgen/canvas.hpp"
#include "platform/mapgen/features/stamp.hpp"
#include "platform/mapgen/node_names.hpp"

namespace terravox {

/// How far from its ground node a decoration can put anything.
struct Reach {
  int sideways = 0;
  int up = 0;
  int down = 0;

  void include(Reach other) {
    *this = {std::max(sideways, other.sideways), std::max(up, other.up), std::max(down, other.down)};
  }
};

/// A decoration entry, ready to be placed.
class Decoration {
 public:
  /// A ground node that it is to stand on, and the draws for what stands there.
  using SiteVisitor = FunctionRef<void(NodePos ground, SeededRandom& random)>;

  /// `index` is its place among the decorations, which keeps its draws apart from theirs.
  Decoration(const DecorationEntry& entry, std::uint64_t world_seed, std::size_t index, const BiomeTable& biomes,
             ItemTable& items);

  bool is_structure() const { return stamp_.has_value(); }
  Reach reach() const;
  bool occurs_in(BiomeIndex biome) const { return biomes_[biome]; }
  /// Whether the biome, the height and the ground node are right for it.
  bool suits(const Column& column, ContentId ground) const;
  /// The fraction of suitable ground that it takes around there.
  double density_at(int x, int z) const;

  /// Leaves out the outermost columns and the top layer of the canvas, whose neighbours are unknown.
  void for_each_site(const Canvas& canvas, SiteVisitor visit) const;
  void put(Canvas& canvas, NodePos ground, SeededRandom& random) const;

 private:
  bool has_required_neighbors(const Canvas& canvas, NodePos ground) const;
  /// The cell of the schematic that comes to lie on the ground node's column.
  NodePos anchor() const;
  int tallest_column() const;
  void put_structure(Canvas& canvas, NodePos ground, SeededRandom& random) const;
  void put_column(Canvas& canvas, NodePos ground, SeededRandom& random) const;

  DecorationDef definition_;
  std::uint64_t seed_;
  std::vector<bool> biomes_;
  ContentSet grounds_;
  ContentSet neighbors_;
  std::vector<ContentId> nodes_;
  std::optional<NoiseSource> density_;
  std::optional<Stamp> stamp_;
};

/// Places the structures, at most one on a column, and then the single nodes, each kind in the order given.
void decorate(Canvas& canvas, std::span<const Decoration> decorations);

}  // namespace terravox

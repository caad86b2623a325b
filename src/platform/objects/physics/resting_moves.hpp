#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/map/blocks/block_watch.hpp"
#include "platform/objects/physics/obstacles.hpp"
#include "support/memory/large_page_allocator.hpp"

namespace terravox {

/// The last move of each object that began at rest and ended where it began, as one that rests on what is not a whole
/// cube makes in every step. While the object, the step and all that the move read stay the same, so does its outcome,
/// and the move need not gather its surroundings again.
class RestingMoves {
 public:
  RestingMoves(const Platform& platform, const ObjectTable& objects);

  /// The contact that the object's move would end in, when it is the move remembered and nothing that it read has
  /// changed since; null otherwise.
  const Objects::Contact* repeated(const ObjectRecord& object, double seconds) const;
  /// Still, and pulled only up or down: such a body never climbs, so its surroundings are all that its move reads.
  static bool begins_at_rest(const ObjectRecord& object);
  /// After a move that began at rest and left the object where it was. `changes_before` is the objects' change count
  /// before it gathered its obstacles: the bodies it found must not have changed since.
  void remember(const ObjectRecord& object, double seconds, const Obstacles& obstacles, std::uint64_t changes_before);
  /// Asks for what `repeated` compares first, a few turns ahead of it: the moves lie far apart in memory, one an
  /// object.
  void prefetch(const ObjectRecord& object) const;

 private:
  /// A resting body seldom reads more than two blocks; one that reads more is not remembered.
  static constexpr std::size_t max_blocks = 4;

  /// Each begins a cache line, so that what tells a move apart, all before its contact, lies in the first two.
  struct alignas(64) Move {
    std::uint32_t serial = 0;
    bool is_solid_body = false;
    std::uint8_t block_count = 0;
    Vec3 position;
    Vec3 acceleration;
    double seconds = 0;
    Box shape;
    std::uint64_t item_revision = 0;
    Objects::Contact contact;
    /// Only for a solid body, which looks for the others.
    std::optional<NodeArea> body_cells;
    GridChanges body_changes;
    Box largest_body;
    std::array<BlockWatch, max_blocks> blocks;
  };

  bool is_same_move(const Move& move, const ObjectRecord& object, double seconds) const;
  bool are_blocks_unchanged(const Move& move) const;
  bool are_bodies_unchanged(const Move& move, const ObjectRecord& object) const;

  const Map& map_;
  const ItemTable& items_;
  const ObjectTable& objects_;
  /// By the slot of the object's id.
  std::vector<Move, LargePageAllocator<Move>> moves_;
};

}  // namespace terravox

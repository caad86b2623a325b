#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/objects/object_grid.hpp"
#include "support/prefetch.hpp"

namespace terravox {

/// Keeps the objects' records, and finds them by id, by age and by place. It runs no handler.
class ObjectTable {
 public:
  explicit ObjectTable(Platform& platform) : platform_(platform) {}

  ObjectRecord& add(Vec3 position, const ObjectProperties& properties);
  /// The same for a player's body, which also joins the players' grid.
  ObjectRecord& add_player(Vec3 position, const ObjectProperties& properties);
  /// Lists an entity among those that look for their own kind near them, in a grid of their own.
  void list_as_kin(ObjectRecord& object);
  /// Takes it out of every query. Its memory stays until `free_removed`.
  void remove(ObjectRecord& object);
  void free_removed();

  /// Its riders come along.
  void move(ObjectRecord& object, Vec3 position);
  /// Puts an attached object where its parent carries it.
  void move_to_seat(ObjectRecord& child);
  /// After its collision properties may have changed, with the box that it had before.
  void note_body(ObjectRecord& object, const Box& box_before);
  /// After it was attached or let go, which a moving body's search for others looks at.
  void note_parent(ObjectRecord& object);

  ObjectRecord* find(ObjectId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    ObjectRecord* object = slots_[id.slot].get();
    return object && object->handle.id() == id && object->presence != Presence::gone ? object : nullptr;
  }

  /// Asks for the slot through which the object's record is found, without waiting for it.
  void prefetch_slot(ObjectId id) const {
    if (id.slot < slots_.size()) prefetch_memory(&slots_[id.slot]);
  }
  /// Asks for the front of the object's record, where what most readers need of it lies. It waits for the slot.
  void prefetch_record(ObjectId id) const {
    constexpr std::size_t front_bytes = 256;
    if (id.slot < slots_.size()) prefetch_memory(slots_[id.slot].get(), front_bytes);
  }

  /// Oldest first, with those that were removed in this step. It only grows while handlers run.
  const std::vector<ObjectRecord*>& in_order() const { return in_order_; }

  /// Visits the live entities, oldest first. The visitor may run handlers; entities that these add are left out.
  void for_each_entity(std::invocable<ObjectRecord&> auto visit) const {
    for (std::size_t index = 0, count = in_order_.size(); index < count; ++index) {
      if (in_order_[index]->is_live_entity()) visit(*in_order_[index]);
    }
  }

  /// Visits, in no useful order, the objects whose position is in the region and some that are near it.
  void for_each_around(const Box& region, std::invocable<const ObjectRecord&> auto visit) const {
    if (const NodeArea cells = FineGrid::cells_of(region); cells.volume() <= max_fine_cells) {
      fine_grid_.for_each_in(cells, visit);
    } else if (const NodeArea blocks = BlockGrid::cells_of(region); blocks.volume() <= std::ssize(in_order_)) {
      block_grid_.for_each_in(blocks, visit);
    } else {
      for (const ObjectRecord* object : in_order_) {
        if (object->presence != Presence::gone) visit(*object);
      }
    }
  }

  /// Visits, in no useful order, the players whose position is in the region and some that are near it, with those
  /// that are leaving in this step.
  void for_each_player_around(const Box& region, std::invocable<const ObjectRecord&> auto visit) const {
    player_grid_.for_each_in(PlayerGrid::cells_of(region), visit);
  }
  /// How many cells of the players' grid `for_each_player_around` looks up for the region.
  static std::int64_t player_cells_around(const Box& region) { return PlayerGrid::cells_of(region).volume(); }

  /// Visits, in no useful order, the live solid bodies whose position is in the region and some that are near it.
  /// The cell of the resident, if given, costs no lookup.
  void for_each_body_around(const Box& region, const ObjectRecord* resident,
                            std::invocable<const ObjectRecord&> auto visit) const {
    if (const NodeArea cells = BodyGrid::cells_of(region); cells.volume() <= max_body_cells) {
      body_grid_.for_each_in(cells, resident && resident->is_listed_body ? resident : nullptr, visit);
    } else {
      for_each_around(region, [&](const ObjectRecord& object) {
        if (object.is_listed_body) visit(object);
      });
    }
  }

  /// The cells of the solid bodies' grid that `for_each_body_around` reads for the region; nothing when it reads
  /// more than these.
  std::optional<NodeArea> body_cells_around(const Box& region) const {
    const NodeArea cells = BodyGrid::cells_of(region);
    return cells.volume() <= max_body_cells ? std::optional(cells) : std::nullopt;
  }
  /// What the solid bodies in those cells have seen; a change counts where one comes, goes, moves, changes its box or
  /// is attached or let go. The cell of the resident, if given, costs no lookup.
  GridChanges body_changes_in(const NodeArea& cells, const ObjectRecord* resident) const {
    return body_grid_.changes_in(cells, resident && resident->is_listed_body ? resident : nullptr);
  }

  int count_in_block(BlockPos block) const;
  /// The block of the object's nearest node, as the grid of blocks keeps it with every move: no rounding.
  static BlockPos block_of(const ObjectRecord& object) {
    const NodePos cell = object.block_link.cell;
    return {cell.x, cell.y, cell.z};
  }

  /// Grows with every addition, removal and move of an object, and with every `note_change`.
  std::uint64_t change_count() const { return changes_; }
  /// Whether any of those changes came after the count `since` among the entities listed as kin in and near the
  /// region, whose searches other objects do not concern.
  bool has_kin_changed_around(const Box& region, std::uint64_t since) const;
  /// The cells of the kin's grid that `has_kin_changed_around` reads for the region; nothing when it reads more.
  static std::optional<NodeArea> kin_cells_around(const Box& region);
  /// The same question for those cells, which a search that is asked again and again need not work out each time.
  bool has_kin_changed_in(const NodeArea& cells, std::uint64_t since) const {
    return kin_grid_.has_changed_since(cells, since);
  }
  /// Asks for what `has_kin_changed_around` reads first for a region around the object.
  void prefetch_kin_changes_near(const ObjectRecord& object) const { kin_grid_.prefetch_stamps(object); }
  /// Something about the object that searches around it look at has changed. It wakes the object, if it rests.
  void note_change(ObjectRecord& object);

  /// Holds the collision box of every solid body so far, so it tells how far from a place one of them can matter.
  const Box& largest_body() const { return largest_body_; }

 private:
  static constexpr int max_fine_cells = 27;
  static constexpr int max_body_cells = 27;

  using FineGrid = ObjectGrid<2, &ObjectRecord::fine_link>;
  /// Its cells are the map's blocks, so that an object's link to it names the block that it is in.
  static constexpr int block_cell_bits = 4;
  static_assert(1 << block_cell_bits == block_edge);
  using BlockGrid = ObjectGrid<block_cell_bits, &ObjectRecord::block_link>;
  /// Only the solid bodies, which are all that a moving body looks for: the items lying about are left out of its walk.
  using BodyGrid =
      ObjectGrid<2, &ObjectRecord::body_link, GridBookkeeping{.stamps_moves = true, .knows_neighbours = true}>;
  /// Only the players, for the sounds and particles that reach those near their source, which would otherwise pass
  /// over every mob and item in the cells around. A sound carries 16 to 64 nodes, so cells of 64 nodes a side put its
  /// reach in 1 to 27 of them, fewer than the players of a busy server, while players far apart seldom share a cell.
  using PlayerGrid = ObjectGrid<6, &ObjectRecord::player_link>;
  /// Only the entities listed as kin, such as the piles that merge with their like: mobs walking past them then leave
  /// these searches' stamps alone.
  using KinGrid = ObjectGrid<2, &ObjectRecord::kin_link, GridBookkeeping{.stamps_moves = true, .stamps_by_cell = true}>;

  /// Copies what the bodies' searches read beside the body's link in their grid.
  static void keep_body_facts(ObjectRecord& object);
  std::uint32_t take_free_slot();
  void take_removed_out_of_order();

  Platform& platform_;
  std::vector<std::unique_ptr<ObjectRecord>> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<ObjectRecord*> in_order_;
  std::vector<std::uint32_t> removed_slots_;
  /// Kept, so that freeing allocates nothing.
  std::vector<std::ptrdiff_t> removed_places_;
  std::uint32_t last_serial_ = 0;
  std::uint64_t changes_ = 0;

  FineGrid fine_grid_;
  BlockGrid block_grid_;
  BodyGrid body_grid_;
  PlayerGrid player_grid_;
  KinGrid kin_grid_;
  Box largest_body_;
};

}  // namespace terravox

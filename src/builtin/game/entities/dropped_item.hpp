#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/objects/entity.hpp"

namespace terravox {

inline constexpr std::string_view dropped_item_type = "__builtin:item";

/// A pile that lies in the world: `object.entity_as<DroppedItem>()`. It falls, slides, drifts, burns, merges with its
/// like and expires, and a player gets it by punching it or by coming near.
class DroppedItem final : public Entity {
 public:
  /// What all dropped items of a game share.
  struct Rules;

  DroppedItem(Game& game, std::shared_ptr<Rules> rules);

  const ItemPile& pile() const { return pile_; }
  /// Carries and shows this pile from now on.
  void set_item(ItemPile pile);
  /// Removes the entity, and gives what it carried.
  ItemPile take_and_despawn();
  /// Takes in the other's pile and removes the other, when the two stack and fit into one.
  bool try_merge_with(DroppedItem& other);

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  void handle_step(double seconds) override;
  bool handle_resting_step(double seconds) override;
  bool is_sought_by_kin() const override { return true; }
  bool handle_entity_punch(const Punch& punch, int damage) override;
  std::string snapshot_static_data() const override;
  std::string_view write_static_data(StaticDataRoom& room) const override;
  void prefetch_static_data() const override;
  std::string describe_contents() const override { return pile_.pile_to_text(); }

  /// Seconds since it was dropped, or last took in another. It comes first, with what a resting turn reads.
  double age = 0;
  /// A pickup has claimed it, so nothing else may have it. It is given up through `release_claim`.
  bool collectioner = false;
  /// Lets others have it again.
  void release_claim();

 private:
  struct NodeFacts;

  /// Its stored text, written over `room`.
  void write_record(std::string& room) const;
  bool is_as_old_as(const DroppedItem& other) const;
  void burn();
  void escape_from_solid_node();
  void fall_slide_or_rest(const NodeFacts& below);
  void merge_with_neighbors(Vec3 position);
  void rest_if_still(Vec3 position, NodePos below);

  /// It found no way out of a solid node, and does not look again.
  bool stuck_ = false;
  /// Whether the last search for piles to merge found none; false while one may be found.
  bool has_searched_in_vain_ = false;
  /// The game time up to which `age` is counted.
  double aged_until_;
  Game& game_;
  std::shared_ptr<Rules> rules_;
  ItemPile pile_;
  /// When and where that search was made, with the revision of the items that it saw.
  std::uint64_t searched_in_vain_at_ = 0;
  std::uint64_t searched_in_vain_revision_ = 0;
  Vec3 searched_in_vain_from_;

 public:
  /// The name of the player who dropped it, if one did. It comes last, since only storing the item reads it: what
  /// every step reads of thousands of items lying about then fits the cache lines that are asked for ahead of a turn.
  std::string dropped_by;
};

/// Defines the dropped and the thrown item, and the pickup of dropped items by nearby players.
void define_item_entities(Game& game);

/// The handle tests false when no entity could be made there.
ObjectHandle make_item_entity(Game& game, Vec3 position, const ItemPile& pile);

}  // namespace terravox

/*
 * Makes leaves wither after their trunk is gone. The loss of a trunk arms a random timer on the
 * leaves around it; when one fires, the leaf stays if another trunk of its species is within the
 * radius, and otherwise drops its yield and vanishes. Leaves placed by a player carry a mark in
 * param2 and are passed over when timers are armed. The handlers of one species share a single
 * constant object, which lives as long as one of them does.
 */
#include "mods/world/default/plants/leaf_decay.hpp"

#include <memory>

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "support/errors.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// The second byte of a leaf that a player has placed.
constexpr int placed_by_player = 1;

// Draws whole tenths, which gives 4.0 to 16.0 seconds in steps of 0.1: a draw of 57 becomes 5.7.
// The spread keeps a crown from vanishing all at once.
double random_decay_seconds(SeededRandom& random) {
  constexpr int min_tenths = 40;
  constexpr int max_tenths = 160;
  return random.random_int_between(min_tenths, max_tenths) / 10.0;
}

// Each offset stays within half a node of the centre, so a drop appears inside the cell of the
// leaf it came from.
Vec3 random_point_in(NodePos pos, SeededRandom& random) {
  const double x = random.fraction() - 0.5;
  const double y = random.fraction() - 0.5;
  const double z = random.fraction() - 0.5;
  return pos.center() + Vec3{x, y, z};
}

/// The decay of one species, shared by the handlers of its trunks and leaves.
class LeafDecay {
 public:
  // The names are resolved into matchers once, here; the species itself is not kept.
  LeafDecay(const ItemRegistry& items, const LeafDecayDef& species)
      : trunks_(items.make_matcher(species.trunks)),
        leaves_(items.make_matcher(species.leaves)),
        radius_(species.radius) {}

  void schedule_leaves_around(Game& game, NodePos trunk_pos) const {
    // With a radius of 3 the box is 7 nodes wide each way, 343 cells in all.
    for (const NodePos pos : game.map.list_nodes_in_box(NodeArea::around(trunk_pos, radius_), leaves_)) {
      const NodeTimer timer = game.map.node_timer_at(pos);
      // A running timer is left alone. Arming it again for each trunk of a tree being felled would
      // keep putting the decay off.
      if (game.map.read_node(pos).param2 == placed_by_player || timer.timer_is_armed()) continue;
      timer.timer_arm(random_decay_seconds(game.random));
    }
  }

  void decay_unless_held(Game& game, NodePos pos) const {
    // Tested when the timer fires and not when the trunk falls, so a leaf between two trees stays
    // while either trunk is in reach.
    if (game.map.find_nearby_node(pos, radius_, trunks_)) return;

    // The yield is looked up by the name of the node still on the map, so this has to come before
    // the node is cleared.
    for (const ItemPile& drop : node_drop_list(game, game.map.read_node(pos).name())) {
      if (!withers(drop)) game.objects.drop_item_at(random_point_in(pos, game.random), drop);
    }
    game.map.clear_node(pos);
    // Comes after the clearing, so that nodes which rested on or hung from the leaf find it gone.
    settle_nodes_around(game, pos);
  }

 private:
  /// A single leaf leaves nothing behind; fruit, saplings and whole piles do.
  bool withers(const ItemPile& drop) const {
    // An apple is listed among the leaves of its tree, so it needs a "leafdecay_drop" rating to
    // fall as an item. A sapling is not listed and drops anyway.
    return drop.pile_count() == 1 && leaves_.matches(*drop.type()) && drop.rating("leafdecay_drop") == 0;
  }

  NodeMatcher trunks_;
  NodeMatcher leaves_;
  int radius_;
};

void mark_placed_leaves(Map& map, NodePos pos, PlayerHandle placer) {
  // Without a placer there is no mark, and the leaf decays like a grown one.
  if (placer) map.write_node(pos, map.read_node(pos).with_param2(placed_by_player));
}

}  // namespace

void register_leafdecay(Game& game, const LeafDecayDef& species) {
  if (species.trunks.empty() || species.leaves.empty() || species.radius <= 0) {
    throw ModError("Leaf decay needs trunks, leaves and a radius");
  }

  const auto decay = std::make_shared<const LeafDecay>(game.items, species);
  const auto handle_trunk_gone = [decay](Game& game, NodePos pos, Node) { decay->schedule_leaves_around(game, pos); };
  const auto handle_leaf_timer = [decay](Game& game, NodePos pos, double) {
    decay->decay_unless_held(game, pos);
    return false;
  };

  // The handlers are copied into each definition, and the copies share one decay object through
  // its pointer.
  for (const std::string& name : species.trunks) {
    game.items.amend_node(name, [&](NodeTypeDef& trunk) { trunk.handle_after_destruct = handle_trunk_gone; });
  }
  for (const std::string& name : species.leaves) {
    game.items.amend_node(name, [&](NodeTypeDef& leaves) { leaves.handle_node_timer = handle_leaf_timer; });
  }
}

void define_leaf_decay(Game& game, DefaultMod& base) {
  base.after_place_leaves = [&game](NodePos pos, PlayerHandle placer) { mark_placed_leaves(game.map, pos, placer); };

  const bool is_v6 = game.mapgen.map_generator_setting("mg_name") == "v6";
  const LeafDecayDef all_species[] = {
      {{"default:tree"}, {"default:apple", "default:leaves"}, is_v6 ? 2 : 3},
      {{"default:jungletree"}, {"default:jungleleaves"}, is_v6 ? 3 : 2},
      {{"default:pine_tree"}, {"default:pine_needles"}, 3},
      {{"default:acacia_tree"}, {"default:acacia_leaves"}, 2},
      {{"default:birch_tree"}, {"default:birch_leaves"}, 3},
      {{"default:bush_stem"}, {"default:bush_leaves"}, 1},
      {{"default:acacia_bush_stem"}, {"default:acacia_bush_leaves"}, 1},
      {{"default:pine_bush_stem"}, {"default:pine_bush_needles"}, 1},
      {{"default:cherry_blossom_tree"}, {"default:cherry_blossom_leaves"}, 3},
  };
  for (const LeafDecayDef& species : all_species) register_leafdecay(game, species);
}

}  // namespace terravox

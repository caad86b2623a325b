/*
 * Builds and registers the nodes for the rows of two constant tables: trunk, planks, leaves and
 * sapling for a tree, and stem, leaves and sapling for a bush. The entry point at the bottom hands
 * each row to a define function, which calls small builders and passes their results to the item
 * registry. Trees and bushes share the leaf and sapling builders; what differs is changed on the
 * returned definition before it is registered. The leaf and sapling handlers hold a reference to
 * the DefaultMod, which must therefore outlive the nodes.
 */
#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/plants/saplings.hpp"

namespace terravox {
namespace {

using namespace node_forms;

// Decides solidity, the title's noun and, for tree leaves, the drops and the speed rating. Needles
// are solid, while dense and open leaves are not.
enum class Foliage {
  open,
  /// It slows whoever walks through.
  dense,
  /// They bear a player's weight, and no vines grow in them.
  needles,
};

// Rows that give just a name keep the default box; birch and the bushes set their own.
struct Sapling {
  std::string_view name;
  /// Of its selection box.
  double radius = 0.3;
  // Upper end of the box, measured from the node's centre. With the lower end at -0.5, the default
  // makes a box 0.85 high.
  double top = 0.35;
};

struct Tree {
  std::string_view title;
  // Names the node and, through `texture_of`, its bark texture and its "_top" texture.
  std::string_view trunk;
  std::string_view planks;
  std::string_view leaves;
  Sapling sapling;
  Foliage foliage;
  /// Its wood's rating both as "choppy" and as "flammable".
  int softness;
};

// clang-format off
constexpr Tree trees[] = {
    {"Apple", "default:tree", "default:wood", "default:leaves",
     {"default:sapling"}, Foliage::dense, 2},
    {"Jungle", "default:jungletree", "default:junglewood", "default:jungleleaves",
     {"default:junglesapling"}, Foliage::dense, 2},
    {"Pine", "default:pine_tree", "default:pine_wood", "default:pine_needles",
     {"default:pine_sapling"}, Foliage::needles, 3},
    {"Acacia", "default:acacia_tree", "default:acacia_wood", "default:acacia_leaves",
     {"default:acacia_sapling"}, Foliage::dense, 2},
    {"Birch", "default:birch_tree", "default:birch_wood", "default:birch_leaves",
     {"default:birch_sapling", 3.0 / 16, 0.5}, Foliage::open, 3},
    {"Cherry Blossom", "default:cherry_blossom_tree", "default:cherry_blossom_wood", "default:cherry_blossom_leaves",
     {"default:cherry_blossom_sapling"}, Foliage::dense, 2},
};
// clang-format on

struct Bush {
  std::string_view title;
  std::string_view stem;
  std::string_view leaves;
  // Given outright, where tree leaves derive theirs from the node name: "default:bush_leaves"
  // shows default_leaves.png.
  const char* leaf_texture;
  Sapling sapling;
  Foliage foliage;
};

// clang-format off
constexpr Bush bushes[] = {
    {"Bush", "default:bush_stem", "default:bush_leaves", "default_leaves.png",
     {"default:bush_sapling", 4.0 / 16, 2.0 / 16}, Foliage::open},
    {"Acacia Bush", "default:acacia_bush_stem", "default:acacia_bush_leaves", "default_acacia_leaves.png",
     {"default:acacia_bush_sapling", 3.0 / 16, 2.0 / 16}, Foliage::open},
    {"Pine Bush", "default:pine_bush_stem", "default:pine_bush_needles", "default_pine_needles.png",
     {"default:pine_bush_sapling", 4.0 / 16, 2.0 / 16}, Foliage::needles},
};
// clang-format on

NodeTypeDef foliage_node(DefaultMod& base, std::string title, std::string texture, Foliage foliage) {
  // No dig yield is set here, because the drops name a sapling and differ between trees and
  // bushes; each caller adds its own.
  return {
      .item = {.item_title = std::move(title), .group_ratings = {{"snappy", 3}, {"flammable", 2}, {"leaves", 1}}},
      .render_style = RenderStyle::all_faces_shape,
      .face_textures = {std::move(texture)},
      .light_param_mode = LightParamMode::stores_light,
      .is_solid = foliage == Foliage::needles,
      .node_sound_set = node_sound_leaves_defaults(),
      .handle_after_place =
          [&base](Game&, NodePos pos, PlayerHandle placer, ItemPile&, const AimTarget&) {
            // The function is looked up at each placement, so it may be filled after this node is
            // registered, but has to be filled before a leaf is placed. Returning false means that
            // the handler does not keep the placed item.
            base.after_place_leaves(pos, placer);
            return false;
          },
  };
}

// The sapling's name needs a row in the table of saplings.cpp, as `add_sapling_handlers` throws
// for a name it does not find. A new tree or bush must be added in both places.
NodeTypeDef sapling_node(DefaultMod& base, std::string_view title, const Sapling& sapling, int flammable) {
  NodeTypeDef node =
      plant_node(title, texture_of(sapling.name),
                 {{"snappy", 2}, {"dig_immediate", 3}, {"attached_node", 1}, {"sapling", 1}, {"flammable", flammable}});
  node.select_boxes = upright_box(sapling.radius, -0.5, sapling.top);
  add_sapling_handlers(node, sapling.name, base);
  return node;
}

// Combines the caller's groups with the two ratings taken from softness. Pine, with softness 3,
// gets "choppy" 3 and "flammable" 3 on its trunk and its planks alike.
NodeTypeDef wooden_node(const Tree& tree, std::string title, std::vector<Tile> textures, const GroupRatings& groups) {
  return {
      .item = {.item_title = std::move(title),
               .group_ratings = groups.with({{"choppy", tree.softness}, {"flammable", tree.softness}})},
      .face_textures = std::move(textures),
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
  };
}

NodeTypeDef trunk_node(const Tree& tree) {
  // The cut ends come first in the tile list, as top and bottom; the bark comes last and serves
  // the sides.
  const std::string rings = texture_of(tree.trunk, "_top");
  return placed_on_face(wooden_node(tree, fmt::format("{} Tree", tree.title), {rings, rings, texture_of(tree.trunk)},
                                    {{"tree", 1}, {"oddly_breakable_by_hand", 1}}));
}

NodeTypeDef planks_node(const Tree& tree) {
  return placed_unturned(wooden_node(tree, fmt::format("{} Wood Planks", tree.title), {texture_of(tree.planks)},
                                     {{"wood", 1}, {"oddly_breakable_by_hand", 2}}));
}

NodeTypeDef tree_leaves_node(DefaultMod& base, const Tree& tree) {
  const bool has_needles = tree.foliage == Foliage::needles;
  NodeTypeDef leaves = foliage_node(base, fmt::format("{} {}", tree.title, has_needles ? "Needles" : "Tree Leaves"),
                                    texture_of(tree.leaves), tree.foliage);
  // The decay in leaf_decay.cpp picks its leaves by node name and not by this rating, so a new
  // species also needs an entry there.
  leaves.item.group_ratings.set("leafdecay", 3);
  if (tree.foliage == Foliage::dense) leaves.item.group_ratings.set("speed", -20);
  leaves.wave_mode = 1;
  leaves.is_ground_material = false;

  // One drop at most, tried in order, so the leaf without a chance has to stand last. For dense
  // leaves a sapling falls in 1 of 20 digs (5%), a vine in 1 of 12 of the rest (about 7.9%), and
  // the leaf itself in the remaining 87%.
  const Chance sapling{tree.sapling.name, 20};
  const Chance vine{"default:vine", 12};
  leaves.dig_yield = has_needles ? at_most(1, {sapling, {tree.leaves}}) : at_most(1, {sapling, vine, {tree.leaves}});
  return leaves;
}

void define_tree(Game& game, DefaultMod& base, const Tree& tree) {
  game.items.define_node(tree.trunk, trunk_node(tree));
  game.items.define_node(tree.planks, planks_node(tree));
  game.items.define_node(tree.leaves, tree_leaves_node(base, tree));
  game.items.define_node(tree.sapling.name,
                         sapling_node(base, fmt::format("{} Tree Sapling", tree.title), tree.sapling, tree.softness));
}

// The ratings are fixed, since a bush has no softness of its own.
NodeTypeDef stem_node(const Bush& bush) {
  return {
      .item = {.item_title = fmt::format("{} Stem", bush.title),
               .held_texture = texture_of(bush.stem),
               .group_ratings = {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}}},
      .render_style = RenderStyle::plant_shape,
      .render_scale = 1.41,
      .face_textures = {texture_of(bush.stem)},
      .select_boxes = upright_box(7.0 / 16, -0.5, 0.5),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .node_sound_set = node_sound_wood_defaults(),
  };
}

void define_bush(Game& game, DefaultMod& base, const Bush& bush) {
  game.items.define_node(bush.stem, stem_node(bush));

  const std::string_view noun = bush.foliage == Foliage::needles ? "Needles" : "Leaves";
  NodeTypeDef leaves = foliage_node(base, fmt::format("{} {}", bush.title, noun), bush.leaf_texture, bush.foliage);
  // A sapling falls one time in five, and otherwise the leaves themselves.
  leaves.dig_yield = at_most(1, {{bush.sapling.name, 5}, {bush.leaves}});
  game.items.define_node(bush.leaves, std::move(leaves));

  constexpr int flammable = 2;
  NodeTypeDef sapling = sapling_node(base, fmt::format("{} Sapling", bush.title), bush.sapling, flammable);
  // Done for bush saplings only; tree saplings keep what `plant_node` gives them. It has to happen
  // before the definition is moved into the registry.
  sapling.item.held_texture = sapling.item.icon_texture;
  game.items.define_node(bush.sapling.name, std::move(sapling));
}

}  // namespace

// Has to run before `define_leaf_decay`, which amends the trunks, stems and leaves registered here
// and needs them to exist.
void define_tree_nodes(Game& game, DefaultMod& base) {
  for (const Tree& tree : trees) define_tree(game, base, tree);
  for (const Bush& bush : bushes) define_bush(game, base, bush);
}

}  // namespace terravox

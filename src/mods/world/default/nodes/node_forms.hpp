#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

/// The vocabulary that the base world's nodes are described in.
namespace terravox::node_forms {

/// "default:stone" has "default_stone.png", and with the suffix "_top", "default_stone_top.png".
std::string texture_of(std::string_view node_name, std::string_view suffix = {});

/// An item string that is dropped one time in `rarity`, or else always.
struct Chance {
  std::string_view item;
  std::optional<double> rarity;
};

/// Tries the chances in order, until `count` of them have come up.
YieldTable at_most(int count, std::initializer_list<Chance> chances);

/// The map generator may carve through natural nodes, and leaves built ones.
enum class Origin { natural, built };

/// A row of a table of plain cubes.
struct Cube {
  std::string_view name;
  std::string title;
  GroupRatings groups;
  Origin origin = Origin::natural;
  DigYield drop;
  /// Without any, the texture of its name.
  std::vector<Tile> textures;
};

NodeTypeDef cube_node(Cube cube, NodeSoundSet sounds);
void define_cubes(Game& game, const NodeSoundSet& sounds, std::span<const Cube> cubes);
void define_cube(Game& game, const NodeSoundSet& sounds, const Cube& cube);

/// It can be turned later, but is placed the same way round however the player stands.
NodeTypeDef placed_unturned(NodeTypeDef node);
/// It stands on the face that it is placed against.
NodeTypeDef placed_on_face(NodeTypeDef node);

/// Two crossed sheets that rustle, and let light and walkers through. The texture is also the icon.
NodeTypeDef plant_node(std::string_view title, const std::string& texture, GroupRatings groups);

/// One box around the node's vertical axis.
NodeBoxes upright_box(double radius, double bottom, double top);

}  // namespace terravox::node_forms

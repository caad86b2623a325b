#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/mapgen/features/schematic.hpp"

namespace terravox {

/// Raises a tree or a bush with its trunk at a position, over whatever stands in the way.
class Trees {
 public:
  explicit Trees(Game& game) : game_(game) {}

  void grow_new_apple_tree(NodePos pos);
  void grow_new_jungle_tree(NodePos pos);
  /// No sapling becomes one of these.
  void grow_new_emergent_jungle_tree(NodePos pos);
  void grow_new_pine_tree(NodePos pos);
  void grow_new_snowy_pine_tree(NodePos pos);
  void grow_new_acacia_tree(NodePos pos);
  void grow_new_birch_tree(NodePos pos);
  void grow_new_cherry_blossom_tree(NodePos pos);
  void grow_bush(NodePos pos);
  void grow_acacia_bush(NodePos pos);
  void grow_pine_bush(NodePos pos);

 private:
  void stamp_pine(NodePos pos, std::string_view tall, std::string_view small);
  void stamp_bush(NodePos pos, std::string_view name);
  void stamp(NodePos corner, std::string_view name, SchematicRotation rotation = SchematicRotation::random);

  Game& game_;
  /// Each is read when it is first needed.
  NameMap<Schematic> schematics_;
};

}  // namespace terravox

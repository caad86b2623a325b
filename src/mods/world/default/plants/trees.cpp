/*
 * Raises trees and bushes by stamping schematics over the map. Each grow method shifts the trunk's
 * position to the schematic's lowest corner and names the schematic, directly or through a helper
 * for pines or bushes. All of them end in the one `stamp`, whose cache lives as long as the
 * object.
 */
#include "mods/world/default/plants/trees.hpp"

#include "mods/world/default/schematic_file.hpp"
#include "support/random.hpp"

namespace terravox {

void Trees::grow_new_apple_tree(NodePos pos) {
  stamp(pos + NodePos{-3, -1, -3}, "apple_tree_from_sapling");
}

void Trees::grow_new_jungle_tree(NodePos pos) {
  stamp(pos + NodePos{-2, -1, -2}, "jungle_tree_from_sapling");
}

void Trees::grow_new_emergent_jungle_tree(NodePos pos) {
  stamp(pos + NodePos{-3, -5, -3}, "emergent_jungle_tree_from_sapling");
}

void Trees::grow_new_pine_tree(NodePos pos) {
  stamp_pine(pos, "pine_tree_from_sapling", "small_pine_tree_from_sapling");
}

void Trees::grow_new_snowy_pine_tree(NodePos pos) {
  stamp_pine(pos, "snowy_pine_tree_from_sapling", "snowy_small_pine_tree_from_sapling");
}

void Trees::grow_new_acacia_tree(NodePos pos) {
  stamp(pos + NodePos{-4, -1, -4}, "acacia_tree_from_sapling");
}

void Trees::grow_new_birch_tree(NodePos pos) {
  stamp(pos + NodePos{-2, -1, -2}, "birch_tree_from_sapling");
}

void Trees::grow_new_cherry_blossom_tree(NodePos pos) {
  stamp(pos + NodePos{-3, -1, -3}, "cherry_blossom_tree_from_sapling");
}

void Trees::grow_bush(NodePos pos) {
  stamp_bush(pos, "bush");
}

void Trees::grow_acacia_bush(NodePos pos) {
  stamp_bush(pos, "acacia_bush");
}

void Trees::grow_pine_bush(NodePos pos) {
  stamp_bush(pos, "pine_bush");
}

// Both sizes share one offset, so their schematics must have the trunk at the same place. A
// fraction of exactly 0.5 gives the small tree.
void Trees::stamp_pine(NodePos pos, std::string_view tall, std::string_view small) {
  stamp(pos + NodePos{-2, -1, -2}, game_.random.fraction() > 0.5 ? tall : small);
}

// Bushes keep one orientation, while trees take the random rotation that `stamp` defaults to.
void Trees::stamp_bush(NodePos pos, std::string_view name) {
  stamp(pos + NodePos{-1, -1, -1}, name, SchematicRotation::none);
}

void Trees::stamp(NodePos corner, std::string_view name, SchematicRotation rotation) {
  auto entry = schematics_.find(name);
  // A file that changes after its first use is not read again.
  if (entry == schematics_.end()) entry = schematics_.emplace(name, read_schematic(schematic_file(game_, name))).first;
  stamp_schematic(game_.platform, corner, entry->second, {.rotation = rotation, .force = true});
}

}  // namespace terravox

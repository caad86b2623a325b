/*
 * Gives tests of a placed device a fresh multiplayer world and a player to handle it. Derived
 * fixtures pass settings to the constructor, then reach the node through its position; its type is
 * read anew at each call, because a node may change into another.
 */
#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The base world alone, with a player at the origin.
class DeviceTest : public testing::Test {
 protected:
  explicit DeviceTest(NameMap<std::string> settings = {})
      : world({.mods = [](ModLoader& mods) { mods.load<DefaultMod>("default"); },
               .settings = std::move(settings),
               .multiplayer = true}) {}

  void dig_with(std::string_view tool, NodePos pos) {
    anna.hold(tool);
    EXPECT_EQ(anna.dig(pos).refusal, std::nullopt);
  }

  // The predicate ignores the player's name, so anna is shut out as well. A second call replaces
  // the first and thereby lifts the earlier protection.
  void protect_from_everyone(const NodeArea& area) {
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  InventoryHandle inventory_at(NodePos pos) { return world.map().node_metadata_at(pos).meta_node_inventory(); }
  const NodeTypeDef& type_at(NodePos pos) { return *world.map().read_node(pos).definition(); }

  /// How many of the item lie around, or have been picked up since.
  int count_loose(std::string_view item) {
    // Piles count by their size, so one dropped pile of 2 adds 2.
    int count = anna.count(item);
    for (const std::string& dropped : world.dropped_items()) {
      if (world.pile(dropped).is(item)) count += world.pile(dropped).pile_count();
    }
    return count;
  }

  std::vector<std::string> blast(NodePos pos) {
    std::vector<std::string> drops;
    for (const ItemPile& pile : type_at(pos).handle_blast(world.game(), pos)) drops.push_back(pile.pile_to_text());
    return drops;
  }

  // Must be declared before anna, whose initialiser joins this world.
  TestWorld world;
  TestPlayer& anna = world.join("anna");
};

}  // namespace terravox

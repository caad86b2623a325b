#pragma once

#include <map>
#include <string>

#include "builtin/game/interaction/node_drops.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "tests/mods/nature/farming/farm_test.hpp"

namespace terravox {

/// The crops with the add-ons, on the fixture's plot.
class AddonsTest : public FarmTest {
 protected:
  explicit AddonsTest(ModList more_mods = {})
      : FarmTest([more_mods](ModLoader& mods) {
          mods.load<FarmingAddons>("farming_addons", *mods.find<Farming>());
          if (more_mods) more_mods(mods);
        }) {}

  /// The fewest and the most of each item that the node gave in many digs by hand.
  std::map<std::string, std::pair<int, int>> yield_range(std::string_view node, int digs = 300) {
    std::vector<std::map<std::string, int>> results(digs);
    std::map<std::string, std::pair<int, int>> range;
    for (auto& counts : results) {
      for (const ItemPile& pile : node_drop_list(world.game(), node, "")) {
        counts[pile.pile_item_name()] += pile.pile_count();
        range[pile.pile_item_name()] = {};
      }
    }
    for (auto& [name, fewest_and_most] : range) {
      // Captured by name, since clang 14 cannot capture a structured binding.
      const auto count_of = [&item = name](const std::map<std::string, int>& counts) {
        return counts.contains(item) ? counts.at(item) : 0;
      };
      const auto [fewest, most] = std::ranges::minmax(results, {}, count_of);
      fewest_and_most = {count_of(fewest), count_of(most)};
    }
    return range;
  }
};

}  // namespace terravox

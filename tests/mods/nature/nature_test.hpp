#pragma once

#include <gmock/gmock.h>

#include "builtin/game/operations.hpp"
#include "mods/nature/flowers/flowers.hpp"
#include "mods/nature/ocean/ocean.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "tests/mods/world/default/content_test.hpp"
#include "tests/platform/mapgen/generated_world.hpp"

namespace terravox {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

inline void load_flowers_and_ocean(ModLoader& mods) {
  load_base_world(mods);
  mods.load<PlayerApi>("player_api", nullptr);
  mods.load<Flowers>("flowers");
  mods.load("ocean", define_ocean);
}

/// Where the nodes of those names lie in the generated chunk.
inline std::vector<NodePos> find_all(const ChunkView& chunk, const std::vector<std::string>& names) {
  std::vector<NodePos> found;
  for (const std::string& name : names) std::ranges::copy(chunk.find(name), std::back_inserter(found));
  return found;
}

/// The base world with the flowers and the sea, and a player with bare hands at the origin whose digs drop into the
/// inventory.
class NatureTest : public testing::Test {
 protected:
  explicit NatureTest(WorldOptions options = {.mods = load_flowers_and_ocean, .settings = {{"node_drop", "false"}}})
      : world(std::move(options)) {}

  /// Gives the node its turn at the action now, which would otherwise come once in minutes.
  void run_action(std::string_view label, NodePos at) {
    const auto& actions = game.platform.node_actions.periodic_node_action_list();
    const auto action = std::ranges::find(actions, label, &PeriodicNodeAction::action_label);
    ASSERT_NE(action, actions.end()) << label;
    action->periodic_action_fn(game, {at, world.map().read_node(at)});
  }

  void protect_from_everyone(const NodeArea& area) {
    game.operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  void make_everyone_creative() {
    game.operations.creative_for = [](std::string_view) { return true; };
  }

  /// A closed stone room with its floor at y = -1, lit by nothing.
  void build_dark_room(const NodeArea& inside) {
    world.fill({inside.min - NodePos{1, 1, 1}, inside.max + NodePos{1, 1, 1}}, "default:stone");
    world.fill(inside, "air");
  }

  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox

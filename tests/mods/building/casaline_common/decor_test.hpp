#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The base world with the decoration package, content that a test defines with it, and Ann at the origin, looking
/// along +z.
class DecorTest : public testing::Test {
 protected:
  using Content = std::function<void(const CasalineCommon&)>;

  explicit DecorTest(const Content& content, WorldOptions options = {.multiplayer = true})
      : world(with_content(content, std::move(options))) {}
  /// A world whose mods load the package themselves.
  explicit DecorTest(WorldOptions options) : world(std::move(options)) {}

  static WorldOptions with_content(const Content& content, WorldOptions options) {
    options.mods = [content](ModLoader& mods) {
      auto& base = mods.load<DefaultMod>("default");
      auto& casaline = mods.load<CasalineCommon>("casaline_common", base);
      mods.load("test", [&casaline, content](Game&) { content(casaline); });
    };
    return options;
  }

  void protect_from_everyone(const NodeArea& area) {
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  /// Gives the node its turn at the periodic action of that label which matches it.
  void run_action(std::string_view label, NodePos at) {
    const Node node = world.map().read_node(at);
    for (const PeriodicNodeAction& action : world.game().platform.node_actions.periodic_node_action_list()) {
      if (action.action_label != label) continue;
      if (std::ranges::find(action.match_nodes, node.name()) == action.match_nodes.end()) continue;
      action.periodic_action_fn(world.game(), {at, node});
      return;
    }
    ADD_FAILURE() << "no " << label << " for " << node.name();
  }

  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }
  const NodeTypeDef& type_of(std::string_view name) { return *world.game().items.find_node(name); }

  TestWorld world;
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox

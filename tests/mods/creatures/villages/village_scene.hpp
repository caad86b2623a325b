#pragma once

#include <gmock/gmock.h>

#include "mods/creatures/villages/construction/kept_blocks.hpp"
#include "mods/creatures/villages/planning/site_plan.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {

/// The base world on the flat stone of the fixture, where the village's steps are called one by one.
class VillageScene : public testing::Test {
 protected:
  ~VillageScene() override { kept.release_all(); }

  /// A building of that kind standing on the surface there, as the planner would put it.
  static PlannedBuilding planned(std::string_view name, NodePos pos,
                                 SchematicRotation rotation = SchematicRotation::none) {
    return {pos, find_building(name), rotation, "default:dirt_with_grass"};
  }

  void fill_column(NodePos top, int depth, std::string_view name) { world.fill({top.below(depth - 1), top}, name); }

  TestWorld world{{.mods = load_base_world}};
  Game& game = world.game();
  KeptBlocks kept{game.blocks};
  SeededRandom random{5};
};

}  // namespace terravox

/*
 * Loads a small set of mods around the beds and gives the bed tests a world, a first player and a
 * placed bed. The constructor sends its options through with_bed_mods, so the mods are set before
 * the world is built; Ann then joins, turns and places the bed. Derived fixtures go on from there
 * with the time of day, protection and further players.
 */
#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/beds/beds.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/server/clock.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Beds with what they stand on, a blue one registered as the dyed blocks would, and two wools to make them of.
inline void load_bed_mods(ModLoader& mods) {
  // The beds mod takes references to the base and the player bodies, so those load first. Wool
  // comes last because its function registers a bed through the beds mod.
  auto& base = mods.load<DefaultMod>("default");
  mods.load<Dye>("dye");
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  auto& beds = mods.load<Beds>("beds", base, bodies);
  mods.load("wool", [&beds](Game& game) {
    for (const char* color : {"red", "blue"}) {
      game.items.define_node(std::string("wool:") + color, {.item = {.group_ratings = {{"wool", 1}}}});
    }
    // The wool mod registers this name under another mod's prefix. The leading colon is not part
    // of the name, which is beds:bed_blue afterwards.
    beds.register_bed(
        ":beds:bed_blue",
        {.item_title = "Blue Bed",
         .face_textures = {"beds_bed.png", "wool_blue.png"},
         .group_ratings = {{"not_in_creative_inventory", 1}},
         .recipe = {{{"wool:blue", "wool:blue", "wool:blue"}, {"group:wood", "group:wood", "group:wood"}}},
         .handle_node_right_click = dye_bed});
  });
}

/// Ann at the origin, looking along +z, with a bed in front of her whose head lies at +z.
class BedTest : public testing::Test {
 protected:
  explicit BedTest(WorldOptions options = {}) : world(with_bed_mods(std::move(options))) {
    ann.client().face(0, 0);
    ann.place("beds:bed", bed);
  }

  static WorldOptions with_bed_mods(WorldOptions options) {
    options.mods = load_bed_mods;
    return options;
  }

  Sleeping& sleeping() { return world.mod<Beds>().sleeping; }
  PlayerApi& bodies() { return world.mod<PlayerApi>(); }
  void set_time(double day_fraction) { world.game().clock.set_day_fraction(day_fraction); }
  double time() { return world.game().clock.day_fraction(); }
  bool in_bed(TestPlayer& player) { return sleeping().players_in_bed().contains(player.name()); }

  // Replaces the whole hook, so a second call drops the first area. The player's name is ignored,
  // which keeps Ann out too.
  void protect_from_everyone(const NodeArea& area) {
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  // Declared before ann, whose initializer joins this world.
  TestWorld world;
  TestPlayer& ann = world.join("ann");
  const NodePos bed{0, 0, 2};
};

}  // namespace terravox

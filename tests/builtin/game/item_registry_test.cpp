/*
 * Registers items, nodes, tools and aliases as a mod would while it loads, then checks what the
 * registry made of them. The tests cover the names and changes it refuses, the fields it fills in
 * for each kind of item, and the way lookups pass through aliases. Effects outside the registry
 * are checked too: recipes, nodes already placed in the map, and what a player drops.
 */
#include "builtin/game/items/item_registry.hpp"

#include <gmock/gmock.h>

#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "support/errors.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

/// Registers as the mod "farm".
class ItemRegistryTest : public testing::Test {
 protected:
  // From here on a name needs the prefix "farm:" or a leading colon. The loading stays open until
  // a test ends it.
  ItemRegistryTest() { game.mods.begin_loading("farm"); }

  TestWorld world;
  // Both references lead into world, so they must stay declared after it.
  Game& game = world.game();
  ItemRegistry& items = game.items;
};

TEST_F(ItemRegistryTest, RefusesMistakesWithTheirReason) {
  // Needed by the last case, which tries to turn an existing craft item into a tool.
  items.define_craft_item("farm:seed", {});
  // Each reason is compared as a whole, not as a fragment. The leading colon of ":tool" gets it
  // past the prefix rule, so it is the reserved name that is refused.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { items.define_node("barn:hay", {}); },
       R"(Name barn:hay does not follow naming conventions: "farm:" or ":" prefix required)"},
      {[&] { define_entity(game, "farm:a-cow", {}); },
       "Name farm:a-cow does not follow naming conventions: contains unallowed characters"},
      {[&] { items.define_tool(":tool", {}); }, "Unable to register item: Name is forbidden: tool"},
      {[&] { items.force_alias("node", "air"); }, "Unable to register alias: Name is forbidden: node"},
      {[&] { define_periodic_node_action(game, {}); }, "Required field 'action' of type function"},
      {[&] { items.merge_item_groups("farm:hay", {}); }, "Attempt to override non-existent item farm:hay"},
      {[&] { items.amend_item("air", [](ItemTypeDef& item) { item.registered_name = "gas"; }); },
       R"(Attempt to redefine name of air to "gas")"},
      {[&] { items.amend_item("farm:seed", [](ItemTypeDef& item) { item.item_kind = ItemKind::tool; }); },
       R"(Attempt to redefine type of farm:seed to "tool")"},
  };
  for (const auto& [mistake, reason] : cases) EXPECT_THAT(mistake, testing::ThrowsMessage<ModError>(reason));

  game.mods.end_loading();
  // Once loading has ended, even the right prefix is refused. With a leading colon the
  // registration works, but no mod can be named as its origin.
  EXPECT_THROW(items.define_node("farm:late", {}), ModError);
  items.define_node(":farm:late", {});
  EXPECT_EQ(items.find_item("farm:late")->origin_mod, "??");
}

TEST_F(ItemRegistryTest, CompletesADefinitionByItsKind) {
  // The fence shape brings a selection box, the flowing liquid sets how param2 is read, and a
  // light of 20 is cut to the maximum with a log line.
  items.define_node(
      "farm:fence",
      {.render_style = RenderStyle::fence_shape, .light_emission = 20, .liquid_kind = LiquidKind::flowing_cell});
  const NodeTypeDef& fence = *items.find_node("farm:fence");
  EXPECT_EQ(fence.item.origin_mod, "farm");
  EXPECT_EQ(fence.select_boxes->fixed_boxes.size(), 1U);
  EXPECT_EQ(fence.param2_mode, Param2Mode::liquid_flow_level);
  EXPECT_EQ(fence.light_emission, LIGHT_LEVEL_MAX);
  EXPECT_TRUE(world.logged("limiting to maximum: farm:fence"));
  EXPECT_FALSE(fence.item.handle_secondary_use);
  EXPECT_FALSE(items.find_item("")->handle_drop);

  // The legacy fields move to their present places: the image becomes the icon, the cooking result
  // and burning time become recipes, and the punch interval goes into the dig capabilities. A tool
  // does not stack, so the 99 becomes 1.
  items.define_tool("farm:hoe", {.max_pile_size = 99,
                                 .legacy = {.legacy_image = "hoe.png",
                                            .legacy_cook_result = "farm:ash 2",
                                            .legacy_burn_seconds = 4,
                                            .legacy_punch_interval = 2}});
  const ToolTypeDef& hoe = *items.find_tool("farm:hoe");
  EXPECT_EQ(hoe.max_pile_size, 1);
  EXPECT_EQ(hoe.icon_texture, "hoe.png");
  EXPECT_EQ(hoe.dig_capabilities->cap_punch_interval, 2);
  EXPECT_EQ(game.crafts.evaluate_recipe(CraftMethod::smelting, world.pile("farm:hoe")).item, world.pile("farm:ash 2"));
  EXPECT_EQ(game.crafts.evaluate_recipe(CraftMethod::burnable, world.pile("farm:hoe")).seconds, 4);
  // A lookup by kind gives null for an item of another kind, even though the name is registered.
  EXPECT_EQ(items.find_craft_item("farm:hoe"), nullptr);
}

TEST_F(ItemRegistryTest, LookupsAndAmendmentsFollowAnAliasOneStep) {
  items.define_node("farm:hay", {.item = {.group_ratings = {{"soft", 1}, {"dry", 1}}}, .is_solid = false});
  items.define_alias("hay", "farm:hay");
  // Leads to another alias, not to an item. A lookup of straw stops at hay and finds nothing.
  items.define_alias("straw", "hay");
  // Merging changes only the groups it names, so soft becomes 2 and dry stays at 1.
  items.merge_item_groups("hay", {{"soft", 2}});
  // Does not follow the alias, unlike the merge above: farm:hay is still found below.
  items.undefine_item("hay");

  EXPECT_EQ(items.find_item("hay")->group_ratings, (GroupRatings{{"soft", 2}, {"dry", 1}}));
  EXPECT_FALSE(items.find_node("hay")->is_solid);
  EXPECT_EQ(items.find_item("straw"), nullptr);
  EXPECT_EQ(items.find_item("CraftItem"), items.find_item(""));
  EXPECT_TRUE(world.pile("CraftItem 3").pile_is_empty());
}

TEST_F(ItemRegistryTest, OnlyAForcedAliasTakesARegisteredName) {
  items.define_node("farm:hay", {});
  // Placed before the aliases, to show whether a node already in the map changes its name with
  // them.
  world.put({0, 0, 0}, "farm:hay");
  items.define_node("farm:straw", {});

  items.define_alias("farm:hay", "farm:straw");
  EXPECT_TRUE(world.logged("Not registering alias, item with same name is already defined: farm:hay -> farm:straw"));
  EXPECT_EQ(world.name_at({0, 0, 0}), "farm:hay");
  // Takes the name away from the registered item, and the node placed earlier now reads as
  // farm:straw.
  items.force_alias("farm:hay", "farm:straw");
  EXPECT_EQ(world.name_at({0, 0, 0}), "farm:straw");

  // A name that already leads to an item keeps it: of two aliases of one name, the first stays.
  items.define_node("farm:chaff", {});
  items.define_alias("farm:husk", "farm:straw");
  items.define_alias("farm:husk", "farm:chaff");
  EXPECT_EQ(items.make_node("farm:husk").name(), "farm:straw");
}

TEST_F(ItemRegistryTest, DefaultSlotsFollowAReplacedOperationButTheUnknownItemDoesNot) {
  items.define_craft_item("farm:seed", {});
  // Replaced after farm:seed was defined, so the item's default drop must look the operation up
  // when it is called. The replacement drops nothing.
  game.operations.drop_item_stack = [](ItemPile&, PlayerHandle, Vec3) { return PileResult{}; };

  TestPlayer& ann = world.join("ann");
  for (const char* item : {"farm:seed", "farm:unheard_of"}) {
    ann.hold(item);
    ann.client().drop_wielded();
  }
  // Only the unknown item reaches the ground, so its drop does not go through the replaced
  // operation.
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("farm:unheard_of"));
}

}  // namespace
}  // namespace terravox

/*
 * Checks how an ItemTable ties names, content ids, aliases and definitions together, and how
 * NodeMatcher and NodeTraits follow its changes. Ids and piles are often taken before a name is
 * defined or aliased, then read again afterwards, so the tests show that earlier handles follow
 * later changes. Others cover running out of content ids, the order of the registered types and
 * which box shapes count as reaching outside their cell.
 */
#include "platform/items/item_table.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/node_matcher.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

// The emission of 9.5 is not whole on purpose: the node traits are expected to hold 9.
NodeTypeDef lamp(std::string name, GroupRatings groups = {}) {
  return {.item = {.group_ratings = std::move(groups), .registered_name = std::move(name)}, .light_emission = 9.5};
}

TEST(ItemTableTest, NodesAndPilesFollowLaterAliasesAndDefinitions) {
  ItemTable items;
  // Neither name is defined yet, so the id and the pile have to find their meaning anew when they
  // are read later.
  const ContentId stored = items.content_id_of("oldest");
  const ItemPile held = items.make_item_pile("oldest 3");

  items.base_define_alias("oldest", "old");
  items.base_define_alias("old", "lamp");
  EXPECT_EQ(items.type_of(stored).content_id, items.content_id_of("lamp"));
  // Both aliases are followed, from "oldest" through "old" to "lamp", but no definition exists at
  // the end of the chain yet.
  EXPECT_EQ(items.type_of(stored).node, nullptr);

  items.base_define_item(lamp("lamp"));
  EXPECT_EQ(items.node_traits()[stored].light_emission, 9);
  EXPECT_EQ(held.pile_to_text(), "lamp 3");

  // Defining a name that is an alias removes that alias. The chain from "oldest" now ends at
  // "old", one link earlier than before.
  items.base_define_item(lamp("old"));
  EXPECT_EQ(items.node_name_of_content_id(stored), "old");
  EXPECT_FALSE(items.aliases().contains("old"));

  // The removed definition does not bring the alias to "lamp" back, so the light drops to 0 and
  // the held pile is no longer registered.
  items.base_undefine_item("old");
  EXPECT_EQ(items.node_traits()[stored].light_emission, 0);
  EXPECT_FALSE(held.pile_is_registered());
}

TEST(ItemTableTest, AnAliasThatWouldCloseARingIsIgnored) {
  ItemTable items;
  items.base_define_alias("a", "b");
  items.base_define_alias("b", "c");
  // The chain already runs from "a" over "b" to "c", so this link would make following it endless.
  // The next call tries the same with a ring of one.
  items.base_define_alias("c", "a");
  items.base_define_alias("c", "c");
  EXPECT_EQ(items.make_node("a").name(), "c");
}

TEST(ItemTableTest, OnceTheContentIdsRunOutEveryRoadToANewOneFailsAndChangesNothing) {
  ItemTable items;
  const ContentId mapped = items.content_id_of("mapped");
  // A defined item would stand for "aliased", which reads as "mapped" now and holds no id of its own.
  items.base_define_alias("aliased", "mapped");
  // The id is taken before the alias is set, so this name holds an id of its own and reaches
  // "mapped" through "aliased".
  items.content_id_of("through:aliased");
  items.base_define_alias("through:aliased", "aliased");
  // The loop ends on an empty optional, not on an id of zero, and leaves no id for a new name.
  for (int number = 0; items.stored_content_id_of(fmt::format("filler:{}", number)); ++number) {
  }
  // With no id left, a new name gives no value instead of throwing, while a name that already has
  // an id still finds it.
  EXPECT_EQ(items.stored_content_id_of("stored:name"), std::nullopt);
  EXPECT_EQ(items.stored_content_id_of("mapped"), mapped);

  // A change that goes through gives false, and so does a ModError with another message. Other
  // exceptions leave the lambda and fail the test.
  const auto fails_clearly = [](auto change) {
    try {
      change();
      return false;
    } catch (const ModError& error) {
      return std::string_view(error.what()).starts_with("No content id is left for ");
    }
  };
  EXPECT_TRUE(fails_clearly([&] { items.base_define_item(lamp("new:node")); }));
  // "mapped" holds an id, so its new target would need one as well.
  EXPECT_TRUE(fails_clearly([&] { items.base_define_alias("mapped", "new:target"); }));
  EXPECT_TRUE(fails_clearly([&] { items.base_define_item(ItemTypeDef{.registered_name = "aliased"}); }));
  EXPECT_TRUE(fails_clearly([&] { items.make_node("new:name"); }));

  // A failed call must leave no half-made change: "mapped" has gained no alias, and the chain
  // through "aliased" still ends at "mapped".
  EXPECT_FALSE(items.aliases().contains("mapped"));
  EXPECT_EQ(items.make_node("through:aliased").name(), "mapped");
  // "unmapped" has no content id, so this alias needs none, and piles work by name even when the
  // ids are used up.
  items.base_define_alias("unmapped", "new:target");
  EXPECT_EQ(items.make_item_pile("unmapped").pile_item_name(), "new:target");
}

TEST(ItemTableTest, AMatcherTakesInLaterChanges) {
  ItemTable items;
  // The comma asks for both groups, while the second entry names a node. The matcher is built
  // before any of these names has a meaning.
  const NodeMatcher matcher(items, {"group:lit,hot", "old_name"});
  const auto matches = [&](std::string_view name) { return matcher.matches(items.make_node(name)); };
  items.base_define_item(lamp("torch", {{"lit", 1}, {"hot", 0}}));
  EXPECT_FALSE(matches("torch"));
  EXPECT_FALSE(matches("new_name"));

  // A rating of 0 counts as not being in the group, but a negative one counts as being in it.
  items.base_define_item(lamp("torch", {{"lit", 1}, {"hot", -2}}));
  items.base_define_alias("old_name", "new_name");
  EXPECT_TRUE(matches("torch"));
  EXPECT_TRUE(matches("new_name"));
}

TEST(ItemTableTest, AMatcherReadsStoredContentAfterChangesToo) {
  ItemTable items;
  const NodeMatcher matcher(items, {"group:lit", "old_name"});
  const ContentId torch = items.content_id_of("torch");
  const ContentId new_name = items.content_id_of("new_name");
  // These refusals come first so that an answer remembered from them would show up as wrong after
  // the definition and the alias.
  EXPECT_FALSE(matcher.matches(torch));
  EXPECT_FALSE(matcher.matches(new_name));

  items.base_define_item(lamp("torch", {{"lit", 1}}));
  items.base_define_alias("old_name", "new_name");
  EXPECT_TRUE(matcher.matches(torch));
  EXPECT_TRUE(matcher.matches(new_name));
  EXPECT_FALSE(matcher.matches(CONTENT_ID_UNLOADED));
}

TEST(ItemTableTest, AScanJudgesAsItsMatcherAndAFreshOneSeesLaterChanges) {
  ItemTable items;
  const NodeMatcher matcher(items, {"group:lit"});
  items.base_define_item(lamp("torch", {{"lit", 1}}));
  const ContentId torch = items.content_id_of("torch");
  const ContentId stone = items.content_id_of("stone");
  EXPECT_TRUE(matcher.matches(torch));

  NodeMatcher::Scan scan = matcher.scan();
  // Stone is judged for the first time within the scan, torch was judged before it.
  EXPECT_FALSE(scan.matches(stone));
  EXPECT_TRUE(scan.matches(torch));
  EXPECT_FALSE(scan.matches(CONTENT_ID_UNLOADED));

  // Both answers turn round here, so the new scan cannot rely on what was judged for the old one.
  items.base_define_item(lamp("stone", {{"lit", 2}}));
  items.base_define_item(lamp("torch"));
  NodeMatcher::Scan later = matcher.scan();
  EXPECT_TRUE(later.matches(stone));
  EXPECT_FALSE(later.matches(torch));
}

TEST(ItemTableTest, TheRegisteredTypesStaySortedAcrossRedefinitionsAndRemovals) {
  ItemTable items;
  const auto registered = [&] {
    std::vector<std::string> names;
    for (const ItemType* type : items.registered_types()) names.push_back(type->name);
    return names;
  };
  for (const std::string_view name : {"b:2", "b:3", "a:1", "c:1", "a:2", "b:1"})
    items.base_define_item(lamp(std::string(name)));
  EXPECT_EQ(registered(), (std::vector<std::string>{"a:1", "a:2", "b:1", "b:2", "b:3", "c:1"}));

  items.base_undefine_item("b:2");
  items.base_define_item(lamp("a:0"));
  // Defining "c:1" again must replace its entry and not add a second one. The alias further down
  // takes "b:3" off the list, since an alias replaces the definition.
  items.base_define_item(lamp("c:1"));
  items.base_undefine_item("a:1");
  items.base_define_item(lamp("a:1"));
  items.base_define_alias("b:3", "c:1");
  EXPECT_EQ(registered(), (std::vector<std::string>{"a:0", "a:1", "a:2", "b:1", "c:1"}));
}

TEST(ItemTableTest, ANodeReachesOutsideItsCellOnlyWhereABoxCouldInAnyTurnOrJoin) {
  // A cell reaches from -0.5 to 0.5 on each axis. The slab stays within it, the post rises to 1,
  // and the long arm runs to -0.75 with its z corners given in falling order.
  const Box slab{-0.5, -0.5, -0.5, 0.5, 0, 0.5};
  const Box post{-0.125, -0.5, -0.125, 0.125, 1, 0.125};
  const Box long_arm{-0.125, 0, -0.125, 0.125, 0.25, -0.75};
  NodeBoxes joined_within{.box_kind = BoxKind::joining_set, .fixed_boxes = {slab}};
  joined_within.joined_front_box = {{-0.125, 0, -0.5, 0.125, 0.25, 0}};
  NodeBoxes joined_out = joined_within;
  joined_out.joined_right_box = {long_arm};
  NodeBoxes wall_out{.box_kind = BoxKind::wall_set};
  wall_out.wall_side_box = {-0.5, -0.5, -0.5, -0.5625, 0.5, 0.5};

  const struct {
    std::string name;
    std::optional<NodeBoxes> shape;
    std::optional<NodeBoxes> collision;
    bool is_full_cube;
    bool reaches_outside;
  } cases[] = {
      {"cube", std::nullopt, std::nullopt, true, false},
      {"slab", NodeBoxes::fixed({slab}), std::nullopt, false, false},
      {"post", NodeBoxes::fixed({slab, post}), std::nullopt, false, true},
      {"drawn tall, colliding low", NodeBoxes::fixed({post}), NodeBoxes::fixed({slab}), false, false},
      {"joined within", joined_within, std::nullopt, false, false},
      {"joined out", joined_out, std::nullopt, false, true},
      {"on a wall", NodeBoxes{.box_kind = BoxKind::wall_set}, std::nullopt, false, false},
      {"out from a wall", wall_out, std::nullopt, false, true},
  };
  ItemTable items;
  for (const auto& shaped : cases) {
    // Collision boxes take precedence over the drawn shape where both are given, which is why the
    // tall post with a slab for collision stays inside.
    items.base_define_item(
        {.item = {.registered_name = shaped.name}, .shape_boxes = shaped.shape, .collide_boxes = shaped.collision});
    const NodeTraits& traits = items.node_traits()[items.content_id_of(shaped.name)];
    EXPECT_EQ(traits.is_full_cube, shaped.is_full_cube) << shaped.name;
    EXPECT_EQ(traits.reaches_outside_cell, shaped.reaches_outside) << shaped.name;
  }
}

}  // namespace
}  // namespace terravox

/*
 * Digs nodes in a test world and checks what follows: the yield, the wear of the tool, the log,
 * the handlers, and whether items end up on the ground or in the inventory. Some digs go through
 * the client, others call the default dig operation directly, which takes the digger as an
 * argument and so also works with no player. The content defined first gives each rule a node of
 * its own, and the tests amend it further where they need a handler.
 */
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_colors.hpp"
#include "tests/builtin/item_play.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void define_content(Game& game) {
  game.items.define_node("test:wool", {.param2_mode = Param2Mode::palette_color});
  // At most two entries may yield, tried in order. The gem asks for a tool, by pattern or by exact
  // name; a rarity of 0.5 always yields and one of 1e9 practically never, so the slag has its turn
  // only when the gem is refused.
  game.items.define_node("test:ore",
                         {.dig_yield = YieldTable{2,
                                                  {{.yield_items = {"test:gem"}, .yield_tools = {{"~pick", "x:saw"}}},
                                                   {.yield_items = {"test:dust 2"}, .yield_rarity = 0.5},
                                                   {.yield_items = {"test:never"}, .yield_rarity = 1e9},
                                                   {.yield_items = {"test:slag"}}}}});
  game.items.define_node("test:bedrock", {.check_can_dig = [](Game&, NodePos, PlayerHandle) { return false; }});
  game.items.amend_item("fixture:pick", [](ItemTypeDef& pick) { pick.item_sounds.break_sound = {"snap"}; });
}

class DiggingTest : public testing::Test, protected ItemPlay {
 protected:
  explicit DiggingTest(WorldOptions options = {}) : ItemPlay(define_content, std::move(options)) {}

  void dig_as(PlayerHandle digger, NodePos pos) {
    game().operations.dig_node_default(pos, world.map().read_node(pos), digger);
  }

  // Each pile ends in a semicolon, so an empty text means that nothing is yielded at all.
  std::string yield_of(std::string_view node, std::optional<std::string_view> tool) {
    std::string text;
    for (const ItemPile& drop : node_drop_list(game(), node, tool)) text += drop.pile_to_text() + ";";
    return text;
  }
};

TEST_F(DiggingTest, AMinedNodeIsTossedAndThenCollected) {
  world.put({0, 2, 0}, "fixture:stone");
  ann.hold("fixture:pick");
  ASSERT_TRUE(ann.dig({0, 2, 0}));
  EXPECT_TRUE(world.logged("ann digs fixture:stone at (0,2,0)"));
  EXPECT_GT(ann.handle().player_wielded_pile().pile_wear(), 0);
  ASSERT_THAT(world.dropped_items(), ElementsAre("fixture:cobble"));

  const ObjectHandle item = world.entities("__builtin:item").at(0);
  EXPECT_THAT(item.obj_velocity().y, testing::AnyOf(2, 3, 4));
  EXPECT_DOUBLE_EQ(item.obj_properties().ent_visual_scale.x, 0.225);

  // Cancels the random toss, so that the item comes down close to ann and only its age decides
  // when she gets it.
  item.obj_set_velocity({});
  world.run_for(0.45s);
  // A fresh item is left alone for a while: it is still on the ground after 0.45 s and collected
  // 0.3 s later.
  EXPECT_EQ(ann.count("fixture:cobble"), 0);
  world.run_for(0.3s);
  EXPECT_EQ(ann.count("fixture:cobble"), 1);
  EXPECT_TRUE(ann.heard("item_drop_pickup"));
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(DiggingTest, YieldsFollowToolChanceLimitAndColour) {
  EXPECT_EQ(yield_of("test:ore", "fixture:pick"), "test:gem;test:dust 2;");
  EXPECT_EQ(yield_of("test:ore", "x:saw"), "test:gem;test:dust 2;");
  // A tool name without a tilde must match in full, so `x:saw2` gets no gem, just as no tool does.
  EXPECT_EQ(yield_of("test:ore", "x:saw2"), "test:dust 2;test:slag;");
  EXPECT_EQ(yield_of("test:ore", std::nullopt), "test:dust 2;test:slag;");
  EXPECT_EQ(yield_of("fixture:water_source", ""), "");
  // A node that is not defined yields itself.
  EXPECT_EQ(yield_of("gone:node", ""), "gone:node;");
  EXPECT_THAT(node_drop_list(game(), game().items.make_node("test:wool", 5)),
              ElementsAre(item_with_palette_index(world.pile("test:wool"), 5)));
}

TEST_F(DiggingTest, AToolBreaksAudiblyUnlessItsHandlerOrCreativeModeSparesIt) {
  const auto dig_with_worn_pick = [&] {
    world.put({2, 0, 0}, "fixture:stone");
    // So worn that a single stone uses it up, which leaves the hand empty.
    ann.hold("fixture:pick 1 65000");
    dig_as(ann.handle(), {2, 0, 0});
    return ann.wielded();
  };
  EXPECT_EQ(dig_with_worn_pick(), "");
  EXPECT_TRUE(ann.heard("snap"));

  game().operations.creative_for = [](std::string_view) { return true; };
  EXPECT_EQ(dig_with_worn_pick(), "fixture:pick 1 65000");
  EXPECT_EQ(ann.count("fixture:cobble"), 1);

  game().items.amend_item("fixture:pick", [&](ItemTypeDef& pick) {
    // What this handler returns replaces the tool, here even though creative mode is still on.
    pick.handle_after_use = [&](auto&&...) -> PileResult { return world.pile("fixture:glass"); };
  });
  EXPECT_EQ(dig_with_worn_pick(), "fixture:glass");
}

TEST_F(DiggingTest, ARefusedDigChangesNothing) {
  world.put({2, 0, 0}, "test:bedrock");
  ann.hold("fixture:pick");
  dig_as(ann.handle(), {2, 0, 0});
  // Comes after the first dig, so that the bedrock is refused by its own check and the stone by
  // the protection.
  protect_everything();
  dig_as(ann.handle(), {2, -1, 0});

  EXPECT_TRUE(world.logged("ann tried to dig test:bedrock which is not diggable (2,0,0)"));
  EXPECT_TRUE(world.logged("ann tried to dig fixture:stone at protected position (2,-1,0)"));
  EXPECT_EQ(world.name_at({2, 0, 0}), "test:bedrock");
  EXPECT_EQ(world.name_at({2, -1, 0}), "fixture:stone");
  EXPECT_EQ(ann.wielded(), "fixture:pick");
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(DiggingTest, HandlersSeeTheMetadataThatTheNodeHad) {
  std::vector<std::string> seen;
  game().items.amend_node("fixture:dirt", [&](NodeTypeDef& dirt) {
    dirt.handle_preserve_metadata = [](Game&, NodePos, Node, const Metadata& fields, std::vector<ItemPile>& drops) {
      // The drops are passed by reference, so the handler turns one dirt into the 3 that the
      // metadata names.
      drops.at(0).pile_set_count(fields.meta_read_int("worms"));
    };
    dirt.handle_after_dig = [&](Game&, NodePos, Node, const ExportedMetadata& old, PlayerHandle) {
      seen.emplace_back(old.exported_fields.meta_read_text("worms"));
    };
  });
  // By the time this handler runs the node is gone, so it sees air; `handle_after_dig` came before
  // it and still got the old metadata.
  game().handlers.add_node_dig_handler([&](NodePos pos, Node, PlayerHandle) { seen.push_back(world.name_at(pos)); });
  world.put({9, 0, 0}, "fixture:dirt");
  world.map().node_metadata_at({9, 0, 0}).meta_put_int("worms", 3);

  // No player digs here, so no line about digging is logged.
  dig_as({}, {9, 0, 0});
  EXPECT_THAT(seen, ElementsAre("3", "air"));
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:dirt 3"));
  EXPECT_FALSE(world.logged(" digs "));
}

class DiggingIntoInventoryTest : public DiggingTest {
 protected:
  // With this setting the yield goes straight into the digger's inventory.
  DiggingIntoInventoryTest() : DiggingTest({.settings = {{"node_drop", "false"}}}) {}
};

TEST_F(DiggingIntoInventoryTest, OnlyWhatDoesNotFitIsDropped) {
  std::vector<ItemPile> nearly_full(36, world.pile("fixture:cobble 64"));
  // Leaves room for exactly one cobble: the first dig fills it, and the second finds all 36 slots
  // at 64.
  nearly_full[5].pile_take();
  ann.inventory().inv_replace_list("main", nearly_full);

  dig_as(ann.handle(), {2, -1, 0});
  EXPECT_THAT(world.dropped_items(), IsEmpty());
  dig_as(ann.handle(), {3, -1, 0});
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:cobble"));
  EXPECT_EQ(ann.count("fixture:cobble"), 36 * 64);
}

}  // namespace
}  // namespace terravox

/*
 * Checks the player's body: the animation chosen from keys, health and seat, the texture layers of
 * skin, armor, held item and cape, and the preview image made from those layers. The tests change
 * keys, items or layers, let the world step so that the mod notices, and read the result from the
 * player's object. Starting items and the copy of the preview kept by the client are checked in
 * worlds of their own.
 */
#include "mods/player/player_api/player_api.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/player_api/client_player_api.hpp"
#include "support/errors.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One item for each way a held thing can look: tools and sticks with an icon, nodes with or
// without one, animated faces, and shapes that are no full cube.
void define_held_items(Game& game) {
  const Tile animated{"animated.png", {}};
  game.items.define_tool("held:sword", {.icon_texture = "i.png"});
  game.items.define_tool("held:saddle", {.icon_texture = "i.png", .group_ratings = {{"wieldview", 3}}});
  game.items.define_craft_item("held:stick", {.icon_texture = "i.png", .group_ratings = {{"wieldview", 2}}});
  game.items.define_node("held:torch", {.item = {.icon_texture = "i.png"}, .face_textures = {"1.png"}});
  game.items.define_node("held:log", {.face_textures = {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}});
  game.items.define_node("held:grass", {.face_textures = {"1.png", "2.png", animated}});
  game.items.define_node("held:lava", {.face_textures = {animated, "2.png", "3.png"}});
  game.items.define_node("held:fern", {.render_style = RenderStyle::plant_shape, .face_textures = {"1.png", "2.png"}});
  game.items.define_node("held:door", {.render_style = RenderStyle::box_shape,
                                       .face_textures = {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}});
}

void load_mods(ModLoader& mods) {
  load_all_mods(mods);
  mods.load("held", define_held_items);
}

class PlayerApiTest : public testing::Test {
 protected:
  std::string playing(TestPlayer& player) { return bodies.get_animation(player.handle()).animation; }
  // The order is skin, armor, flat held item, held cube, cape, so index 2 is the flat image and
  // index 3 the cube.
  std::vector<std::string> layers() { return ann.handle().obj_properties().ent_textures; }

  TestWorld world{{.mods = load_mods, .settings = {{"enable_damage", "true"}}, .multiplayer = true}};
  PlayerApi& bodies = world.mod<PlayerApi>();
  TestPlayer& ann = world.join("Ann");
};

TEST_F(PlayerApiTest, TheAnimationFollowsTheKeysAndSneakingHidesTheTag) {
  struct Case {
    PlayerControls keys;
    std::string_view animation;
    int first_frame;
  };
  // Jumping alone counts as standing, and either button counts as mining. Sneaking selects a
  // separate set of frames at half the speed, 15 instead of 30.
  const Case cases[] = {
      {{.jump = true}, "stand", 0},
      {{.ctl_secondary_button = true}, "mine", 189},
      {{.left = true, .ctl_primary_button = true}, "walk_mine", 200},
      {{.sneak = true}, "sneak_stand", 221},
      {{.sneak = true, .ctl_primary_button = true}, "sneak_mine", 283},
      {{.backward = true, .sneak = true, .ctl_primary_button = true}, "sneak_walk_mine", 294},
      {{.forward = true, .sneak = true}, "sneak_walk", 262},
      {{.right = true}, "walk", 168},
  };
  for (const auto& [keys, animation, first_frame] : cases) {
    SCOPED_TRACE(animation);
    ann.client().hold_keys(keys);
    world.step();
    EXPECT_EQ(playing(ann), animation);
    EXPECT_EQ(ann.handle().obj_animation().frames.first, first_frame);
    EXPECT_EQ(ann.handle().obj_animation().speed, keys.sneak ? 15 : 30);
    // The animations the client plays for its own player must switch with sneaking as well: the
    // walk begins at frame 262 instead of 168.
    EXPECT_EQ(ann.handle().player_view().own_animations[1].first, keys.sneak ? 262 : 168);
    EXPECT_EQ(ann.handle().obj_name_tag().tag_color.alpha, keys.sneak ? 0 : 255);
  }
}

TEST_F(PlayerApiTest, ASeatedPlayerKeepsThePoseButShowsWhatSheHoldsAndStandsAfterARejoin) {
  // Held items are shown only once their looks are known, so the sword below would stay blank
  // without this wait.
  world.run_for(1.5s);
  // Being attached is what stops the keys from choosing the animation; without it the forward key
  // would turn the pose into a walk.
  bodies.set_player_attached(ann.handle(), true);
  bodies.set_animation(ann.handle(), "sit", 30);
  // The model has no such animation, so the request changes nothing and "sit" stays.
  bodies.set_animation(ann.handle(), "dance");
  ann.client().hold_keys({.forward = true});
  ann.hold("held:sword");
  world.step();
  EXPECT_EQ(playing(ann), "sit");
  EXPECT_EQ(layers()[2], "i.png");

  ann.leave();
  // The new join clears the seat, the pose and the sword's image.
  ann.join();
  EXPECT_FALSE(bodies.player_attached(ann.handle()));
  EXPECT_EQ(playing(ann), "stand");
  EXPECT_THAT(layers(), ElementsAre(default_texture, "blank.png", "blank.png", "blank.png", "blank.png"));
}

TEST_F(PlayerApiTest, TheDeadLieDownDropWhatTheyCarriedAndLearnWhere) {
  TestPlayer& bob = world.join("Bob");
  // Bob walks on to show that a death changes the pose of the dead player alone.
  bob.client().hold_keys({.forward = true});
  // The message rounds to one decimal: 2.26 becomes 2.3, and 3 is written without a fraction.
  ann.client().go_to({2.26, -0.5, 3});
  ann.give("held:stick 5");
  ann.give("held:sword");
  ann.handle().obj_set_health(0);
  world.step();

  EXPECT_EQ(playing(ann), "lay");
  EXPECT_EQ(playing(bob), "walk");
  EXPECT_TRUE(ann.inventory().inv_list_is_empty("main"));
  EXPECT_THAT(world.dropped_items(), ElementsAre("held:stick 5", "held:sword"));
  EXPECT_THAT(ann.chat(), testing::Contains("Your last coordinates: (2.3,-0.5,3)"));
  EXPECT_TRUE(world.logged("Player \"Ann\" died at (2.3,-0.5,3)"));
}

TEST_F(PlayerApiTest, TheWieldedItemShowsFlatOrAsACubeOnceTheLooksAreKnown) {
  ann.hold("held:log");
  world.run_for(1.5s);
  // Waiting alone does not show the log she has held from the start. The cases below change the
  // held item each time, and then it appears within a step.
  EXPECT_EQ(layers()[3], "blank.png");

  // An icon is drawn flat, turned by 270 degrees for nodes and for wieldview 3. A node without one
  // becomes a cube with its third face, or its first if the third is animated (grass); an animated
  // first face gives nothing (lava). Plants and box shapes are flat, with the first and the sixth
  // face.
  const std::array<std::string_view, 3> cases[] = {
      {"held:sword", "i.png", "blank.png"},
      {"held:saddle", "i.png^[transformR270", "blank.png"},
      {"held:stick", "i.png", "blank.png"},
      {"held:torch", "i.png^[transformR270", "blank.png"},
      {"held:log", "blank.png", "3.png"},
      {"held:grass", "blank.png", "1.png"},
      {"held:lava", "blank.png", "blank.png"},
      {"held:fern", "1.png", "blank.png"},
      {"held:unregistered", "blank.png", "blank.png"},
      {"held:door", "6.png", "blank.png"},
      {"", "blank.png", "blank.png"},
  };
  for (const auto& [item, flat_image, cube] : cases) {
    ann.hold(item);
    world.step();
    EXPECT_EQ(layers()[2], flat_image) << item;
    EXPECT_EQ(layers()[3], cube) << item;
  }
}

TEST_F(PlayerApiTest, LayersOutlastAChangeOfModelAndMakeThePreview) {
  bodies.set_textures(ann.handle(), {.skin = "a.png^[b:c", .cape = "cape.png"});
  // Sets the armor alone; skin and cape from the call before must remain.
  bodies.set_textures(ann.handle(), {.armor = "mail.png"});
  // The new model has a single animation and a different eye height, and switching to it must not
  // disturb the layers.
  bodies.register_model("giant.b3d", {.animations = {{"stand", {1, 2}}}, .eye_height = 3});
  bodies.set_model(ann.handle(), "giant.b3d");
  EXPECT_EQ(ann.handle().obj_properties().ent_eye_height, 3);
  EXPECT_THAT(layers(), ElementsAre("a.png^[b:c", "mail.png", "blank.png", "blank.png", "cape.png"));
  EXPECT_THROW(bodies.set_model(ann.handle(), "ghost.b3d"), ModError);

  // Skin and armor are joined inside a combine expression, so their ^ and : are escaped with a
  // backslash. Unescaped, they would be read as part of the outer expression.
  EXPECT_EQ(bodies.preview(ann.handle(), PreviewPart::head), R"([combine:16x16:-16,-16=(a.png\^[b\:c\^mail.png))");
  // An empty handle stands for no player and still gives a complete preview, built from blank.png.
  EXPECT_THAT(bodies.preview({}), testing::StartsWith("((([combine:32x64:0,0=blank.png^[mask:player_api_leg.png)^("));
  EXPECT_THAT(bodies.preview({}), testing::EndsWith("-88,-24=blank.png^[mask:player_api_arm.png^[transformFX))"
                                                    "^[resize:128x256)^[mask:player_api_transform.png"));
}

TEST(PlayerStartTest, OnlyASingleSurvivalPlayerGetsStartingItemsAndOnlyOnce) {
  for (const auto& [multiplayer, creative] : {std::pair{false, false}, {true, false}, {false, true}}) {
    TestWorld world(
        {.mods = load_mods, .settings = {{"creative_mode", creative ? "true" : "false"}}, .multiplayer = multiplayer});
    TestPlayer& ann = world.join("Ann");
    // Leaving and joining again would double the 8 torches and 32 wood if the items were handed
    // out at every join.
    ann.leave();
    ann.join();

    const bool is_equipped = !multiplayer && !creative;
    EXPECT_EQ(ann.slot("main", 0), is_equipped ? "default:sword_steel" : "");
    EXPECT_EQ(ann.count("default:torch"), is_equipped ? 8 : 0);
    EXPECT_EQ(ann.count("default:wood"), is_equipped ? 32 : 0);
    const ItemTypeDef& hand = *ann.inventory().inv_slot("hand", 0).pile_definition();
    // The hand differs too: in creative mode it digs a level 3 node, which the survival hand
    // cannot.
    EXPECT_EQ(dig_parameters({{"cracky", 1}, {"level", 3}}, *hand.dig_capabilities).is_diggable, creative);
  }
}

TEST(ClientPreviewTest, TheClientHearsOfEveryChangeOfTheLayersAndOfNothingElse) {
  // Both are declared before the world because the callbacks running inside it refer to them.
  const ClientPlayerApi* client_side = nullptr;
  int message_count = 0;
  const auto watch_client = [&](BundleClient& client) {
    client_side = client.find_module<ClientPlayerApi>();
    client.add_bundle_message_handler(ClientPlayerApi::preview_channel, [&](const Value&) { ++message_count; });
  };
  const auto load = [&](ModLoader& mods) {
    load_all_mods(mods);
    // Depending on player_api makes that module start first, so the spy can find it. Its handler
    // joins the module's own, and the preview still arrives.
    mods.find<Cliqua>()->add_client_script_bundle({.name = "spy", .start = watch_client, .depends = {"player_api"}});
  };
  TestWorld world({.mods = load, .settings = {{"enable_client_bundles", "true"}}});
  PlayerApi& bodies = world.mod<PlayerApi>();
  const PlayerHandle ann = world.join("Ann").handle();
  world.run_for(2s);
  EXPECT_EQ(client_side->preview(), bodies.preview(ann));

  // Messages from the join are dropped from the count. Of the two equal calls below only the first
  // changes a layer, so exactly one message is due.
  message_count = 0;
  bodies.set_textures(ann, {.armor = "mail.png"});
  bodies.set_textures(ann, {.armor = "mail.png"});
  world.step(2);
  EXPECT_EQ(message_count, 1);
  EXPECT_THAT(client_side->preview(), HasSubstr("mail.png"));
}

}  // namespace
}  // namespace terravox

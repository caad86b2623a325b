/*
 * Checks the furnaces that register_furnace makes, from their look to a full course of burning and
 * cooking. The tests fill the slots, call the periodic action by hand and read the outcome from
 * the node's name, its metadata and its inventory. One run stands for one second of fuel, whatever
 * the world's clock does. A furnace consists of two node types, an idle and a burning one, and the
 * action swaps them at the same position, so the state has to live in the metadata and survive the
 * swap.
 */
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/building/casaline_common/decor_test.hpp"

namespace terravox {
namespace {

constexpr char oven[] = "casaline:test_oven";
constexpr char burning_oven[] = "casaline:test_oven_active";
constexpr char microwave[] = "casaline:test_microwave";

// The oven names its textures by a pattern: the first %s takes the side and the second is empty or
// _active, as in oven_top.png and oven_front_active.png. The microwave lists its textures instead
// and leaves out title and group ratings, to show the defaults.
void define_ovens(const CasalineCommon& casaline) {
  casaline.register_furnace("test_oven", {.item_title = "Test Oven",
                                          .tile_format = "oven_%s%s.png",
                                          .cook_speed = 1.25,
                                          .group_ratings = GroupRatings{{"cracky", 2}}});
  casaline.register_furnace("test_microwave", {.face_textures = {"micro.png"},
                                               .tiles_active = {"micro_on.png"},
                                               .output_slots = 2,
                                               .extra_nodedef_fields = [](NodeTypeDef& node) {
                                                 node.shape_boxes = NodeBoxes::fixed({Box::cube(0.25)});
                                               }});
}

/// Fuel of four seconds, and a source that cooks in three, leaving a bone behind once the last one is done.
class OvenTest : public DecorTest {
 protected:
  OvenTest() : DecorTest(define_ovens) {
    Crafts& crafts = world.game().crafts;
    // At a cook speed of 1.25 the source time goes 1.25, 2.5, 3.75, so three seconds of cooking
    // are reached in the third burning run. Both recipes also give something back: a bone for the
    // flint and a ruby for the gunpowder.
    crafts.define_recipe(SmeltingRecipe{"default:sugar", "default:flint", 3, {{"default:flint", "default:bone"}}});
    crafts.define_recipe(BurnableRecipe{"default:gunpowder", 4, {{"default:gunpowder", "default:ruby"}}});
  }

  std::string status() { return world.meta(at, hover_text); }
  std::string slot(std::string_view list, int index = 0) { return world.slot(at, list, index); }
  // Sets the slot directly, past the checks that a player's move goes through. The status text
  // changes with the next run.
  void fill(std::string_view list, std::string_view item) {
    world.map().node_metadata_at(at).meta_node_inventory().inv_set_slot(list, 0, world.pile(item));
  }
  void run(int times = 1) {
    // The node is read anew for each run, so the action is found under the idle name as well as
    // the burning one.
    for (int run = 0; run < times; ++run) run_action("furnaces", at);
  }

  // The initializer places the oven once the base class has built the world, before the
  // constructor's body runs.
  const NodePos at = ann.place(oven, {2, 0, 0});
};

TEST_F(OvenTest, BurnsASecondOfFuelAndCooksEachRun) {
  EXPECT_EQ(status(), "Test Oven");
  fill("src", "default:flint 2");
  fill("fuel", "default:gunpowder 3");
  // The first run takes one gunpowder and lights it but burns no second yet, so the node keeps its
  // idle name.
  run();
  EXPECT_EQ(world.name_at(at), oven);
  EXPECT_EQ(slot("fuel"), "default:gunpowder 2");

  const struct {
    std::string_view status, source_time;
  } runs[] = {
      {"Test Oven (active: 25%)", "1.25"}, {"Test Oven (active: 50%)", "2.5"}, {"Test Oven (active: 75%)", "0"}};
  // One second of four is 25 percent. In the third run the source time reaches 3.75, the item is
  // done and the time starts again at 0, without carrying over the 0.75.
  for (const auto& [expected_status, source_time] : runs) {
    run();
    EXPECT_EQ(status(), expected_status);
    EXPECT_EQ(world.meta(at, "src_time"), source_time);
  }
  EXPECT_EQ(world.name_at(at), burning_oven);
  // Three of four seconds are burnt, so the flame shows the 25 percent that are left.
  EXPECT_THAT(world.meta(at, node_form), HasSubstr("lowpart:25:default_furnace_fire_fg.png"));
  EXPECT_THAT(world.meta(at, node_form), HasSubstr("lowpart:75:default_arrow_fg.png"));
  // The ruby came first, when the fuel was lit. The bone goes to the output because a second flint
  // still occupies the source slot.
  EXPECT_EQ(slot("dst"), "default:ruby");
  EXPECT_EQ(slot("dst", 1), "default:sugar");
  EXPECT_EQ(slot("dst", 2), "default:bone");

  // The fourth second uses up the fuel, and the same run lights the next piece: the burnt time is
  // back at 0 while the cooking goes on to 1.25.
  run();
  EXPECT_EQ(world.meta(at, "src_time"), "1.25");
  EXPECT_EQ(slot("fuel"), "default:gunpowder");
  EXPECT_EQ(world.meta(at, "fuel_time"), "0");

  // The source time goes 2.5, then 3.75 and done, and a third run burns on with nothing to cook.
  // This was the last flint, so its bone stays in the source slot.
  run(3);
  EXPECT_EQ(slot("src"), "default:bone");
  EXPECT_EQ(slot("dst", 1), "default:sugar 2");
  EXPECT_EQ(world.name_at(at), burning_oven);
  // The second piece of fuel ends here. A bone cannot be cooked, so the last gunpowder is kept and
  // the oven goes idle.
  run();
  EXPECT_EQ(status(), "Test Oven (empty)");
  EXPECT_EQ(world.name_at(at), oven);
  EXPECT_EQ(slot("fuel"), "default:gunpowder");
  EXPECT_THAT(world.meta(at, node_form), HasSubstr("default_furnace_fire_bg.png]"));
}

TEST_F(OvenTest, LightsNoFuelWithoutSomethingToCookAndRoomForIt) {
  ann.right_click(at);
  ann.put("default:gunpowder", at, "fuel");
  EXPECT_EQ(status(), "Test Oven (empty)");
  run();
  EXPECT_EQ(slot("fuel"), "default:gunpowder");
  EXPECT_EQ(world.meta(at, "fuel_totaltime"), "0");

  fill("src", "default:flint");
  // One pick in each of the four slots leaves no room for the sugar.
  for (int index = 0; index < 4; ++index) {
    world.map().node_metadata_at(at).meta_node_inventory().inv_set_slot("dst", index, world.pile("default:pick_steel"));
  }
  run();
  EXPECT_EQ(status(), "Test Oven (output bins are full)");
  // The output is still full, so this message also shows that missing fuel is reported before
  // missing room.
  fill("fuel", "");
  run();
  EXPECT_EQ(status(), "Test Oven (out of fuel)");
}

TEST_F(OvenTest, EachListTakesOnlyWhatBelongsThereAndNothingWhereProtected) {
  const struct {
    std::string_view list, offered, accepted;
  } cases[] = {
      {"fuel", "default:flint", ""},
      {"dst", "default:flint", ""},
      {"src", "default:dirt 5", "default:dirt 5"},
      {"fuel", "default:gunpowder 2", "default:gunpowder 2"},
  };
  ann.right_click(at);
  // The rows build on each other: the dirt and the gunpowder they leave behind are what the moves
  // below start from.
  for (const auto& [list, offered, accepted] : cases) {
    ann.put(offered, at, list);
    EXPECT_EQ(slot(list), accepted) << offered << " into " << list;
  }
  // The dirt in the source slot blocks the move. Once it is empty, the same move takes one
  // gunpowder across, since the source accepts items that are fuel too.
  ann.client().move_items({at, "fuel", 0}, {at, "src", 0}, 1);
  EXPECT_EQ(slot("fuel"), "default:gunpowder 2");
  fill("src", "");
  ann.client().move_items({at, "fuel", 0}, {at, "src", 0}, 1);
  EXPECT_EQ(slot("src"), "default:gunpowder");

  protect_from_everyone(NodeArea::around(at, 0));
  EXPECT_FALSE(ann.take(at, "src"));
  EXPECT_FALSE(ann.put("default:dirt", at, "src", 0));
  ann.client().move_items({at, "fuel", 0}, {at, "src", 0}, 1);
  EXPECT_EQ(slot("fuel"), "default:gunpowder");
}

TEST_F(OvenTest, IsDugOnlyWhenEmptyAndTheBurningOneGivesTheIdleOne) {
  fill("src", "default:dirt");
  ann.hold("default:pick_steel");
  ann.dig(at);
  EXPECT_EQ(world.name_at(at), oven);

  fill("src", "");
  // Puts the burning type there directly, with fuel time on record, so that it is dug in the
  // middle of burning.
  world.put(at, burning_oven);
  world.map().node_metadata_at(at).meta_put_number("fuel_totaltime", 100);
  EXPECT_EQ(ann.dig(at).refusal, std::nullopt);
  EXPECT_THAT(world.dropped_items(), ElementsAre(oven));
}

TEST_F(OvenTest, BothTypesTakeTheirLookFromTheDefinition) {
  const struct {
    std::string_view name, front;
    bool hidden;
    double light;
    std::string_view dug_sound;
  } cases[] = {
      {oven, "oven_front.png", false, 0, "default_wood_footstep"},
      {burning_oven, "oven_front_active.png", false, 8, "default_hard_footstep"},
      {microwave, "micro.png", false, 0, "default_wood_footstep"},
      {"casaline:test_microwave_active", "micro_on.png", true, 8, "default_hard_footstep"},
  };
  // The oven brings its own group ratings and its burning type stays visible in the creative
  // inventory; the microwave brings none and its burning type is hidden. The front is the last of
  // the face textures.
  for (const auto& [name, front, hidden, light, dug_sound] : cases) {
    const NodeTypeDef& type = type_of(name);
    EXPECT_EQ(type.face_textures.back().tile_texture, front) << name;
    EXPECT_EQ(type.item.group_ratings.rating("not_in_creative_inventory") == 1, hidden) << name;
    EXPECT_EQ(type.light_emission, light) << name;
    EXPECT_EQ(type.node_sound_set.dug_sound->sound_file, dug_sound) << name;
  }
  EXPECT_EQ(type_of(oven).face_textures.front().tile_texture, "oven_top.png");
  EXPECT_EQ(type_of(burning_oven).item.item_title, "Test Oven (active)");
  EXPECT_EQ(type_of(microwave).item.item_title, "Furnace");
  // The definition sets shape_boxes through extra_nodedef_fields and no style; the type is drawn
  // as boxes all the same.
  EXPECT_EQ(type_of(microwave).render_style, RenderStyle::box_shape);
}

}  // namespace
}  // namespace terravox

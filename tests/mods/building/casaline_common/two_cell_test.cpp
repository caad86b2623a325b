/*
 * Checks how a node with an expansion claims, spares and gives back its second cell. The content
 * is registered while the world loads, through the same register_node call that real decor uses.
 * The tests then act as Ann, or write cells directly to set up a state that placing would not
 * give, and read back names, param2, metadata and the wielded item. Facing decides where a
 * sideways second cell lies, so several expectations depend on which way Ann looks. The last test
 * builds a world of its own because it needs a different setting.
 */
#include "mods/protocols/rotation.hpp"
#include "tests/mods/building/casaline_common/decor_test.hpp"

namespace terravox {
namespace {

constexpr char fridge[] = "casaline:fridge";
constexpr char bench[] = "casaline:bench";
constexpr char bench_end[] = "casaline:bench_end";
constexpr char tuft[] = "casaline:tuft";
constexpr char counter[] = "casaline:counter";
const GroupRatings by_pick{{"cracky", 3}};

// Names are registered bare here and looked up with the "casaline:" prefix in the tests, as with
// "fridge" and casaline:fridge.
void define_content(const CasalineCommon& casaline) {
  // The "placeholder" top asks for a free cell above but leaves air there, so the fridge is one
  // node that needs two cells.
  casaline.register_node("fridge", {.node = {.item = {.group_ratings = by_pick}, .mesh_file = "fridge.obj"},
                                    .infotext = "Fridge",
                                    .expand = Expansion{.top = "placeholder"}});
  casaline.register_node("bench_end", {.node = {.item = {.group_ratings = by_pick}}});
  // Unlike the fridge, the bench puts a real node, bench_end, into its second cell. That cell has
  // to be cleared again when the bench goes.
  casaline.register_node("bench", {.node = {.item = {.group_ratings = by_pick}},
                                   .expand = Expansion{.right = bench_end},
                                   .after_unexpand = [](Game& game, NodePos pos) {
                                     // The mark goes on the node below because that one outlasts
                                     // the bench. Metadata at pos itself could not be relied on
                                     // once the bench is dug.
                                     game.map.node_metadata_at(pos.below()).meta_put_text("unexpanded", "yes");
                                   }});
  // With "air" as its top the stool has nothing of its own above it, so digging it has nothing to
  // clear there.
  casaline.register_node("stool", {.node = {.item = {.group_ratings = by_pick}}, .expand = Expansion{.top = "air"}});
  // Being replaceable, the tuft counts as free space when something is placed, though its cell is
  // not air.
  casaline.register_node("tuft", {.node = {.is_solid = false, .is_replaceable = true}});
  // Leaves a trace of the click in its own metadata, so that a test can tell a click from a
  // placement that was merely refused.
  casaline.register_node("counter", {.node = {.handle_node_right_click = [](Game& game, NodePos pos, Node, PlayerHandle,
                                                                            ItemPile&, const AimTarget&) -> PileResult {
                                       game.map.node_metadata_at(pos).meta_put_text("clicked", "yes");
                                       return std::nullopt;
                                     }}});
  casaline.register_node("lamp", {.node = {.shape_boxes = NodeBoxes::fixed({Box::cube(0.25)})}});
  casaline.register_node("sprout", {.render_style = RenderStyle::plant_shape});
  // Brings its own rotation setting next to an expansion, to check that registering keeps the
  // refusal.
  casaline.register_node("turnstile", {.node = {.item = {.extensions = Extensions::of(Rotation{RotateRefused{}})}},
                                       .expand = Expansion{.forward = "air"}});
}

class TwoCellTest : public DecorTest {
 protected:
  TwoCellTest() : DecorTest(define_content) {}

  /// On the floor, a few cells ahead of Ann.
  const NodePos base{2, 0, 2};
};

// The modes are derived from what each registration gives: a mesh file makes model_shape, shape
// boxes make box_shape, and neither makes full_block. The sprout names its style itself and is the
// one case without param2.
TEST_F(TwoCellTest, TypesTakeTheirModesFromTheirShape) {
  const struct {
    std::string_view name;
    RenderStyle style;
    Param2Mode param2;
    bool turns_simply;
  } cases[] = {
      {fridge, RenderStyle::model_shape, Param2Mode::turn_facing, true},
      {bench, RenderStyle::full_block, Param2Mode::turn_facing, false},
      {"casaline:lamp", RenderStyle::box_shape, Param2Mode::turn_facing, false},
      {"casaline:sprout", RenderStyle::plant_shape, Param2Mode::no_param2, false},
  };
  for (const auto& [name, style, param2, turns_simply] : cases) {
    const NodeTypeDef& type = type_of(name);
    EXPECT_EQ(type.render_style, style) << name;
    EXPECT_EQ(type.param2_mode, param2) << name;
    EXPECT_EQ(type.light_param_mode, LightParamMode::stores_light) << name;
    const Rotation* turning = rotation(type.item);
    // The lamp and the sprout may have no rotation at all, so the pointer is tested before
    // on_rotate is read through it.
    const bool has_simple_turns = turning && std::holds_alternative<RotateHandler>(turning->on_rotate);
    EXPECT_EQ(has_simple_turns, turns_simply) << name;
  }
  // A bench turned alone would part from its bench_end, so it refuses turning, while the fridge,
  // whose upper cell is just air, gets a handler.
  EXPECT_TRUE(std::holds_alternative<RotateRefused>(rotation(type_of(bench).item)->on_rotate));
  EXPECT_TRUE(std::holds_alternative<RotateRefused>(rotation(type_of("casaline:turnstile").item)->on_rotate));
  EXPECT_FALSE(rotation(type_of("casaline:lamp").item));
}

TEST_F(TwoCellTest, TakesBothCellsOnlyWhenBothAreFree) {
  // Stone is not replaceable, so the upper cell is taken. The lower cell must stay empty as well
  // and the item must stay in hand, with no half placement.
  world.put(base.above(), "default:stone");
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), "air");
  EXPECT_EQ(ann.wielded(), fridge);

  // The same placement now succeeds, because the tuft gives way. The upper cell ends as air, not
  // as the tuft.
  world.put(base.above(), tuft);
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), fridge);
  EXPECT_EQ(world.name_at(base.above()), "air");
  EXPECT_EQ(world.meta(base, hover_text), "Fridge");
  EXPECT_EQ(ann.wielded(), "");

  const NodePos seat{2, 0, 0};
  // A quarter turn gives facing 1, whose right-hand side is -z: a bench at {2, 0, 0} has its end
  // at {2, 0, -1}. At facing 0 the right-hand side is +x, as the digging test uses.
  ann.client().face(-std::numbers::pi / 2, 0);
  ann.place(bench, seat);
  EXPECT_EQ(param2_at(seat), 1);
  EXPECT_EQ(world.name_at(seat + NodePos{0, 0, -1}), bench_end);
  EXPECT_EQ(param2_at(seat + NodePos{0, 0, -1}), 1);
}

TEST_F(TwoCellTest, AProtectedCellOrAClickableNodeStopsIt) {
  // Radius 0 keeps the protection to the upper cell. The lower cell is free, so a refusal shows
  // that both cells are asked about. The empty chat shows that it happens without a message.
  protect_from_everyone(NodeArea::around(base.above(), 0));
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), "air");
  EXPECT_EQ(ann.wielded(), fridge);
  EXPECT_THAT(ann.chat(), IsEmpty());

  world.put(base, counter);
  // Ann sneaks while aiming down at the counter. The click still goes to the counter, and the
  // fridge is neither placed nor used up.
  ann.client().hold_keys({.sneak = true});
  ann.place(fridge, base.above(), {0, -1, 0});
  EXPECT_EQ(world.meta(base, "clicked"), "yes");
  EXPECT_EQ(world.name_at(base.above()), "air");
  EXPECT_EQ(ann.wielded(), fridge);
}

TEST_F(TwoCellTest, ACreativePlayerKeepsTheItem) {
  // Answers yes for every name, so Ann needs no privilege.
  world.game().operations.creative_for = [](std::string_view) { return true; };
  ann.place(fridge, base);
  EXPECT_EQ(world.name_at(base), fridge);
  EXPECT_EQ(ann.wielded(), fridge);
}

TEST_F(TwoCellTest, DiggingClearsOnlyWhatTheExpansionPutThere) {
  ann.place(fridge, base);
  // Overwrites the upper cell after the fridge has claimed it. The chest is not part of the
  // expansion, so neither it nor its apples may go with the fridge.
  world.put(base.above(), "default:chest");
  world.map()
      .node_metadata_at(base.above())
      .meta_node_inventory()
      .inv_set_slot("main", 0, world.pile("default:apple 5"));
  ann.hold("default:pick_steel");
  EXPECT_EQ(ann.dig(base).refusal, std::nullopt);
  EXPECT_EQ(world.name_at(base), "air");
  EXPECT_EQ(world.slot(base.above(), "main"), "default:apple 5");
  // One fridge and nothing else on the ground also shows that the chest did not spill its
  // contents.
  EXPECT_THAT(world.dropped_items(), ElementsAre(fridge));

  // At facing 0 the end of this bench is at {-1, 0, 2}. It is still bench_end when the bench is
  // dug, so it is cleared and the follow-up runs.
  const NodePos seat{-2, 0, 2};
  ann.place(bench, seat);
  ann.hold("default:pick_steel");
  ann.dig(seat);
  EXPECT_EQ(world.name_at(seat + NodePos{1, 0, 0}), "air");
  EXPECT_EQ(world.meta(seat.below(), "unexpanded"), "yes");

  ann.place(bench, seat);
  // The side cell no longer holds bench_end, so it has to be left as it is. The mark on the floor
  // may remain from the dig before, so the test looks at the side cell alone.
  world.put(seat + NodePos{1, 0, 0}, "default:stone");
  ann.hold("default:pick_steel");
  ann.dig(seat);
  EXPECT_EQ(world.name_at(seat + NodePos{1, 0, 0}), "default:stone");
}

TEST_F(TwoCellTest, AnOddFacingLeavesTheSideCellAndTheFollowUpAlone) {
  const NodePos seat{-2, 0, 2};
  // Facing 5 is outside the upright range 0 to 3, so no side cell is worked out from it. The bench
  // itself still goes, but bench_end stays and after_unexpand does not run.
  world.put(seat, bench, 5);
  world.put(seat + NodePos{1, 0, 0}, bench_end);
  ann.hold("default:pick_steel");
  ann.dig(seat);
  EXPECT_EQ(world.name_at(seat), "air");
  EXPECT_EQ(world.name_at(seat + NodePos{1, 0, 0}), bench_end);
  EXPECT_EQ(world.meta(seat.below(), "unexpanded"), "");

  // Written directly, since placing the stool would have turned the tuft into air.
  world.put(base, "casaline:stool");
  world.put(base.above(), tuft);
  ann.dig(base);
  EXPECT_EQ(world.name_at(base.above()), tuft);
}

TEST_F(TwoCellTest, OldPlaceholderCellsLoadAsAir) {
  // Worlds saved with a placeholder node in the second cell get air there, which matches what the
  // fridge leaves now.
  world.put(base, "casaline:expansion_placeholder");
  EXPECT_EQ(world.name_at(base), "air");
  // This world does not set log_mod, so loading stays silent. The test below is the counterpart
  // with the setting on.
  EXPECT_FALSE(world.logged("[Casaline API] Loaded!"));
}

TEST(CasalineCommon, SaysThatItLoadedWhenAskedTo) {
  TestWorld world({.mods =
                       [](ModLoader& mods) {
                         auto& base = mods.load<DefaultMod>("default");
                         mods.load<CasalineCommon>("casaline_common", base);
                       },
                   .settings = {{"log_mod", "true"}}});
  EXPECT_TRUE(world.logged("[Casaline API] Loaded!"));
}

}  // namespace
}  // namespace terravox

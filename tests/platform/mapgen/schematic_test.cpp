/*
 * Checks schematics from their text form to the nodes in the world. The fixture's stamp() parses a
 * text and places it with its lowest corner at a given position, so a test states the text and
 * compares nodes, param2, light or metadata afterwards. Turning, forcing, replacing and chance are
 * covered this way. The parser's error messages are tested without a world.
 */
#include "platform/mapgen/features/schematic.hpp"

#include <set>

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "support/errors.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

class SchematicTest : public ::testing::Test {
 protected:
  static void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("house", [](Game& game) {
      // The two nodes read param2 differently, so turning them takes two separate rules.
      game.items.define_node("house:log", {.param2_mode = Param2Mode::colored_facing});
      game.items.define_node("house:sign", {.param2_mode = Param2Mode::wall_facing});
    });
  }

  void stamp(NodePos corner, std::string_view text, const StampOptions& options = {}) {
    stamp_schematic(world.game().platform, corner, parse_schematic(text, "test.tvs"), options);
  }

  TestWorld world{{.mods = load_mods}};
};

// A quarter turn makes 2 by 3 nodes of 3 by 2, with the same lowest corner. By 90 degrees {x, z}
// goes to {z, 2 - x}: the log from {2, 0} to {0, 0} and the sign from {0, 1} to {1, 2}. In the
// log's param2 the colour, 32, stays and the rest turns.
TEST_F(SchematicTest, TurnsItsCellsAndTheirFacings) {
  struct Case {
    SchematicRotation rotation;
    NodePos log;
    int log_param2;
    NodePos sign;
    int sign_param2;
  };
  // The log lies with its top towards +x and has a colour; the sign hangs on the wall at +z.
  const Case cases[] = {
      {SchematicRotation::none, {2, 0, 0}, 32 + 12, {0, 0, 1}, 4},
      {SchematicRotation::by_90, {0, 0, 0}, 32 + 9, {1, 0, 2}, 2},
      {SchematicRotation::by_180, {0, 0, 1}, 32 + 18, {2, 0, 0}, 5},
      {SchematicRotation::by_270, {1, 0, 2}, 32 + 7, {0, 0, 0}, 3},
  };
  // From z 15 each stamp crosses the block border at 16. Steps of five along x keep stamps of up
  // to three nodes apart.
  NodePos corner{1000, 0, 15};
  for (const Case& expected : cases) {
    stamp(corner, R"(
        size 3 1 2  # wider than deep
        node L house:log param2 44
        node S house:sign param2 4
        layer
        . . L
        S . .)",
          {.rotation = expected.rotation});
    EXPECT_EQ(world.name_at(corner + expected.log), "house:log");
    EXPECT_EQ(world.map().read_node(corner + expected.log).param2, expected.log_param2);
    EXPECT_EQ(world.name_at(corner + expected.sign), "house:sign");
    EXPECT_EQ(world.map().read_node(corner + expected.sign).param2, expected.sign_param2);
    corner.x += 5;
  }
}

TEST_F(SchematicTest, OverwritesOnlyWhenForcedAndRunsNoHandlers) {
  // A dot leaves its cell alone, whereas "-" is mapped to air and can clear one. Cells may stand
  // without spaces between them.
  constexpr std::string_view row = R"(
      size 4 1 1
      node C fixture:chest
      node L fixture:lamp force
      node - air
      layer
      CL.-)";
  const auto names = [&] {
    return std::vector{world.name_at({0, 0, 0}), world.name_at({1, 0, 0}), world.name_at({2, 0, 0}),
                       world.name_at({3, 0, 0})};
  };
  world.fill({{0, 0, 0}, {2, 0, 0}}, "fixture:dirt");
  world.put({3, 0, 0}, "fixture:chest");

  // Dirt and chest are in the way of the unforced cells and stay. The lamp carries its own force
  // and gets through.
  stamp({}, row);
  EXPECT_THAT(names(), ::testing::ElementsAre("fixture:dirt", "fixture:lamp", "fixture:dirt", "fixture:chest"));
  // The light of the lamp has reached the node above, so a stamp updates the light as well.
  EXPECT_EQ(world.map().node_light_level({1, 1, 0}, 0.0), 11);

  // Force for the whole stamp now places the chest and clears the last cell, but the dot still
  // spares the dirt.
  stamp({}, row, {.replacements = {{"fixture:lamp", "fixture:glass"}}, .force = true});
  EXPECT_THAT(names(), ::testing::ElementsAre("fixture:chest", "fixture:glass", "fixture:dirt", "air"));
  // No form at the first cell means that no handler set up the stamped chest. None at the last
  // means that the old chest's metadata went with it.
  EXPECT_EQ(world.meta({0, 0, 0}, node_form), "");
  EXPECT_EQ(world.meta({3, 0, 0}, node_form), "");
}

// If the lower layer is dropped, the upper one moves down to y 0. Two even chances thus give four
// equally likely columns, and a given one is missing from 40 independent tries with a probability
// of 0.75^40, about 0.00001. The set sorts them by name, hence the order expected.
TEST_F(SchematicTest, ChanceDropsCellsAndMovesLayersDown) {
  std::set<std::pair<std::string, std::string>> columns;
  for (int x = 0; x < 40; ++x) {
    stamp({x, 0, 0}, R"(
        size 1 2 1
        node D fixture:dirt
        node G fixture:glass chance 0.5
        layer chance 0.5
        D
        layer
        G)");
    columns.emplace(world.name_at({x, 0, 0}), world.name_at({x, 1, 0}));
  }
  using ::testing::Pair;
  EXPECT_THAT(columns, ::testing::ElementsAre(Pair("air", "air"), Pair("fixture:dirt", "air"),
                                              Pair("fixture:dirt", "fixture:glass"), Pair("fixture:glass", "air")));
}

TEST(SchematicTextTest, AMistakeNamesItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "bad.tvs:1: expected \"size\""},
      {"size 1 0 1", "bad.tvs:1: expected a whole number from 1 to 256"},
      {"size 1 1 1\nnode . air", "bad.tvs:2: expected a single character not yet in use"},
      {"size 1 1 1\nnode A air chance 2", "bad.tvs:2: expected a chance from 0 to 1"},
      {"size 1 1 1\nnode A air loud", "bad.tvs:2: unexpected \"loud\""},
      {"size 2 1 1\n\nlayer\n.", "bad.tvs:4: expected a row of 2 cells"},
      {"size 1 1 1\nlayer\nX", "bad.tvs:3: \"X\" is not in the palette"},
      {"size 1 2 1\nlayer\n.", "bad.tvs:3: expected \"layer\""},
      {"size 1 1 1\nlayer\n.\nlayer", "bad.tvs:4: expected the end after the last layer"},
  };
  for (const auto& [text, message] : cases) {
    // A plain string here has to equal the whole message, including file name and line.
    EXPECT_THAT([text = text] { parse_schematic(text, "bad.tvs"); },
                ::testing::ThrowsMessage<ModError>(std::string(message)));
  }
}

}  // namespace
}  // namespace terravox

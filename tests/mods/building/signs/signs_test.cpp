/*
 * Tests signs in two layers: plain functions that wrap text and build a texture string, and signs
 * in a world that are placed, written on, dug and reloaded. Text sent from the editor is kept in
 * the node's metadata, and an entity at the sign shows the texture made from it. The editor is
 * bound to the sign it was opened on, so a test has to click that sign before it submits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/operations.hpp"
#include "mods/building/signs/sign_texture.hpp"
#include "mods/building/signs/transliteration.hpp"
#include "mods/load_order.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view text_entity = "signs:sign_text";

TEST(SignTextTest, WrapsIntoCentredRows) {
  // A row holds up to 20 characters and a sign 5 rows. "Welcome to the village" would be 22, so it
  // breaks before "village"; the 26 letters are cut into 20 and 6; the lines f and g are dropped.
  const struct {
    std::string_view text;
    std::vector<std::string> rows;
  } cases[] = {
      {"Hello world", {"Hello world"}},
      {"Welcome to the village of the north, traveller!", {"Welcome to the", "village of the", "north, traveller!"}},
      {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnopqrst", "uvwxyz"}},
      {"one\n\ntwo", {"one", "", "two"}},
      {" lead", {"lead"}},
      {"a\nb\nc\nd\ne\nf\ng", {"a", "b", "c", "d", "e"}},
  };
  for (const auto& [text, rows] : cases) EXPECT_THAT(wrap_sign_text(text), ElementsAreArray(rows)) << text;
}

TEST(SignTextTest, DrawsPrintableBytesCentredOnTheBoard) {
  EXPECT_EQ(build_sign_texture(""), "blank.png");
  // Characters are 16 wide and rows 20 high. 11 characters take 176, so they start at (320 - 176)
  // / 2 = 72, in the middle row at 40. Images are named by character code: 72 is H.
  EXPECT_THAT(build_sign_texture("Hello world"), StartsWith("[combine:320x100:72,40=signs_72.png:88,40=signs_101.png"));
  // Two rows sit one row down; the tab takes its place in the row but draws nothing.
  EXPECT_EQ(build_sign_texture("ab\n\tc"),
            "[combine:320x100:144,20=signs_97.png:160,20=signs_98.png:152,40=signs_99.png");
  // The last byte opens a two-byte UTF-8 character that never follows, so it passes through
  // unchanged.
  EXPECT_EQ(transliterate("Щука ёж \xd0"), "Schuka yozh \xd0");
}

class SignTest : public testing::Test {
 protected:
  SignTest() {
    world.put(wall, "default:stone");
    ann.give("signs:sign 5");
  }

  std::vector<ObjectHandle> texts() { return world.entities(text_entity); }
  std::string shown() { return texts().at(0).obj_properties().ent_textures.at(0); }

  /// Opens the sign's editor and sends the text as Save does.
  void write(TestPlayer& player, NodePos sign, std::string_view text) {
    player.right_click(sign);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(player.client().open_form()->name, "signs:edit_text");
    player.submit({{"Dtext", std::string(text)}, {"quit", "true"}});
  }

  TestWorld world{{.mods = load_all_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
  const NodePos wall{1, 0, 3};
};

TEST_F(SignTest, AWallSignShowsItsTextOnceAlsoAfterARestart) {
  const NodePos sign{0, 0, 3};
  ann.hold("signs:sign 5");
  ann.client().right_click(AimTarget::at_node(wall, sign));
  ASSERT_EQ(world.name_at(sign), "signs:wall_sign");
  EXPECT_EQ(ann.wielded(), "signs:sign 4");

  write(ann, sign, "Home");
  EXPECT_EQ(world.meta(sign, hover_text), "Home");
  ASSERT_THAT(texts(), SizeIs(1));
  // Four characters take 64, so they start at (320 - 64) / 2 = 128.
  EXPECT_THAT(shown(), StartsWith("[combine:320x100:128,40=signs_72.png"));

  world.restart();
  world.join("ann");
  world.step();
  // The text has to come back exactly once, neither missing nor doubled by a new one beside the
  // saved one.
  ASSERT_THAT(texts(), SizeIs(1));
  EXPECT_THAT(shown(), StartsWith("[combine:320x100:128,40=signs_72.png"));

  EXPECT_TRUE(ann.dig(sign));
  EXPECT_EQ(world.name_at(sign), "air");
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_THAT(world.dropped_items(), ElementsAre("signs:sign"));
}

TEST_F(SignTest, StandsOnTopsHangsOnSidesAndNeverGoesUnderneath) {
  world.put({0, 2, 5}, "default:stone");
  ann.hold("signs:sign");
  // The clicked face is the underside of the stone, so no sign may appear in the cell below it.
  ann.client().right_click(AimTarget::at_node({0, 2, 5}, {0, 1, 5}));
  EXPECT_EQ(world.name_at({0, 1, 5}), "air");

  const NodePos floor = ann.place("signs:sign", {0, 0, 1});
  EXPECT_EQ(world.name_at(floor), "signs:sign");
}

TEST_F(SignTest, TakesTextOnlyFromTheEditorOfThatSign) {
  const NodePos first = ann.place("signs:sign", {0, 0, 1});
  const NodePos second = ann.place("signs:sign", {2, 0, 1});
  write(ann, first, "first");

  ann.right_click(first);
  // The forged positions are another existing sign, a fraction, and text that is no position. Even
  // with the first sign's editor open, none of them may write to either sign.
  for (const std::string& forged : std::vector<std::string>{format_position(second), "(0.3,0,1)", "nowhere"}) {
    ann.submit({{"Dtext", "forged"}, {"spos", forged}});
  }
  EXPECT_EQ(world.meta(first, "sign_text"), "first");
  EXPECT_EQ(world.meta(second, "sign_text"), "");

  // Closing the editor saves what it holds.
  ann.submit({{"Dtext", "again"}, {"quit", "true"}});
  EXPECT_EQ(world.meta(first, "sign_text"), "again");
  EXPECT_THAT(texts(), SizeIs(1));
}

TEST_F(SignTest, ProtectionKeepsTheEditorShut) {
  const NodePos sign = ann.place("signs:sign", {0, 0, 1});
  world.game().operations.position_protected = [](NodePos, std::string_view name) { return name == "bob"; };
  TestPlayer& bob = world.join("bob");
  bob.right_click(sign);
  EXPECT_FALSE(bob.client().open_form());
}

TEST_F(SignTest, CutsLongTextBetweenCharactersAndShowsMarkupAsWritten) {
  const NodePos sign = ann.place("signs:sign", {0, 0, 1});
  // The accented letter is two bytes long and begins at byte 256. It is dropped whole, which
  // leaves 255 bytes and no half character.
  write(ann, sign, std::string(255, 'a') + "\xc3\xa9" + "tail");
  EXPECT_EQ(world.meta(sign, "sign_text"), std::string(255, 'a'));

  // These characters have a meaning in form strings, so the field has to give them back just as
  // they were typed.
  write(ann, sign, "x]y;z\\");
  ann.right_click(sign);
  EXPECT_EQ(ann.form().find_field("Dtext")->value, "x]y;z\\");
}

TEST_F(SignTest, KeepsExactlyOneTextWhileThereIsText) {
  const NodePos sign = ann.place("signs:sign", {0, 0, 1});
  write(ann, sign, "Hi");
  // Two surplus texts join the one made for "Hi". A punch brings them down to one, and further
  // down it makes one again when none is left.
  world.game().objects.spawn_entity(sign.center(), text_entity);
  world.game().objects.spawn_entity(sign.center(), text_entity);
  ann.punch(sign);
  ASSERT_THAT(texts(), SizeIs(1));

  texts().at(0).obj_despawn();
  world.step();
  ann.punch(sign);
  ASSERT_THAT(texts(), SizeIs(1));

  write(ann, sign, "");
  EXPECT_EQ(world.meta(sign, "sign_texture"), "blank.png");
  // With an empty text there is nothing to show, so this punch must not create an entity.
  ann.punch(sign);
  EXPECT_THAT(texts(), IsEmpty());

  // A sign turned where no text can hang keeps what it had.
  world.map().exchange_node(sign, "signs:sign", 5);
  write(ann, sign, "turned");
  // The sign was emptied above, so keeping what it had means that the stored text is still empty.
  EXPECT_EQ(world.meta(sign, "sign_text"), "");

  // A text left where its sign has gone takes itself away.
  world.game().objects.spawn_entity(NodePos{5, 0, 5}.center(), text_entity);
  EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace terravox

/*
 * Tests forms as a dialogue between server and client: the server shows markup, the client fills
 * in fields or moves items, and handlers receive the result. The fixture records what reaches the
 * general form handler, so a test can also prove that nothing did. Three sources of forms are told
 * apart: those shown by name, the inventory form, and forms kept in a node's metadata, which
 * follow their node. The later tests use the open form as the ground for reaching a list that is
 * too far away, and check that a form the client made up gives no such access.
 */
#include "platform/items/inventories/detached_inventories.hpp"
#include "tests/platform/players/player_fixture.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr NodePos chest{1, 0, 0};

FormMarkup labelled(std::string_view text) {
  return FormMarkup().form_label({}, text);
}

// The recording handler is registered before the test body runs, so handlers added by a test come
// after it.
class PlayerFormTest : public PlayerFixture {
 protected:
  PlayerFormTest() {
    game().handlers.add_form_input_handler([this](PlayerHandle, std::string_view name, const FormFields& fields) {
      submitted_forms.emplace_back(name);
      last_fields = fields.values;
      return false;
    });
    world.put(chest, "fixture:chest");
  }

  // Grows by one name per submission, while the fields below hold only the latest one's values.
  std::vector<std::string> submitted_forms;
  NameMap<std::string> last_fields;
};

TEST_F(PlayerFormTest, SubmitsTheOpenFormAsAClientWould) {
  EXPECT_EQ(verdict(ann.press("go")), "no form is open");
  ann.handle().show_form("first", labelled("Replaced without a word"));
  ann.handle().show_form("quiz", FormMarkup()
                                     .form_field({}, "hidden", "", "a;b")
                                     .form_checkbox({}, "sure", "Sure?", false)
                                     .form_button({}, "go", "Go!")
                                     .form_exit_button({}, "end", "End"));

  // The untouched field is sent with its default and the button with its label, while clicking the
  // checkbox turns it to true. A field the form does not have is passed on as well, so handlers
  // cannot take the names for granted.
  ann.submit({{"go", {}}, {"sure", {}}, {"forged", "1"}});
  EXPECT_THAT(last_fields,
              ElementsAre(Pair("forged", "1"), Pair("go", "Go!"), Pair("hidden", "a;b"), Pair("sure", "true")));

  ann.submit({{"end", {}}, {"hidden", "c"}});
  // The exit button adds "quit" and closes the form. The checkbox is missing because it was not
  // clicked this time.
  EXPECT_THAT(last_fields, ElementsAre(Pair("end", "End"), Pair("hidden", "c"), Pair("quit", "true")));
  EXPECT_EQ(verdict(ann.press("go")), "no form is open");
  // Two entries, both from the quiz: replacing "first" submitted nothing.
  EXPECT_THAT(submitted_forms, ElementsAre("quiz", "quiz"));
}

TEST_F(PlayerFormTest, AHandlerOfAClosingFormMayShowTheNextAndCloseItByName) {
  game().handlers.add_form_input_handler([](PlayerHandle player, std::string_view, const FormFields&) {
    player.show_form("second", labelled("Next"));
    return true;
  });
  ann.handle().show_form("first", labelled("First"));
  // The handler shows "second" while "first" is closing, and finishing the close must not take the
  // new form away.
  ann.client().close_form();

  // Empty markup closes a form only if the name matches the open one, so "second" stays.
  ann.handle().show_form("first", {});
  EXPECT_THAT(ann.form().labels, ElementsAre("Next"));
  ann.handle().show_form("second", {});
  // Closing from the server does not call the handler, which would have shown "second" again.
  EXPECT_FALSE(ann.client().open_form());
}

TEST_F(PlayerFormTest, TheInventoryFormIsRewrittenWhileOpenAndLocalFormsStayOnTheClient) {
  ann.handle().player_set_inventory_form(labelled("Page 1"));
  EXPECT_FALSE(ann.client().open_form());
  ann.client().open_inventory();
  ann.handle().player_set_inventory_form(labelled("Page 2"));
  EXPECT_THAT(ann.form().labels, ElementsAre("Page 2"));
  // The empty name stands for the inventory form, so this one too is rewritten by the next call.
  ann.handle().show_form("", labelled("Page 3"));
  ann.handle().player_set_inventory_form(labelled("Page 4"));
  EXPECT_THAT(ann.form().labels, ElementsAre("Page 4"));
  ann.client().close_form();

  ann.client().show_local_form("admin", labelled("Mine"));
  ann.client().close_form();
  // The single empty name comes from closing the inventory form; the local form's closing is not
  // reported.
  EXPECT_THAT(submitted_forms, ElementsAre(""));
}

TEST_F(PlayerFormTest, ANodeFormOpensInPlaceOfPlacingAndFollowsItsNode) {
  std::vector<std::string> calls;
  game().items.amend_node("fixture:chest", [&](NodeTypeDef& node) {
    node.handle_node_right_click = [&](Game&, NodePos, Node, PlayerHandle, ItemPile&, const AimTarget&) {
      calls.push_back("click");
      return PileResult{};
    };
    node.handle_form_fields = [&](Game&, NodePos, const FormFields&, PlayerHandle) { calls.push_back("fields"); };
  });
  ann.hold("fixture:dirt");
  ann.right_click(chest);
  ann.press("anything");
  // The click went to the node, so the dirt in hand was not placed. The fields then went to the
  // node's own handler and not to the general one.
  EXPECT_EQ(world.name_at(chest.above()), "air");
  EXPECT_THAT(calls, ElementsAre("click", "fields"));
  EXPECT_TRUE(submitted_forms.empty());

  world.map().node_metadata_at(chest).meta_put_text(node_form, labelled("Rewritten").text());
  EXPECT_THAT(ann.form().labels, ElementsAre("Rewritten"));
  // Putting a node of the same type still closes the form, since the node it belonged to has been
  // replaced.
  world.put(chest, "fixture:chest");
  EXPECT_FALSE(ann.client().open_form());

  // Sneaking passes over the node's click and form, so the dirt is placed on top.
  ann.client().hold_keys({.sneak = true});
  ann.right_click(chest);
  EXPECT_EQ(world.name_at(chest.above()), "fixture:dirt");
  EXPECT_FALSE(ann.client().open_form());
}

TEST_F(PlayerFormTest, EveryPlayerWhoHasANodeFormOpenFollowsItUntilClosingIt) {
  TestPlayer& bob = world.join("bob");
  ann.right_click(chest);
  bob.right_click(chest);
  ann.client().close_form();
  world.map().node_metadata_at(chest).meta_put_text(node_form, labelled("For Bob").text());
  EXPECT_FALSE(ann.client().open_form());
  EXPECT_THAT(bob.form().labels, ElementsAre("For Bob"));

  // A change in the step in which another viewer left still reaches those who stay.
  ann.right_click(chest);
  bob.leave();
  world.map().node_metadata_at(chest).meta_put_text(node_form, labelled("For Ann").text());
  EXPECT_THAT(ann.form().labels, ElementsAre("For Ann"));
  // Gives the world time to finish with the viewer who left; the one who stays must still be
  // followed afterwards.
  world.run_for(1s);
  world.map().node_metadata_at(chest).meta_put_text(node_form, labelled("Still for Ann").text());
  EXPECT_THAT(ann.form().labels, ElementsAre("Still for Ann"));
}

TEST_F(PlayerFormTest, AnItemsOwnPlaceHandlerRunsOnANodeThatAnswersClicksButNotOnOneThatOnlyHasAForm) {
  int placements = 0;
  define_item("test:snowball", {.handle_place = [&](Game&, ItemPile& pile, PlayerHandle, const AimTarget&) {
                ++placements;
                return PileResult(pile);
              }});
  ann.hold("test:snowball");
  ann.right_click(chest);
  // The form alone wins over the item's handler; once the node has a click handler, both the
  // item's handler runs and the form opens.
  EXPECT_EQ(placements, 0);
  EXPECT_TRUE(ann.client().open_form());

  game().items.amend_node("fixture:chest", [](NodeTypeDef& node) {
    node.handle_node_right_click = [](Game&, NodePos, Node, PlayerHandle, ItemPile&, const AimTarget&) {
      return PileResult{};
    };
  });
  // Without closing, the last check would be met by the form from the first click.
  ann.client().close_form();
  ann.right_click(chest);
  EXPECT_EQ(placements, 1);
  EXPECT_TRUE(ann.client().open_form());
}

TEST_F(PlayerFormTest, ANodesListIsReachedFromNearbyOrThroughAFormOfTheServers) {
  EXPECT_EQ(verdict(ann.put("fixture:dirt", chest, "main")), "done");
  ann.right_click(chest);
  ann.go({20, 0, 0});
  // At 20 nodes the chest is too far to reach, but its form, opened by the server while near,
  // still gives access.
  EXPECT_EQ(verdict(ann.put("fixture:dirt", chest, "main")), "done");

  const FormMarkup window = FormMarkup().form_list(loc_node_at(chest), "main", {0, 0, 8, 1});
  ann.client().show_local_form("forged", window);
  // The same markup gives no access when the client shows it to itself, yet does when the server
  // shows it, and then only to the list it names.
  EXPECT_EQ(verdict(ann.take(chest, "main")), "out of reach");
  ann.handle().show_form("remote", window);
  EXPECT_EQ(verdict(ann.take(chest, "other")), "out of reach");
  EXPECT_EQ(verdict(ann.take(chest, "main")), "done");
}

TEST_F(PlayerFormTest, OtherPlayersInventoriesAreClosed) {
  TestPlayer& bob = world.join("bob");
  game().detached_inventories.make_detached_inventory("bag", {}, "bob").inv_set_list_size("main", 1);
  EXPECT_EQ(verdict(bob.put("fixture:dirt", std::string("bag"), "main")), "done");

  ann.client().open_inventory();
  EXPECT_EQ(verdict(ann.take(std::string("bag"), "main")), "not your inventory");
  EXPECT_EQ(verdict(ann.put("fixture:dirt", bob.handle().id(), "main")), "not your inventory");
}

TEST_F(PlayerFormTest, TheCraftPreviewFollowsAGridThatAModRewrites) {
  ann.inventory().inv_replace_list("craft", std::vector(2, world.pile("fixture:cobble")));
  // The preview is brought up to date in the world step, not in the call that rewrites the grid.
  world.step();
  EXPECT_EQ(ann.slot("craftpreview"), "fixture:pick");

  ann.inventory().inv_replace_list("craft");
  world.step();
  EXPECT_EQ(ann.slot("craftpreview"), "");
}

}  // namespace
}  // namespace terravox

/*
 * Checks how a player is moved between registered inventory pages and which callbacks run on the
 * way. The fixture registers a "notes" page that records its enter and leave calls in a list, and
 * the tests compare the order of the entries.
 */
#include "mods/player/pagedeck/pagedeck.hpp"

#include <gmock/gmock.h>

#include "mods/load_order.hpp"
#include "support/errors.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class PageDeckTest : public testing::Test {
 protected:
  PageDeckTest() {
    pages.register_page(
        "notes", {
                     .get = [](PlayerHandle, InventoryPageContext&) { return FormMarkup().form_label({}, "Notes"); },
                     .on_enter = [this](PlayerHandle, InventoryPageContext&) { calls.emplace_back("enter"); },
                     .on_leave = [this](PlayerHandle, InventoryPageContext&) { calls.emplace_back("leave"); },
                 });
  }

  TestWorld world{{.mods = load_all_mods}};
  PageDeck& pages = world.mod<PageDeck>();
  TestPlayer& ann = world.join("ann");
  std::vector<std::string> calls;
};

TEST_F(PageDeckTest, ATemporaryPageGetsTheSubmissionsButIsNotStored) {
  const auto receive = [this](PlayerHandle, InventoryPageContext&, const FormFields& fields) {
    calls.push_back(fields.values.begin()->first);
    return true;
  };
  // The override replaces just the callback it names: the label and the enter and leave records
  // from the constructor still work.
  pages.override_page("notes", {.on_player_receive_fields = receive});
  pages.set_page(ann.handle(), "notes", true);
  // Setting the same page again leaves it and enters it anew. Closing then sends the page a "quit"
  // field, with no further leave.
  pages.set_page(ann.handle(), "notes", true);
  EXPECT_THAT(ann.form().labels, ElementsAre("Notes"));
  ann.client().close_form();
  EXPECT_THAT(calls, ElementsAre("enter", "leave", "enter", "quit"));

  // The temporary page is not remembered, so the next opening shows the ordinary one with the
  // craft guide button.
  ann.client().open_inventory();
  EXPECT_NE(ann.form().find_button("craftguide"), nullptr);
}

TEST_F(PageDeckTest, AnUnknownPageGivesWayToTheHomePageAndFaultyOnesAreRefused) {
  pages.set_page(ann.handle(), "gone");
  EXPECT_EQ(pages.get_page(ann.handle()), "pagedeck:inventory");
  EXPECT_TRUE(world.logged("[pagedeck] Couldn't find \"gone\" so switching to homepage"));

  // A complete definition is passed, so the name already in use is the reason for the refusal. The
  // blank page fails for want of any content, and the override because there is no page to change.
  EXPECT_THROW(pages.register_page("notes", *pages.pages().find("notes")), ModError);
  EXPECT_THROW(pages.register_page("blank", {}), ModError);
  EXPECT_THROW(pages.override_page("gone", {}), ModError);
}

}  // namespace
}  // namespace terravox

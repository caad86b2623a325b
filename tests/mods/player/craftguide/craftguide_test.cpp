#include "builtin/game/item_registry.hpp"
#include "platform/items/crafts.hpp"
#include "tests/mods/player/inventory/page_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Like a wall, whose hidden post has the name that the list would give the real item's button.
void load_with_wall(ModLoader& mods) {
  load_all_mods(mods);
  mods.load("walls", [](Game& game) {
    game.items.define_craft_item("walls:post", {});
    game.items.define_craft_item("walls:post_inv", {.item_title = "Post"});
    game.crafts.define_recipe(AnyOrderRecipe{"walls:post_inv 2", {"default:bedrock"}});
  });
}

class CraftGuideTest : public PageTest {
 protected:
  CraftGuideTest() : PageTest(load_with_wall) { ann.press("craftguide"); }

  int pictures_of(std::string_view item) { return static_cast<int>(std::ranges::count(ann.form().item_images, item)); }
};

TEST_P(CraftGuideTest, FindsTheWorkbenchAndShowsHowToMakeIt) {
  ann.submit({{"Dfilter", "Apple Wood Workb"}, {"default:torch_inv", ""}});
  EXPECT_THAT(item_buttons(), ElementsAre("workbench:workbench_inv")) << "a new search swallows the click";

  ann.press("workbench:workbench_inv");
  EXPECT_EQ(pictures_of("default:wood"), 4);

  ann.press("clear");
  ann.press("prev");
  EXPECT_THAT(labels(), Not(Contains(HasSubstr("Page: 1 of"))));
  ann.press("close");
  EXPECT_NE(ann.form().find_button("btn_api_1"), nullptr);
}

TEST_P(CraftGuideTest, ASecondClickShowsUsagesWithTheItemInPlaceOfItsGroup) {
  ann.submit({{"Dfilter", "nothing is called this"}});
  EXPECT_THAT(labels(), Contains("No items to show."));
  ann.press("default:pine_wood");
  EXPECT_EQ(pictures_of("default:pine_tree"), 1);

  ann.press("default:pine_wood");
  EXPECT_THAT(labels(), Contains(HasSubstr("Usage: 1 of ")));
  ann.press("recipe_prev");
  EXPECT_THAT(labels(), Not(Contains(HasSubstr("Usage: 1 of "))));
  EXPECT_GT(pictures_of("default:pine_wood"), 0);
  EXPECT_EQ(pictures_of("default:wood"), 0);
}

TEST_P(CraftGuideTest, AnItemWhoseNameEndsLikeAListButtonIsStillFound) {
  ann.press("walls:post_inv");
  EXPECT_EQ(pictures_of("walls:post_inv 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(, CraftGuideTest, testing::Bool(), page_builder_name);

}  // namespace
}  // namespace terravox

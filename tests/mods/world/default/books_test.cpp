/*
 * Follows a book from writing to reading, copying and storing in a shelf. Anna writes through the
 * form and Bob reads the same pile, which shows what an author and another reader may each do. The
 * text lives in the pile's metadata, so most checks read fields there or compare whole piles. The
 * shelf tests then cover its counts, digging and blasting, and a memo that must match a freshly
 * built form.
 */
#include "mods/world/default/books/shelf_form_memo.hpp"
#include "tests/mods/world/default/device_test.hpp"

namespace terravox {
namespace {

std::string repeated(std::string_view part, int count) {
  std::string text;
  while (count-- > 0) text += part;
  return text;
}

class BookTest : public DeviceTest {
 protected:
  static void save(TestPlayer& player, const std::string& title, const std::string& text) {
    player.submit({{"save", "Save"}, {"title", title}, {"text", text}});
  }

  // Returns whatever is in hand after saving. That is still the blank book if the save was
  // refused, which the tests for missing fields rely on.
  ItemPile write(const std::string& title, const std::string& text) {
    anna.hold("default:book");
    anna.use();
    save(anna, title, text);
    return anna.handle().player_wielded_pile();
  }

  static std::string field(const ItemPile& book, std::string_view key) {
    return std::string(book.metadata().meta_read_text(key));
  }

  // Puts the pile straight into Bob's hand; it is not taken from Anna.
  void bob_opens(const ItemPile& book) {
    bob.handle().player_set_wielded_pile(book);
    bob.use();
  }

  TestPlayer& bob = world.join("bob");
};

TEST_F(BookTest, TheAuthorEditsAndOthersLeafThrough) {
  constexpr char paper[] = "default:paper";
  EXPECT_EQ(anna.craft({paper, "", "", paper, "", "", paper}), "default:book");
  // Thirteen Windows line ends and one lone carriage return: all fourteen must turn into plain
  // newlines.
  const ItemPile diary = write("Diary", repeated("day\r\n", 13) + "day\rthe end");
  EXPECT_EQ(field(diary, item_meta_title), "\"Diary\" by anna");
  anna.use();
  EXPECT_EQ(anna.form().find_field("text")->value, repeated("day\n", 14) + "the end");

  bob_opens(diary);
  // A page holds 14 lines, so the fifteenth, "the end", goes to the second.
  EXPECT_THAT(bob.form().labels, ElementsAre("by anna", repeated("day\n", 14), "Page: 1 of 2"));
  // Paging wraps round: back from page 1 leads to the last page, and forward from there to the
  // first.
  bob.press("book_prev");
  EXPECT_THAT(bob.form().labels, ElementsAre("by anna", "the end\n", "Page: 2 of 2"));
  bob.press("book_next");
  EXPECT_THAT(bob.form().labels, Contains("Page: 1 of 2"));

  // Bob's client can send the fields of the author's form, but the book must not change.
  save(bob, "Forged", "text");
  EXPECT_EQ(bob.handle().player_wielded_pile(), diary);
  // Thirteen line ends make 14 lines, the last one empty, which still fit on one page.
  EXPECT_EQ(field(write("Short", repeated("day\n", 13)), "page_max"), "1");
}

TEST_F(BookTest, LongTextsAreCutBetweenCharacters) {
  // Limits count bytes, but a cut never splits a character. A title keeps 80 bytes, so 26 euro
  // signs of 3 bytes each (78) fit. Up to 38 bytes are shown whole; longer titles show at most 35
  // and dots, which is 11 euro signs (33).
  const struct {
    std::string title, stored, shown;
  } cases[] = {
      {repeated("a", 38), repeated("a", 38), repeated("a", 38)},
      {repeated("a", 39), repeated("a", 39), repeated("a", 35) + "..."},
      {repeated("a", 100), repeated("a", 80), repeated("a", 35) + "..."},
      {repeated("€", 30), repeated("€", 26), repeated("€", 11) + "..."},
  };
  for (const auto& [title, stored, shown] : cases) {
    const ItemPile book = write(title, "text");
    EXPECT_EQ(field(book, "title"), stored);
    EXPECT_EQ(field(book, item_meta_title), '"' + shown + "\" by anna");
  }
  // 12000 bytes are cut to 3333 whole characters of 3 bytes.
  EXPECT_EQ(field(write("Long", repeated("€", 4000)), "text").size(), 9999U);
}

TEST_F(BookTest, SavingNeedsABookATitleAndAText) {
  EXPECT_TRUE(write("", "text").is("default:book"));
  EXPECT_TRUE(write("Title", "").is("default:book"));

  anna.use();
  // The hand changes while the form is open, so saving has to look at the item held now.
  anna.hold("default:stick");
  save(anna, "Title", "text");
  EXPECT_EQ(anna.wielded(), "default:stick");

  anna.hold("default:book 3");
  anna.use();
  save(anna, "Title", "text");
  // One book of the pile is written and the other two stay blank in hand.
  EXPECT_EQ(anna.wielded(), "default:book 2");
  EXPECT_EQ(anna.count("default:book_written"), 1);
}

TEST_F(BookTest, AnOlderBookIsConvertedAndCannotSmuggleMarkup) {
  ItemPile book = world.pile("default:book_written");
  // Older books keep all their fields in one serialized Lua table. The owner here contains form
  // markup, which must come out as label text, and page_max is not a number, so it falls back to
  // 1.
  book.metadata().meta_put_text(
      "", R"(return {owner="x]form_button[0,0;1,1;trap;!",text="Old",page=3,page_max="]",junk={1}})");
  bob_opens(book);
  EXPECT_THAT(bob.form().labels, ElementsAre("by x]form_button[0,0;1,1;trap;!", "Old", "Page: 3 of 1"));
  EXPECT_EQ(field(bob.handle().player_wielded_pile(), "page"), "3");
  // Opening the book moves the fields to keys of their own and clears the old text.
  EXPECT_EQ(bob.handle().player_wielded_pile().pile_legacy_meta_text(), "");
}

TEST_F(BookTest, AShelfCountsItsBooksAndStaysUntilTheyAreTaken) {
  const std::string diary = write("Diary", "text").pile_to_text();
  anna.hold("");
  // Copying uses up the blank book: the copy lands in hand and the original stays in the grid.
  anna.craft({"default:book", diary});
  EXPECT_EQ(anna.wielded(), diary);
  EXPECT_EQ(anna.slot("craft", 1), diary);

  const NodePos shelf = anna.place("default:bookshelf", {0, 0, 2});
  EXPECT_EQ(world.meta(shelf, hover_text), "Empty Bookshelf");
  anna.right_click(shelf);
  EXPECT_FALSE(anna.put("default:paper", shelf, "books"));
  anna.put(diary, shelf, "books", 0);
  anna.put(diary, shelf, "books", 17);
  EXPECT_EQ(world.meta(shelf, hover_text), "Bookshelf\n(Books: 2, Empty Books: 0)");
  anna.put("default:book 4", shelf, "books", 1);
  anna.client().move_items({shelf, "books", 1}, {shelf, "split", 0});
  // The split slot takes a single book, so the count of empty ones falls from four to three.
  EXPECT_EQ(world.meta(shelf, hover_text), "Bookshelf\n(Books: 2, Empty Books: 3)");

  anna.hold("default:axe_steel");
  anna.dig(shelf);
  // With books on it the shelf withstands digging. Once the books list is empty it can be dug,
  // even though split still holds one.
  ASSERT_EQ(world.name_at(shelf), "default:bookshelf");
  for (const int slot : {0, 1, 17}) anna.take(shelf, "books", slot);
  dig_with("default:axe_steel", shelf);
  EXPECT_EQ(world.name_at(shelf), "air");
  // Three taken from slot 1 and the one from split.
  EXPECT_EQ(count_loose("default:book"), 4);
}

TEST_F(BookTest, ABlownUpShelfGivesBackEveryBook) {
  const NodePos shelf = anna.place("default:bookshelf", {0, 0, 2});
  anna.right_click(shelf);
  anna.put("default:book 2", shelf, "books");
  anna.put("default:book 5", shelf, "split");
  // Of the five books offered to split one went in, so it drops apart from the pair in the main
  // list.
  EXPECT_THAT(blast(shelf), ElementsAre("default:book 2", "default:book", "default:bookshelf"));
  EXPECT_EQ(world.name_at(shelf), "air");
}

// The memo lives through all the calls, and each step changes one input, be it a slot, the title
// or the window. A stale part kept from an earlier call would differ from the fresh build.
TEST_F(BookTest, AShelfFormMemoGivesWhatAFreshBuildGives) {
  constexpr ShelfKind kind{.node = "default:bookshelf", .list = "books", .slot_outline = "outline.png"};
  ShelfFormMemo memo(kind, "cell.png");
  std::vector<ItemPile> slots(shelf_slots);
  const auto expect_fresh = [&](const FormMarkup& window, std::string_view title) {
    EXPECT_EQ(memo.form_text(window, title, slots), shelf_form(window, kind, title, slots, "cell.png").text());
  };

  const FormMarkup window;
  expect_fresh(window, "Shelf");
  slots[3] = world.game().items.make_item_pile("default:book");
  expect_fresh(window, "Shelf");
  slots[3] = ItemPile();
  expect_fresh(window, "Shelf");
  expect_fresh(window, "Regal");
  expect_fresh(FormMarkup().form_label({0, 0}, "other"), "Regal");
}

}  // namespace
}  // namespace terravox

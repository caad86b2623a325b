/*
 * Checks that item piles, their metadata and inventory lists keep their contents through text and
 * bytes, and that broken input is refused. Item strings go through the table's make_item_pile and
 * are compared by pile_to_text, while inventories and metadata go through a ByteWriter and back
 * through a ByteReader. An unreadable item string gives an empty pile, but a damaged record throws
 * StorageError.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/inventories/inventory.hpp"
#include "platform/items/item_table.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

class ItemPileTest : public testing::Test {
 protected:
  // The tests rely on these limits: eggs pile up to 16 and take no wear, an axe does not pile and
  // wears.
  ItemPileTest() {
    items.base_define_item(ItemTypeDef{.max_pile_size = 16, .registered_name = "egg", .item_kind = ItemKind::craft});
    items.base_define_item(ItemTypeDef{.max_pile_size = 1, .registered_name = "axe", .item_kind = ItemKind::tool});
    items.base_define_alias("old_egg", "egg");
    items.base_define_alias("gone", "");
  }

  ItemPile pile(std::string_view text) { return items.make_item_pile(text); }

  ItemTable items;
};

TEST_F(ItemPileTest, ReadsItemStringsAndClampsOrRefusesHostileOnes) {
  // Count and wear are clamped to 65535 and a negative wear to 0, but a negative or unreadable
  // count empties the pile. The item's own maximum is not applied, so 99 eggs stay 99. The text
  // written back drops trailing default values and puts the metadata in order.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  egg   1 0 ", "egg"},
      {"old_egg 99", "egg 99"},
      {"never:defined 2", "never:defined 2"},
      {"axe 1e30 99999999999", "axe 65535 65535"},
      {"axe 1 -5", "axe"},
      {R"(axe 1 7 "b=2;a=\x41;plain")", R"(axe 1 7 "plain;a=A;b=2")"},
      {R"(gone 5 0 "a=1")", ""},
      {"egg -3", ""},
      {"egg many", ""},
      {R"(egg 1 0 "open)", ""},
      {R"(egg 1 0 "a=\x4)", ""},
      {R"(egg 1 0 "a=1" more)", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(pile(text).pile_to_text(), expected) << text;
    // An empty text is not enough: the pile must equal a default one, with no wear or metadata
    // left behind.
    EXPECT_EQ(pile(text) == ItemPile{}, expected.empty()) << text;
  }
}

TEST_F(ItemPileTest, AnyMetadataSurvivesTextAndStorage) {
  std::string bytes;
  // The cast wraps, so the bytes run through all 256 values, and the first 256 used as a key hold
  // line breaks and separators too.
  for (int index = 0; index < 8000; ++index) bytes += static_cast<char>(index);
  ItemPile axe = pile("axe 1 300");
  axe.metadata().meta_put_text(bytes.substr(0, 256), bytes);
  axe.metadata().meta_put_text("", "a=b;c");
  axe.metadata().meta_put_number("third", 1.0 / 3);

  EXPECT_EQ(axe.pile_to_text().find_first_of("\n\r"), std::string::npos);
  EXPECT_EQ(pile(axe.pile_to_text()), axe);
  EXPECT_EQ(axe.metadata().meta_read_number("third"), 1.0 / 3);

  Inventory inventory;
  inventory.set_list_size("main", 3).slots = {axe, {}, pile("never:defined 7")};
  ByteWriter writer;
  inventory.write_to(writer);
  const std::string record = writer.take();
  ByteReader whole(record);
  EXPECT_EQ(Inventory::read_from(whole, items), inventory);
  ByteReader cut(std::string_view(record).substr(0, record.size() - 1));
  EXPECT_THROW(Inventory::read_from(cut, items), StorageError);
}

TEST_F(ItemPileTest, ANameLongerThanAnyItemsIsRefusedOnEveryRoadIn) {
  // Each would stay interned until the game ends, and zeros compress to nothing.
  const std::string longest(max_item_name_bytes, 'a');
  const std::string too_long = longest + "a";
  EXPECT_EQ(pile(longest).pile_item_name(), longest);
  EXPECT_TRUE(pile(too_long).pile_is_empty());
  EXPECT_EQ(items.find(too_long), nullptr);

  EXPECT_THROW(items.base_define_item(ItemTypeDef{.registered_name = too_long}), ModError);
  EXPECT_THROW(items.base_define_alias(too_long, "egg"), ModError);
  EXPECT_THROW(items.base_define_alias("egg", too_long), ModError);

  Inventory inventory;
  // Building the pile from an interned id goes round the text parser, so the record holds the long
  // name and the reader itself must refuse it.
  inventory.set_list_size("main", 1).slots = {ItemPile(items.intern(too_long), 1, 0)};
  ByteWriter writer;
  inventory.write_to(writer);
  const std::string record = writer.take();
  ByteReader reader(record);
  EXPECT_THROW(Inventory::read_from(reader, items), StorageError);
}

TEST(MetadataTest, StoredFieldsMustComeAsTheyWereWritten) {
  // Fields out of order would each be moved into place, in time that grows with the square of their number.
  const std::vector<std::pair<std::string, std::string>> damaged[] = {
      {{"b", "1"}, {"a", "2"}},
      {{"a", "1"}, {"a", "2"}},
      {{"a", ""}},
  };
  // Keys must strictly rise and no text may be empty, so these rows fail by order, by repetition
  // and by an empty value.
  for (const auto& fields : damaged) {
    ByteWriter writer;
    writer.write_unsigned(fields.size());
    for (const auto& [key, text] : fields) {
      writer.write_text(key);
      writer.write_text(text);
    }
    const std::string record = writer.take();
    ByteReader reader(record);
    EXPECT_THROW(Metadata::read_from(reader), StorageError) << fields.front().first;
  }
}

TEST(MetadataTest, KeepsNumbersExactAndTellsWhetherTheTextChanged) {
  Metadata fields;
  const double sum = 0.1 + 0.2;
  const struct {
    double number;
    bool changes;
    std::string_view text;
  } writes[] = {
      {sum, true, "0.30000000000000004"},
      {sum, false, "0.30000000000000004"},
      {-0.0, true, "-0"},
      {0.0, true, "0"},
      {1e20, true, "1e+20"},
      {std::nan(""), true, "nan"},
      {std::nan(""), false, "nan"},
  };
  // The rows share one object, so each result depends on the row before. Zero after -0 is a change
  // although the two compare equal, and a second NaN is none although NaN never equals itself, so
  // == on doubles could not decide this.
  for (const auto& [number, changes, text] : writes) {
    EXPECT_EQ(fields.meta_put_number("n", number), changes) << text;
    EXPECT_EQ(fields.meta_read_text("n"), text);
    EXPECT_EQ(fields.meta_read_number("n"), std::isfinite(number) ? number : 0) << text;
  }

  // A text put over a number is read as written, and the same number written again is no change.
  EXPECT_TRUE(fields.meta_put_number("n", 7));
  EXPECT_TRUE(fields.meta_put_text("n", "2.5"));
  EXPECT_EQ(fields.meta_read_number("n"), 2.5);
  EXPECT_FALSE(fields.meta_put_number("n", 2.5));
  EXPECT_FALSE(fields.meta_put_text("n", "2.5"));
  EXPECT_FALSE(fields.meta_put_text("gone", ""));

  Metadata texts;
  texts.meta_put_text("n", "2.5");
  EXPECT_EQ(fields, texts);
}

TEST_F(ItemPileTest, OnlyToolsWearAndTheyBreakPastTheMaximum) {
  ItemPile egg = pile("egg");
  egg.pile_add_wear(1e9);
  EXPECT_EQ(egg.pile_to_text(), "egg");

  ItemPile axe = pile("axe 1 10");
  // The wear of 10 falls to 0 and no further; otherwise adding 65535.9 would already pass the
  // maximum.
  axe.pile_add_wear(-1e30);
  axe.pile_add_wear(65535.9);
  EXPECT_EQ(axe.pile_to_text(), "axe 1 65535");
  axe.pile_add_wear(1);
  EXPECT_EQ(axe, ItemPile{});
}

TEST_F(ItemPileTest, AListTopsUpLikePilesFirstAndWithdrawsFromItsEnd) {
  const ItemPile painted = pile(R"(egg 2 0 "color=red")");
  InventoryList list{.slots = {{}, painted, pile("egg 10"), pile("axe")}};
  // The egg pile takes 6 more and the empty slot 16, which makes 22. The painted eggs offer no
  // room because their metadata differs.
  EXPECT_TRUE(list.has_room(pile("egg 22")));
  EXPECT_FALSE(list.has_room(pile("egg 23")));

  EXPECT_EQ(list.insert(pile("egg 7")), ItemPile{});
  EXPECT_EQ(list.slots, (std::vector{pile("egg"), painted, pile("egg 16"), pile("axe")}));
  // Slot 0 holds 1 egg and takes 15 of the 20, so 5 come back.
  EXPECT_EQ(list.insert(pile("egg 20")), pile("egg 5"));
  EXPECT_TRUE(list.holds(pile("egg 34")));
  EXPECT_FALSE(list.holds(pile("egg 33"), MatchMetadata::yes));

  // Going from the end, 16 come from the third slot and 1 from the painted pile, and the first
  // slot stays full.
  EXPECT_EQ(list.withdraw(pile("egg 17")), pile("egg 17"));
  EXPECT_EQ(list.slots, (std::vector{pile("egg 16"), painted.with_count(1), ItemPile{}, pile("axe")}));
}

}  // namespace
}  // namespace terravox

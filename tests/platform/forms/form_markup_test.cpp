/*
 * Writes forms as markup text and reads them back, checking that the two sides agree on escaping,
 * numbers, defaults and table layout. One form with nearly every kind of element serves twice:
 * filled with awkward text for the round trip, and then as raw material that is damaged at random.
 * The last tests cover the other direction, the event text that a table sends when a row is
 * clicked.
 */
#include "platform/forms/form_markup.hpp"

#include <gmock/gmock.h>

#include "platform/forms/form_fields.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// Holds each character that separates or closes markup, a newline and a whole button element. It
// ends in a backslash, which would swallow the separator after it if left unescaped.
const std::string hostile_text = "a]form_button[0,0;1,1;x;y],\\;\n\\";

FormMarkup form_of_everything(const std::string& text) {
  const std::string_view columns[] = {"text,align=center", "color", "text"};
  const std::string cells[] = {text, "#FF0000", "one", "", "#00FF00", "two"};

  FormMarkup form;
  form.form_size(8, 9).form_label({0, 0}, text).trailing_text(text).form_tooltip(text, "replaced");
  // A second tooltip for the same name replaces the first, so "replaced" must not turn up in what
  // is read.
  form.form_button({0, 1, 2, 1}, text, text).form_tooltip(text, text, "#000", "#FFF");
  form.form_image_exit_button({}, {.texture = "x.png^[lowpart:5", .name = "exit", .draw_border = false});
  form.form_item_button({}, "mod:item 3", "item").form_item_image({}, "mod:other");
  form.form_field({}, "secret", "", text).form_text_area({0, 0, 4, 4}, "page", "Page", text);
  // A text area without a name takes no input, and is read back as the label "Shown" rather than
  // as a field.
  form.form_text_area({0, 0, 4, 4}, "", "", "Shown").form_checkbox({}, "tick", text, true);
  form.form_list(loc_detached(text), "main", {0, 0, 9, 3}, 9).form_list(loc_node_at({1, -2, 3}), "src", {0, 0, 1, 1});
  // The columns apply to the first table only. Its six cells make two rows of three, and the
  // colour cells are dropped when read. The second table has a single column, so there "#FF0000"
  // is plain text.
  form.form_table_columns(columns).form_table({}, "first", cells, 2).form_table({}, "second", std::span(cells, 2));
  return form;
}

TEST(FormMarkupTest, WritesElementsUnderTheirNamesAndLeavesOutUnsetArguments) {
  FormMarkup form;
  form.form_size(9, 8.75, true).form_no_prepend().form_label({0.9, 0.1}, "Furnace, hot");
  form.form_list(loc_viewer, "main", {0, 4, 9, 3}, 9).form_list(loc_this_node, "src", {3, 0.5, 1, 1});
  // The label is unset but keeps its place as an empty argument, while a list without a first slot
  // leaves that argument out altogether.
  form.form_image_button({0, 0, 1, 1}, {.texture = "a.png", .name = "go"});

  EXPECT_EQ(form.text(),
            "form_size[9,8.75,true]form_no_prepend[]form_label[0.9,0.1;Furnace\\, hot]"
            "form_list[loc_viewer;main;0,4;9,3;9]form_list[loc_this_node;src;3,0.5;1,1]"
            "form_image_button[0,0;1,1;a.png;go;]");
}

TEST(FormMarkupTest, WritesNumbersInTheirShortestForm) {
  // Negative zero loses its sign, and 0.1 + 0.2 is rounded to 0.3 instead of showing its last
  // binary digits.
  const std::pair<double, std::string> cases[] = {
      {-0.0, "0"},        {-0.05, "-0.05"},   {10.005, "10.005"}, {120, "120"},
      {0.1 + 0.2, "0.3"}, {1.0625, "1.0625"}, {1e20, "1e+20"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(FormMarkup().form_container({number, 1}).text(), "form_container[" + text + ",1]");
  }
}

TEST(FormMarkupTest, AnyTextComesBackUnchangedAndAddsNoElement) {
  const ParsedForm form = parse_form(form_of_everything(hostile_text).text());

  EXPECT_THAT(form.labels, ElementsAre(hostile_text, "Shown"));
  EXPECT_THAT(form.item_images, ElementsAre(testing::Field(&ParsedForm::ItemImage::item, "mod:other")));
  using testing::FieldsAre;
  EXPECT_THAT(form.buttons, ElementsAre(FieldsAre(hostile_text, hostile_text, "", hostile_text, false),
                                        FieldsAre("exit", "", "x.png^[lowpart:5", "", true),
                                        FieldsAre("item", "", "mod:item 3", "", false)));
  EXPECT_THAT(form.fields,
              ElementsAre(FieldsAre("secret", "", hostile_text, true), FieldsAre("page", "Page", hostile_text, false)));
  EXPECT_THAT(form.checkboxes, ElementsAre(FieldsAre("tick", hostile_text, true)));
  // The slot count is width times height: 9 by 3 gives 27, starting at slot 9.
  EXPECT_THAT(form.lists, ElementsAre(FieldsAre(loc_detached(hostile_text), "main", 9, 27),
                                      FieldsAre(loc_node_at({1, -2, 3}), "src", 0, 1)));
  ASSERT_EQ(form.tables.size(), 2U);
  EXPECT_THAT(form.tables[0].rows, ElementsAre(ElementsAre(hostile_text, "one"), ElementsAre("", "two")));
  EXPECT_THAT(form.tables[1].rows, ElementsAre(ElementsAre(hostile_text), ElementsAre("#FF0000")));
  EXPECT_EQ(form.tables[0].selected_row, 2);
  EXPECT_EQ(form.tables[1].selected_row, std::nullopt);
}

TEST(FormMarkupTest, ReadingPassesOverDamage) {
  const ParsedForm form =
      parse_form("]]form_button[1]form_list[nowhere;main;0,0;1,1]form_label[0,0;ok]form_label[0,0;cut");
  EXPECT_THAT(form.labels, ElementsAre("ok"));
  EXPECT_TRUE(form.buttons.empty() && form.lists.empty());

  // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
  SeededRandom random(1);
  const std::string whole = form_of_everything("text").text();
  for (int round = 0; round < 2000; ++round) {
    // At least one character is kept, because the length is the divisor when a position is picked
    // below.
    std::string damaged = whole.substr(0, random.random_int_between(1, static_cast<int>(whole.size())));
    for (int count = 0; count < 8; ++count) {
      // Besides the separators, the letters can form signs, long numbers and exponents, and the
      // last is a byte that is not valid UTF-8.
      const char letter = random.pick("[];,\\-e9\xFF");
      damaged[random.next_bits() % damaged.size()] = letter;
    }
    for (const ParsedForm::List& list : parse_form(damaged).lists) {
      // Whatever the numbers in the text become, a list must never come out with a negative slot
      // or count.
      ASSERT_TRUE(list.first_slot >= 0 && list.slot_count >= 0) << damaged;
    }
  }
}

TEST(FormMarkupTest, ReadsTableEvents) {
  EXPECT_THAT(parse_table_event("CHG:3:1"), testing::Optional(testing::FieldsAre(false, 3, 1)));
  // A negative row is still a well-formed event. Whether the row exists is decided in clicked_row.
  EXPECT_THAT(parse_table_event("DCL:-7:0"), testing::Optional(testing::FieldsAre(true, -7, 0)));
  for (const char* text : {"", "INV", "CHG:3", "CHG:x:1", "CHG:1e99:1", "XYZ:1:1", "CHG:1:1:1"}) {
    EXPECT_FALSE(parse_table_event(text)) << text;
  }
}

TEST(FormMarkupTest, FindsTheClickedRowInsideTheTable) {
  const auto clicked = [](std::string_view event) {
    FormFields fields;
    fields.values["files"] = std::string(event);
    return clicked_row(fields, "files", 3);
  };
  // Events count rows from 1 and the result from 0, so in a table of three rows event row 3 gives
  // 2, and rows 0 and 4 give nothing.
  EXPECT_EQ(clicked("CHG:1:2"), 0u);
  EXPECT_EQ(clicked("DCL:3:1"), 2u);
  for (const char* outside : {"CHG:0:1", "CHG:4:1", "CHG:-1:1", "hello"}) EXPECT_FALSE(clicked(outside)) << outside;
  EXPECT_FALSE(clicked_row(FormFields{}, "files", 3));
}

}  // namespace
}  // namespace terravox

/*
 * Works calculator keys on a tape of lines, first by calling the tape functions directly and then
 * through a computer's form. Both parts bring a line to the same text, first number, operator and
 * second number with blanks between, so an empty line reads as two blanks. A fresh number or a
 * result stands in the second place, and pressing an operator moves it to the first.
 */
#include "mods/computers/laptop/apps/calculator_tape.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/text.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::ElementsAre;

/// Works the keys, separated by blanks, on a fresh tape and gives its lines as "var1 operator var2".
std::vector<std::string> keyed(std::string_view keys) {
  CalcTape tape;
  // A current line must exist before a key is worked, so the tape gets one here and is checked
  // again after every key.
  ensure_current_line(tape);
  for (const std::string_view key : split_text(keys, ' ')) {
    if (key == "+/-") {
      change_sign(tape);
    } else if (key == "DEL-1") {
      delete_character(tape);
    } else if (key == "DEL-L") {
      delete_line(tape);
    } else if (key.size() == 1 && std::string_view("+-/*^=").find(key.front()) != std::string_view::npos) {
      // The sign key +/- has been caught above, so a lone + or - is an operator here. Other text,
      // such as 0.42, is typed one character at a time.
      operate(tape, key.front());
    } else {
      for (const char character : key) type_character(tape, character);
    }
    ensure_current_line(tape);
  }
  std::vector<std::string> lines;
  for (const CalcEntry& line : tape) {
    lines.push_back(line.var1.value_or("") + " " + line.operator_sign.value_or("") + " " + line.var2.value_or(""));
  }
  return lines;
}

TEST(CalculatorTape, WorksEachLineOutFromLeftToRight) {
  EXPECT_THAT(keyed("1 + 2 ="), ElementsAre("1 + 2", "  3"));
  // There is no precedence: 2 + 3 gives 5, which becomes the first number of the next line, and 5
  // * 4 gives 20.
  EXPECT_THAT(keyed("2 + 3 * 4 ="), ElementsAre("2 + 3", "5 * 4", "  20"));
  // With no second number, minus then equals negates the first, while plus then equals leaves the
  // line as it is.
  EXPECT_THAT(keyed("5 - ="), ElementsAre("5 - ", "  -5"));
  EXPECT_THAT(keyed("5 + ="), ElementsAre("5 + "));
  EXPECT_THAT(keyed("5 + *"), ElementsAre("5 + "));
  EXPECT_THAT(keyed("2 ^ 10 ="), ElementsAre("2 ^ 10", "  1024"));
  EXPECT_THAT(keyed("3 * 0.42 ="), ElementsAre("3 * 0.42", "  1.26"));
  EXPECT_THAT(keyed("7 ="), ElementsAre("  7", "  "));
  EXPECT_THAT(keyed("="), ElementsAre("  "));
}

TEST(CalculatorTape, TypesOnlyNumbersAndReadsWhatItWrote) {
  // The first and last points are refused: a number cannot open with a point or hold two.
  EXPECT_THAT(keyed(". 0 . 5 ."), ElementsAre("  0.5"));
  EXPECT_THAT(keyed("007"), ElementsAre("  007"));
  EXPECT_THAT(keyed("+/-"), ElementsAre("  -0"));
  EXPECT_THAT(keyed("+/- 5 +/-"), ElementsAre("  5"));
  // The sign on an empty line writes -0 and the 5 is added behind it, so -05 + 1 gives -4.
  EXPECT_THAT(keyed("+/- 5 + 1 ="), ElementsAre("-05 + 1", "  -4"));
  EXPECT_THAT(keyed("1. +/-"), ElementsAre("  -1"));
  EXPECT_THAT(keyed("0 +/-"), ElementsAre("  -0"));
  // A result can be typed on, 3 becoming 34, or taken over by an operator as the first number.
  EXPECT_THAT(keyed("1 + 2 = 4"), ElementsAre("1 + 2", "  34"));
  EXPECT_THAT(keyed("1 + 2 = +"), ElementsAre("1 + 2", "3 + "));

  // What division by zero and large results write cannot be typed on, yet computes.
  EXPECT_THAT(keyed("1 / 0 = 5"), ElementsAre("1 / 0", "  inf"));
  EXPECT_THAT(keyed("1 / 0 = +/-"), ElementsAre("1 / 0", "  -inf"));
  EXPECT_THAT(keyed("0 / 0 = * 2 ="), ElementsAre("0 / 0", "nan * 2", "  nan"));
  EXPECT_THAT(keyed("10 ^ 20 = * 2 ="), ElementsAre("10 ^ 20", "1e+20 * 2", "  2e+20"));
  // A number in this notation goes as a whole, not by its last character.
  EXPECT_THAT(keyed("10 ^ 20 = DEL-1"), ElementsAre("10 ^ 20", "  "));
}

TEST(CalculatorTape, DeletesACharacterTheInputOrALine) {
  EXPECT_THAT(keyed("12 DEL-1"), ElementsAre("  1"));
  // Dropping the 5 would leave a bare minus, so the sign goes too.
  EXPECT_THAT(keyed("5 +/- DEL-1"), ElementsAre("  "));
  EXPECT_THAT(keyed("7 + DEL-1"), ElementsAre("  7"));
  EXPECT_THAT(keyed("1 + 2 = DEL-1"), ElementsAre("1 + 2", "  "));
  EXPECT_THAT(keyed("1 + 2 = DEL-1 DEL-1"), ElementsAre("1 + 2"));
  EXPECT_THAT(keyed("1 + 2 = DEL-L"), ElementsAre("1 + 2", "  "));
  // The first call clears the result; the second drops the empty line and the second number above
  // it.
  EXPECT_THAT(keyed("1 + 2 = DEL-L DEL-L"), ElementsAre("1 + "));
}

class CalculatorTest : public ComputerTest {
 protected:
  std::vector<std::string> tape(NodePos pos) {
    const ParsedForm form = parse_form(world.meta(pos, node_form));
    std::vector<std::string> lines;
    for (const auto& row : form.tables.at(0).rows) {
      lines.push_back(row.at(0) + " " + row.at(1) + " " + row.at(2));
    }
    return lines;
  }
  void key(std::string_view field, std::string_view caption) { ann.press(field, caption); }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
};

TEST_F(CalculatorTest, KeysOnTheScreenFillTheTapeAndForgedKeysDoNothing) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "calculator");
  EXPECT_EQ(title(lid), "Perform Mathematical Calculations");
  EXPECT_THAT(tape(lid), ElementsAre("  "));

  key("number", "2");
  key("operator", "+");
  key("number", "3");
  key("operator", "*");
  key("number", "4");
  key("operator", "=");
  EXPECT_THAT(tape(lid), ElementsAre("2 + 3", "5 * 4", "  20"));

  // These are submitted straight as field values, without a button. None is the value of a key, so
  // the tape stays as it was.
  for (const std::string_view forged : {"12345", "\x1b(c@#fff)99", "", "x", "+-"}) {
    ann.submit({{"number", std::string(forged)}});
    ann.submit({{"operator", std::string(forged)}});
  }
  ann.submit({{"number", "-"}});
  EXPECT_THAT(tape(lid), ElementsAre("2 + 3", "5 * 4", "  20"));

  // The constant replaces the 20. It is written with 14 significant digits, and e shows one fewer
  // because its last would be a zero.
  key("constant_pi", "PI");
  EXPECT_THAT(tape(lid).back(), "  3.1415926535898");
  key("constant_e", "e");
  EXPECT_THAT(tape(lid).back(), "  2.718281828459");
  key("del_all", "DEL-A");
  EXPECT_THAT(tape(lid), ElementsAre("  "));
}

TEST_F(CalculatorTest, TheTapeLastsThroughSwitchingOffButNotThroughAColdStart) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "calculator");
  key("number", "7");
  key("operator", "=");
  punch_to(lid, "computer_fixture:lid_closed");
  punch_to(lid, "computer_fixture:lid_open_on");
  // The lid comes back with the calculator still open, whereas the box below needs it started
  // again and has lost the 7.
  EXPECT_THAT(tape(lid), ElementsAre("  7", "  "));

  const NodePos box = ann.place("computer_fixture:box_off", {3, 0, 0});
  punch_to(box, "computer_fixture:box_on");
  press(box, "calculator");
  key("number", "7");
  punch_to(box, "computer_fixture:box_off");
  punch_to(box, "computer_fixture:box_on");
  press(box, "calculator");
  EXPECT_THAT(tape(box), ElementsAre("  "));
}

}  // namespace
}  // namespace terravox

/*
 * Checks that values survive being written as one line of text and read back, and that text which
 * is not plain data reads as nothing. One deliberately difficult value serves both the round trip
 * and the damage test, where single characters of its text are overwritten.
 */
#include "support/records/value_text.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/random.hpp"

namespace terravox {
namespace {

Value awkward_value() {
  std::string every_byte;
  // The digit after each byte catches escapes that are too short: byte 1 written as \1 before a 7
  // would read back as \17.
  for (int byte = 0; byte < 256; ++byte) every_byte += {static_cast<char>(byte), '7'};

  constexpr double infinity = std::numeric_limits<double>::infinity();
  // 0.1 + 0.2 is not the double nearest to 0.3, so writing too few digits would show. The text
  // keys "true" and "1" must not turn into a boolean or a number.
  return Value::table({every_byte, Value(), false, 0.1 + 0.2, infinity, -infinity, Value::record()},
                      {{every_byte, 1}, {"", 2}, {"true", false}, {"1", 3}, {1, 4}, {-9, Value::list({"a"})}});
}

TEST(Value, KeepsOneFieldForEachKeyInOrder) {
  // The second "b" replaces the first, and giving "gone" nothing removes it. Key 7 is set after
  // "b" yet is written before it.
  Value value = Value::record({{"b", 1}, {"a", 2}, {"b", 3}, {"gone", 4}, {"gone", Value()}});
  value.set(7, "seven");
  value.set("a", Value());
  value.set("odd key", true);
  value.append(0.5);

  EXPECT_EQ(serialize_value(value), R"(return {0.5,[7]="seven",b=3,["odd key"]=true})");
  EXPECT_EQ(value["b"].integer(), 3);
  EXPECT_TRUE(value["a"]["deeper"].is_nothing());
  EXPECT_NE(Value::record({{"a", 1}}), Value::record({{"a", "1"}}));
}

TEST(ValueText, CarriesAnyValueOnOneLine) {
  const std::string text = serialize_value(awkward_value());
  // The explicit length keeps the zero byte in the searched set; a view made from the bare literal
  // would end before it.
  EXPECT_EQ(text.find_first_of(std::string_view("\n\r\0", 3)), std::string::npos);
  EXPECT_EQ(deserialize_value(text), awkward_value());
  // NaN differs from itself, so it cannot be part of the equality check above.
  EXPECT_TRUE(std::isnan(deserialize_value(serialize_value(-std::nan(""))).number().value()));
  // Escapes are decimal, so byte 0x7f becomes \127, while the two bytes of "é" pass unchanged.
  EXPECT_EQ(serialize_value(Value("plain \"q\" \\\n\x01\x7f'\xc3\xa9 end")),
            R"(return "plain \"q\" \\\n\001\127'é end")");
}

TEST(ValueText, ReadsLooselyWrittenTables) {
  // A backslash before a line break stands for the break, and \9 is a tab. The item without a key
  // comes last in the text but still becomes the first list item.
  EXPECT_EQ(deserialize_value("return { [\"text\"] = \"a\\\nb\\9\", page = 2 , 'it\\'s', }\n"),
            Value::table({"it's"}, {{"text", "a\nb\t"}, {"page", 2}}));
}

TEST(ValueText, GivesNothingForAnythingButData) {
  for (const char* text : {"", "default:stone", "{1}", "return", "return {", "return {1 2}", "return {,}", "return 1+1",
                           "return {a=run()}", "return {[1.5]=1}", "return {[1]}", "return \"a", "return \"\\",
                           "return \"\\256\"", "return truer", "return {} {}"}) {
    EXPECT_TRUE(deserialize_value(text).is_nothing()) << text;
  }
}

TEST(ValueText, LimitsTheDepth) {
  const auto nested = [](std::size_t depth) { return "return " + std::string(depth, '{') + std::string(depth, '}'); };
  EXPECT_TRUE(deserialize_value(nested(64)).is_table());
  // Depth like this would exhaust the stack of a reader that recursed without a limit.
  EXPECT_TRUE(deserialize_value(nested(1'000'000)).is_nothing());
}

TEST(ValueText, WhateverDamagedTextGivesCanBeWrittenAndReadAgain) {
  const std::string sound = serialize_value(awkward_value());
  const std::string_view syntax = "{}[]=,\"'\\ 9e-";
  // The fixed seed repeats the same 500 damages on every run.
  SeededRandom random(1);
  for (int round = 0; round < 500; ++round) {
    std::string text = sound;
    const int place = random.random_int_between(0, static_cast<int>(text.size()) - 1);
    text[place] = random.pick(syntax);
    const Value value = deserialize_value(text);
    // Damaged text may still be valid, so the check is only that whatever was read survives
    // another round.
    ASSERT_EQ(deserialize_value(serialize_value(value)), value);
    // `place` is at most the last index, so the prefix always lacks at least the closing brace.
    ASSERT_TRUE(deserialize_value(sound.substr(0, place)).is_nothing());
  }
}

}  // namespace
}  // namespace terravox

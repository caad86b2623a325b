/*
 * Feeds values of different shapes to rule_from_value and checks which of them give a rule, and
 * with which offset and name.
 */
#include "mods/mechanisms/voltic/action_values.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(ActionValuesTest, ARuleIsReadFromItsNamedFieldsWhateverElseTheTableHolds) {
  struct Case {
    Value value;
    std::optional<CircuitRule> rule;
  };
  // A rule needs x, y and z as numbers, so a missing y or the text "1" for x refuses it. Other
  // keys are ignored, and a name that is no text, such as 1, is dropped without refusing the rule.
  const Case cases[] = {
      {Value::record({{"x", 1}, {"y", -2}, {"z", 3}}), CircuitRule{{1, -2, 3}}},
      {Value::record({{"z", 3}, {"name", "in"}, {"y", 0}, {"x", 1}}), CircuitRule{{1, 0, 3}, "in"}},
      {Value::table({"item"},
                    {{1, 7}, {"a", 1}, {"w", 1}, {"x", 4}, {"xx", 1}, {"y", 5}, {"yz", 1}, {"z", 6}, {"zz", 1}}),
       CircuitRule{{4, 5, 6}}},
      {Value::record({{"x", 1}, {"z", 3}}), std::nullopt},
      {Value::record({{"x", "1"}, {"y", 0}, {"z", 0}}), std::nullopt},
      {Value::record({{"name", 1}, {"x", 1}, {"y", 0}, {"z", 0}}), CircuitRule{{1, 0, 0}}},
      {Value("x"), std::nullopt},
  };
  for (const Case& test : cases) {
    const std::optional<CircuitRule> rule = rule_from_value(test.value);
    ASSERT_EQ(rule.has_value(), test.rule.has_value());
    if (!rule) continue;
    EXPECT_EQ(rule->offset, test.rule->offset);
    EXPECT_EQ(rule->name, test.rule->name);
  }
}

}  // namespace
}  // namespace terravox

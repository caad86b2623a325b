/*
 * Checks that a pattern translated once and filled later gives the same text as translating with
 * the arguments at once.
 */
#include "builtin/tongulib/translated_pattern.hpp"

#include <map>

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(TranslatedPatternTest, FillsAsTheTranslatorWouldEvenWhenTheTranslationHoldsItsMarks) {
  const std::map<std::string_view, std::string_view> translations = {
      {"@1 of @2", "@2 hat @1, @@1 @3 @(1)!"},
      {"odd @1", "\x01 @1 \x02"},
  };
  const Translator translate([&](std::string_view text, std::span<const TextArgument> arguments) {
    return fill_placeholders(translations.at(text), arguments);
  });
  // One filling is empty, one looks like a placeholder itself, and the last holds the control
  // characters that also occur in a translation.
  const std::string_view fillings[][2] = {{"a", "b"}, {"", "@1"}, {"x\x01", "\x02y"}};

  for (const auto& [text, translation] : translations) {
    const TranslatedPattern pattern(translate, text, 2);
    for (const auto& filling : fillings) {
      std::string out = "> ";
      pattern.append_filled(out, filling);
      EXPECT_EQ(out, "> " + translate(text, filling[0], filling[1])) << translation;
    }
  }
}

}  // namespace
}  // namespace terravox

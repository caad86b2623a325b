/*
 * Checks the two halves of reading a translation catalog: compiling the plural rule from its
 * header and parsing the entries of a PO text. A compiled rule maps a count to a form number or to
 * nothing, and a text that is no rule throws. The parser tests cover joined strings, shared
 * entries and the line numbers in error messages.
 */
#include <gmock/gmock.h>

#include "builtin/tongulib/catalog_error.hpp"
#include "builtin/tongulib/plural_rule.hpp"
#include "builtin/tongulib/po_parser.hpp"

namespace terravox {
namespace {

constexpr char slavic_rule[] = "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";

// Comparisons give truth values that are kept apart from numbers. Adding to one or ordering it
// against a number yields no form, and (n > 1) == 1 is false even for 2. Zero counts as false
// before a question mark but as true for && and ||, so "n && 3" gives 3 for 0 and "n || 3" gives
// 0. A remainder takes the sign of its divisor: -1 % 3 is 2.
TEST(PluralRuleTest, SelectsFormsByItsOwnRulesOfTruth) {
  const struct {
    std::string expression;
    double count;
    std::optional<int> form;
  } cases[] = {
      {slavic_rule, 1, 0},
      {slavic_rule, 21, 0},
      {slavic_rule, 24, 1},
      {slavic_rule, 5, 2},
      {slavic_rule, 11, 2},
      {slavic_rule, 12, 2},
      {"(n != 1)", 2, 1},
      {"n ? 1 : 2", 0, 2},
      {"n && 3", 0, 3},
      {"n || 3", 0, 0},
      {"!n", 0, 0},
      {"-n % 3", 1, 2},
      {"7 - n - 2 * 2", 1, 2},
      {"n / 2", 1, {}},
      {"n % 0", 1, {}},
      {"(n > 1) + 1", 2, {}},
      {"1 < n < 3", 2, {}},
      {"(n > 1) == 1", 2, 0},
      {"-(n > 1) ? 1 : 0", 2, {}},
  };
  for (const auto& [expression, count, form] : cases) {
    EXPECT_EQ(compile_plural_forms("nplurals=3; plural=" + expression + ";")(count), form)
        << expression << " of " << count;
  }
}

TEST(PluralRuleTest, RefusesWhatIsNoRule) {
  // A hundred thousand open brackets must end in the same error as the short texts and not exhaust
  // the stack.
  const std::string deep = "plural=" + std::string(100'000, '(');
  for (const std::string_view header : std::initializer_list<std::string_view>{
           "nplurals=2", "plural=n; ", "plural=", "plural=(n ? 1 : 0)", "plural=n ? n ? 1 : 2 : 0", "plural=n ? 1",
           "plural=exit(1)", "plural=nn", "plural=n = 1", "plural=1.2.3", deep}) {
    EXPECT_THROW(compile_plural_forms(header), CatalogError) << header.substr(0, 30);
  }
}

TEST(PoParserTest, JoinsLinesAndSharesFormsWithThePluralId) {
  const CatalogEntries entries = parse_po(R"po(
# A comment
msgid ""
  "one\n"
  "apple"
msgid_plural "app"
  "les"
msgstr[0] "ein \"Apfel\""
msgstr[1]"viele"
  "\t\\n\q"
msgid "pear"
msgstr "Birne"
)po");
  EXPECT_EQ(*entries.at("one\napple"), (TranslatedForms{{0, "ein \"Apfel\""}, {1, "viele\t\\nq"}}));
  // Comparing the pointers shows that the plural id leads to the same forms, not to an equal copy.
  EXPECT_EQ(entries.at("apples"), entries.at("one\napple"));
  EXPECT_EQ(*entries.at("pear"), (TranslatedForms{{0, "Birne"}}));
}

TEST(PoParserTest, NamesTheLineThatFailsWithoutCountingEmptyOnes) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"msgid \"a\"\n\n\nmsgid \"b\"", "unexpected msgid at line 2"},
      {"msgstr \"a\"", "missing msgid at line 1"},
      {"msgid \"a\"\n#\nmsgstr \"b\"", "missing msgid at line 3"},
      {"msgid_plural \"a\"", "unexpected msgid_plural at line 1"},
      {"msgid \"a\"\nmsgstr[1][2] \"b\"", "malformed msgstr at line 2"},
      {"msgctxt \"a\"", "malformed line at line 1"},
      {"\"a\"", "malformed line at line 1"},
      {"msgid \"", "malformed line at line 1"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { parse_po(broken.first); }, testing::ThrowsMessage<CatalogError>(testing::StrEq(broken.second)));
  }
}

}  // namespace
}  // namespace terravox

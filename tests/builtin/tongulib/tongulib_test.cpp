/*
 * Writes catalogs and string tables into a temporary data folder, starts a world on it and checks
 * the texts that come out. A test first calls write() for its files and then start(), which picks
 * the languages from a setting and an environment given as arguments. The tests cover filling
 * placeholders, finding languages, the order in which sources are asked, and carrying on past
 * files that cannot be used, with a logged warning for them.
 */
#include "builtin/tongulib/tongulib.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/languages.hpp"
#include "support/files.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// A catalog without a header entry is turned down, so the plain catalogs below begin with this
// one.
const std::string plain_header = "msgid \"\"\nmsgstr \"Language: any\\n\"\n";

class TongulibTest : public testing::Test {
 protected:
  void write(std::string_view file, std::string_view text, std::string_view mod = "fixture") {
    const std::filesystem::path folder = data.path() / mod / "locale";
    std::filesystem::create_directories(folder);
    // The result of a successful write converts to false, and a failed one ends only this helper,
    // not the test that called it.
    ASSERT_FALSE(write_file_atomically(folder / file, text));
  }

  Tongulib& start(std::string language, NameMap<std::string> environment = {}) {
    // The world is made here and not with the fixture, so that the files are already in place when
    // the mod loads and its titles are translated.
    world.emplace(WorldOptions{.mods = load_fixture_mod,
                               .settings = {{"language", language}},
                               .environment = environment,
                               .data_folder = data.path()});
    return world->game().tongulib;
  }

  // Declared before the world, so that the folder is removed only after the world in it is gone.
  TemporaryFolder data;
  std::optional<TestWorld> world;
};

TEST_F(TongulibTest, FillsPlaceholders) {
  const auto& [translate, translate_count] = start("").make_gettext_pair("no_such_mod");
  // Leading zeros are ignored, so @02 is the second argument. A number without an argument gives
  // nil, be it 0, too high, or too long for an integer.
  EXPECT_EQ(translate("@02 @1) @3 @4 @0 @99999999999", "anna", 0.5, true), "0.5 anna) true nil nil nil");
  // Brackets end the number before a digit that belongs to the text: @(1)0 with 5 gives 50. The
  // closing bracket may be missing.
  EXPECT_EQ(translate("@(1)0 % @(1", 5), "50 % 5");
  EXPECT_EQ(translate("@@1 @@(1) @@@1 a@b @( @", "x"), "@1 @(1) @@1 a@b @( @");
  EXPECT_EQ(translate("@1"), "nil");
  // The count only chooses the form, and the number shown is the argument after it. Fractions are
  // dropped: 1.9 counts as 1 and takes the singular.
  EXPECT_EQ(translate_count("@1 apple", "@1 apples", 2.7, 2), "2 apples");
  EXPECT_EQ(translate_count("@1 apple", "@1 apples", 1.9, 1), "1 apple");
}

TEST_F(TongulibTest, DetectsLanguagesFromTheSettingAndTheEnvironment) {
  // The setting comes first, then LANGUAGE, then LANG, with "en" at the end. The setting and LANG
  // are also tried without encoding and without country, whereas the entries of LANGUAGE are taken
  // as written, the empty one included.
  EXPECT_THAT(start("de_DE.UTF-8", {{"LANGUAGE", "fr_FR::en"}, {"LANG", "C.UTF-8"}}).get_detected_languages(),
              ElementsAre("de_DE.UTF-8", "de_DE", "de", "fr_FR", "", "en", "C.UTF-8", "C", "en"));
  EXPECT_THAT(string_table_locales("de_DE.UTF-8"), ElementsAre("de_DE", "de", "en"));
  EXPECT_THAT(string_table_locales("en_GB"), ElementsAre("en_GB", "en"));
  EXPECT_THAT(string_table_locales("C.UTF-8"), ElementsAre("C.UTF-8", "en"));
}

TEST_F(TongulibTest, AsksTheFirstCatalogWithTheTextAndThenTheStringTables) {
  // The empty translation of "hidden" settles that this catalog has the text but no use for it.
  // The catalog de.po is then skipped and the string tables are asked.
  write("de_DE.po", plain_header + "msgid \"hidden\"\nmsgstr \"\"\nmsgid \"by @1\"\nmsgstr \"von @1\"\n");
  write("de.po", R"po(msgid ""
msgstr "Plural-Forms: nplurals=3; plural=n == 1 ? 0 : n < 5 ? 1 : 2;\n"
msgid "hidden"
msgstr "never shown"
msgid "egg"
msgid_plural "eggs"
msgstr[0] "Ei"
msgstr[1] "@1 Eier"
)po");
  // In a string table a backslash keeps the equals sign in the key, so this line maps "a=b" to
  // "c=d", a line break and the first argument. The carriage return after "Tabelle" is dropped.
  write("fixture.de_DE.tr", "# comment=no\nhidden=Tabelle\r\na\\=b=c=d\\n@1\nblank=\n");
  // The .tr table of the same locale has been found already, so this file is not used and "unread"
  // stays as it is.
  write("de_DE.txt", "unread=gelesen\n");
  write("de.txt", "hidden=too late\negg=Tabellenei\n");

  Tongulib& tongulib = start("", {{"LANG", "de_DE.UTF-8"}});
  const auto& [translate, translate_count] = tongulib.make_gettext_pair("fixture");
  EXPECT_EQ(translate("by @1", "anna"), "von anna");
  EXPECT_EQ(translate("hidden"), "Tabelle");
  EXPECT_EQ(translate("eggs"), "Ei");
  EXPECT_EQ(translate("a=b", 1), "c=d\n1");
  for (const std::string_view text : {"unread", "blank", "# comment", ""}) EXPECT_EQ(translate(text), text);
  // A count of 3 selects form 1 of de.po. A count of 9 selects form 2, which the catalog does not
  // give, so the string table answers.
  EXPECT_EQ(translate_count("egg", "eggs", 3, 3), "3 Eier");
  EXPECT_EQ(translate_count("egg", "eggs", 9, 9), "Tabellenei");
  EXPECT_EQ(&tongulib.translator_for("fixture"), &translate);

  EXPECT_FALSE(world->logged("deprecated"));
  // The warning must name the line of this call, which the check below works out from its own line
  // number. The two statements have to keep their distance.
  EXPECT_EQ(tongulib.Getter("fixture")("a=b"), "c=d\n@1");
  EXPECT_TRUE(world->logged(
      fmt::format("Please use tongulib.make_gettext_pair instead. (called from {}:{})", __FILE__, __LINE__ - 2)));
}

TEST_F(TongulibTest, TranslatesTitlesPastCatalogsThatCannotBeUsedAndNamesThem) {
  write("aa.po", "nonsense", "locales");
  write("bb.po", "msgid \"Stone\"\nmsgstr \"wrong\"", "locales");
  write("cc.po", "msgid \"\"\nmsgstr \"Plural-Forms: plural=(n ? 0 : 1)\"", "locales");
  const std::filesystem::path folder = data.path() / "locales/locale";
  // A folder in the place of a catalog is found but cannot be read as a file.
  std::filesystem::create_directory(folder / "dd.po");
  // A link to itself cannot be opened, whoever runs the test.
  std::filesystem::create_symlink("ee.po", folder / "ee.po");
  write("de.po", plain_header + "msgid \"Stone\"\nmsgstr \"Stein\"", "locales");

  start("", {{"LANGUAGE", "aa:bb:cc:dd:ee:missing:de"}});
  // Five unusable languages and one without a file are passed over before "de" supplies the title.
  EXPECT_EQ(world->game().items.find_item("fixture:stone")->item_title, "Stein");
  const auto warned = [&](std::string_view file, std::string_view problem) {
    return world->logged(fmt::format("[tongulib] {}: {}", (folder / file).string(), problem));
  };
  EXPECT_TRUE(warned("aa.po", "failed to parse catalog: malformed line at line 1"));
  EXPECT_TRUE(warned("bb.po", "catalog has no headers"));
  EXPECT_TRUE(warned("cc.po", "failed to compile plural forms: "));
  EXPECT_TRUE(warned("dd.po", "failed to read catalog: "));
  EXPECT_TRUE(warned("ee.po", "failed to read catalog: "));
  // The language "missing" has no file, which is no reason to warn, so the count is five and not
  // six.
  EXPECT_EQ(std::ranges::count(world->log(), LogLevel::warning, &TestWorld::LogLine::level), 5);
}

TEST_F(TongulibTest, AStringTableThatCannotBeReadIsNamedAndTheNextOneTaken) {
  write("de.txt", "egg=Ei\n");
  // A folder stands where the first table for "de" is looked for, so reading it fails and de.txt
  // is taken instead.
  std::filesystem::create_directory(data.path() / "fixture/locale/fixture.de.tr");

  Tongulib& tongulib = start("", {{"LANG", "de"}});
  EXPECT_EQ(tongulib.make_gettext_pair("fixture").gettext("egg"), "Ei");
  EXPECT_TRUE(world->logged(fmt::format("[tongulib] {}: failed to read string table: ",
                                        (data.path() / "fixture/locale/fixture.de.tr").string())));
}

}  // namespace
}  // namespace terravox

/*
 * Checks how settings combine the file, overrides and defaults, and what save() writes back. Each
 * open() reads the same in-memory files anew, as a restart would.
 */
#include "platform/server/settings.hpp"

#include <gtest/gtest.h>

#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

class SettingsTest : public testing::Test {
 protected:
  Settings open(NameMap<std::string> overrides = {}) { return {files, std::move(overrides), false}; }

  WorldFiles files{std::nullopt};
};

TEST_F(SettingsTest, OverridesLastOneRunAndHandWrittenLinesStay) {
  // Mixes a comment, a CRLF ending, a blank line and a last line with no newline, which must
  // survive the save.
  ASSERT_FALSE(files.write_world_file("settings.conf", "# mine\ntime_speed=10\r\n\nmotd = hi\nenable_damage = no"));
  Settings settings = open({{"time_speed", "0"}, {"motd", "today"}, {"default_password", "secret"}});
  EXPECT_EQ(settings.setting_number("time_speed"), 0);
  EXPECT_EQ(settings.setting_flag("enable_damage"), false);
  EXPECT_EQ(settings.setting_text("default_privs"), "interact,shout");
  EXPECT_FALSE(settings.setting_flag("name").has_value());

  // Unlike an override, a value that is put reaches the file. It also holds a "=", so reading must
  // split at the first one.
  settings.setting_put("motd", "a = b");
  EXPECT_EQ(settings.setting_text("motd"), "a = b");
  settings.save();
  EXPECT_EQ(files.read_world_file("settings.conf").bytes,
            "# mine\ntime_speed=10\r\n\nmotd = a = b\nenable_damage = no\n");
  EXPECT_EQ(open().setting_number("time_speed"), 10);
}

TEST_F(SettingsTest, AnyTextSurvivesAndSetsNoOtherKey) {
  // Written raw, "x\nname = eve" would become a second line that sets name.
  for (const char* text : {"", " padded ", "\"quoted\"", "x\nname = eve", "back\\n", "# \xff"}) {
    Settings settings = open();
    EXPECT_TRUE(settings.setting_put("motd", text));
    for (const char* key : {"", "a=b", "#a", "x\nname"}) EXPECT_FALSE(settings.setting_put(key, "eve"));
    settings.save();
    EXPECT_EQ(open().setting_text("motd"), text);
    EXPECT_FALSE(open().setting_text("name"));
  }
}

TEST_F(SettingsTest, AnOverrideThatIsNoNumberIsRefusedWhereTheDefaultIsOne) {
  for (const char* text : {"abc", "", "1,5"}) EXPECT_THROW(open({{"time_speed", text}}), StorageError) << text;
  // The default of motd is no number, so "abc" is accepted there.
  EXPECT_EQ(open({{"time_speed", "-0.5"}, {"motd", "abc"}, {"creative_mode", "maybe"}}).setting_number("time_speed"),
            -0.5);
}

TEST_F(SettingsTest, ANewerFileIsRefused) {
  ASSERT_FALSE(files.write_world_file("settings.conf", "# Terravox settings, format 2\n"));
  EXPECT_THROW(open(), StorageError);
}

}  // namespace
}  // namespace terravox

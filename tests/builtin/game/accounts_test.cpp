/*
 * Drives accounts and privileges through a live multiplayer world kept on disk, with root named as
 * its administrator. Actions go in as chat commands, joins or direct calls on the accounts object,
 * and results are read back from replies, the log and the text of auth.txt. The restart tests
 * close the loop, since what an account holds afterwards has to come from that file. Several tests
 * put a damaged, missing or unwritable file in its place to pin down when a start is refused and
 * when the server carries on. The last ones cover privilege handlers, the single player's defaults
 * and a mod's own authentication handler.
 */
#include "builtin/game/accounts/accounts.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "platform/players/accounts/password_hash.hpp"
#include "support/errors.hpp"
#include "support/files.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class AccountsTest : public testing::Test {
 protected:
  Accounts& accounts() { return world.game().accounts; }
  // Asks for the privileges in effect, which for the administrator are more than auth.txt stores.
  std::string privileges_of(std::string_view name) { return format_privilege_set(accounts().player_privileges(name)); }
  std::filesystem::path file() { return world.folder() / "auth.txt"; }
  std::string file_text() { return read_file(file()).bytes; }
  // A true result means the write failed. ASSERT_FALSE leaves only this helper, so the calling
  // test still goes on after a failure here.
  void write_file(std::string_view text) { ASSERT_FALSE(write_file_atomically(file(), text)); }

  /// A folder in its place can be neither read nor replaced, whoever runs the test.
  void block_file() {
    // The old file has to go first, because a directory cannot be created where a file stands.
    std::filesystem::remove(file());
    std::filesystem::create_directory(file());
  }

  TestWorld world{{.settings = {{"name", "root"}}, .multiplayer = true, .on_disk = true}};
  // Must stay declared after world, since members are initialised in this order and the join needs
  // a running world.
  TestPlayer& root = world.join("root");
};

TEST_F(AccountsTest, RunsAServer) {
  TestPlayer& anna = world.join("anna");
  EXPECT_EQ(anna.say("/privs"), "Privileges of anna: interact, shout");
  // The file written further down gives root only interact and shout. The rest comes with being
  // the administrator and is not stored.
  EXPECT_EQ(privileges_of("root"), "ban,basic_privs,debug,fast,interact,kick,privs,server,shout");
  // Names that differ only in case count as the same player. value_or turns an accepted join into
  // an empty text, so the match fails instead of reading a missing refusal.
  EXPECT_THAT(world.player("Anna").join().refusal.value_or(""),
              HasSubstr("You can not register as 'Anna'! Another player called 'anna' is already registered."));

  EXPECT_EQ(anna.say("/tp 0,10,0"), "You don't have permission to run this command (missing privileges: teleport)");
  EXPECT_EQ(root.say("/grant anna teleport"), "Privileges of anna: interact shout teleport");
  EXPECT_EQ(anna.chat().back(), "root granted you privileges: teleport");
  EXPECT_EQ(anna.say("/tp 0,10,0"), "Teleporting to (0,10,0)");
  EXPECT_EQ(anna.handle().obj_position(), (Vec3{0, 10, 0}));

  EXPECT_EQ(root.say("/auth_save"), "Authentication data successfully saved to disk.");
  // Both stamps in the file are compared with this one reading, so the joins, the save and this
  // line must fall in the same second of the world's clock.
  const std::int64_t now = world.game().clock.wall_seconds();
  // The fields are name, password hash, privileges and last login. Both players joined without a
  // password, hence the empty second field.
  EXPECT_EQ(file_text(), fmt::format("anna::interact,shout,teleport:{0}\nroot::interact,shout:{0}\n", now));
  world.crash_and_restart();
  EXPECT_EQ(privileges_of("anna"), "interact,shout,teleport");
}

TEST_F(AccountsTest, ReloadAddsAndReplacesAccountsUpToAnInvalidLine) {
  // The blank line is skipped, the second anna line replaces the first, the space before shout is
  // dropped and the extra field is ignored. Bob has no login time, and carl's 1e300 is a number
  // but no usable time.
  write_file("anna:old:fly\n\nanna:HASH:interact, shout:1714564800:more\nbob:HASH:\ncarl:HASH:fly:1e300\n");
  EXPECT_EQ(root.say("/auth_reload"), "Done.");
  EXPECT_EQ(accounts().account_hash("anna"), "HASH");
  EXPECT_EQ(privileges_of("anna"), "interact,shout");
  EXPECT_EQ(root.say("/last-login anna"), "Last login time was 2024-05-01T12:00:00Z");
  for (const std::string name : {"bob", "carl", "nobody"}) {
    EXPECT_EQ(root.say("/last-login " + name), "Last login time is unknown");
  }

  // The second line has an empty name, so reading stops there. Bob's new line has already taken
  // effect, while carl keeps the fly he got from the earlier reload.
  write_file("bob:HASH:fly\n:HASH:privs\ncarl:HASH:\n");
  EXPECT_EQ(root.say("/auth_reload"), "Failed.");
  EXPECT_EQ(privileges_of("bob"), "fly");
  EXPECT_EQ(privileges_of("carl"), "fly");
}

TEST_F(AccountsTest, AFileThatCannotBeUsedStopsTheStartAndStaysAsItIs) {
  // This line lacks the privileges field altogether. An empty one, as in "bob:HASH:", is accepted.
  write_file("anna:HASH\n");
  EXPECT_THAT([&] { world.crash_and_restart(); },
              ThrowsMessage<StorageError>("Invalid line in auth.txt: \"anna:HASH\""));
  // A refused start must not write over the file, or the accounts in it could no longer be
  // repaired by hand.
  EXPECT_EQ(file_text(), "anna:HASH\n");

  block_file();
  EXPECT_THROW(world.crash_and_restart(), StorageError);
}

TEST_F(AccountsTest, AFileEmptiedOfAccountsOrDeletedStopsTheStartOfAWorldWithPlayers) {
  // Puts root's player into the stored world, because the refusal is expected of a world that
  // already has players.
  world.game().server.checkpoint();
  const auto expect_refused_start = [&] {
    EXPECT_THAT([&] { world.crash_and_restart(); },
                ThrowsMessage<StorageError>(HasSubstr(file().string() + " is missing or holds no accounts")));
  };
  // Blank lines are valid by themselves, so the second text is refused for yielding no account,
  // not for a syntax error.
  for (const std::string_view text : {"", "\n\n"}) {
    write_file(text);
    expect_refused_start();
    EXPECT_EQ(file_text(), text);
  }
  std::filesystem::remove(file());
  expect_refused_start();
  // Nor may the failed start leave a new file behind, which would hide the loss from the next
  // start.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(AccountsTest, ASaveReplacesTheFileInsteadOfRewritingIt) {
  write_file("old\n");
  // The link is a second name for the same file data. Writing into auth.txt in place would change
  // "earlier" too, while putting a new file under the name leaves the old text there.
  std::filesystem::create_hard_link(file(), world.folder() / "earlier");
  ASSERT_TRUE(accounts().save_auth_data());
  EXPECT_THAT(file_text(), StartsWith("root:"));
  EXPECT_EQ(read_file(world.folder() / "earlier").bytes, "old\n");
}

TEST_F(AccountsTest, AFailedSaveIsReportedAndThePeriodicSaveGoesOn) {
  root.leave();
  world.restart([](WorldOptions& options) { options.settings["dedicated_server_step"] = "1"; });
  block_file();
  // The span must cover at least one periodic save, as nothing else in this stretch asks for one.
  world.run_for(605s);
  EXPECT_TRUE(world.logged("auth.txt could not be opened for writing: "));
  EXPECT_FALSE(world.game().server.should_stop());

  // With the folder gone, the next periodic save has to succeed although the one before it failed.
  std::filesystem::remove(file());
  world.run_for(605s);
  EXPECT_THAT(file_text(), StartsWith("root:"));

  block_file();
  EXPECT_EQ(world.join("root").say("/auth_save"), "Failed to write the auth.txt file.");
}

TEST_F(AccountsTest, ANewAccountIsOnDiskWithTheCheckpointThatStoresItsPlayer) {
  // No /auth_save follows, so the checkpoint alone has to bring the account to disk.
  world.join("anna", "secret");
  world.game().server.checkpoint();
  world.crash_and_restart();
  // The refusal proves the account survived. Had it been lost, "guess" would simply have
  // registered a new anna.
  EXPECT_FALSE(world.player("anna").join("guess"));
  EXPECT_TRUE(world.player("anna").join("secret"));
}

TEST_F(AccountsTest, PasswordsAreSetAndClearedWithoutBeingShownOrLogged) {
  TestPlayer& anna = world.join("anna");
  root.grant("password");
  // The extra space after the name is skipped, but the one inside the password belongs to it.
  EXPECT_EQ(root.say("/setpassword anna  top secret"), "Password of player \"anna\" set");
  EXPECT_EQ(anna.chat().back(), "Your password was set by root");
  EXPECT_TRUE(password_matches(*accounts().account_hash("anna"), "anna", "top secret"));
  // Contains compares whole lines here, so the echoed command must end before its parameters.
  EXPECT_THAT(root.chat(), testing::Contains("issued command: /setpassword"));
  EXPECT_THAT(root.chat(), testing::Each(Not(HasSubstr("secret"))));

  EXPECT_EQ(root.say("/setpassword anna "), "Password of player \"anna\" cleared");
  // An empty hash means an account without a password. A missing account would give no value at
  // all and fail this comparison.
  EXPECT_EQ(accounts().account_hash("anna"), "");
  EXPECT_TRUE(world.logged("root clears password of anna."));

  root.say("/set default_password secret2");
  EXPECT_EQ(root.say("/set default_password"), "default_password = <hidden>");
  EXPECT_THAT(root.chat(), testing::Each(Not(HasSubstr("secret"))));
  // Storing privileges for an unknown name creates the account, which then gets the default
  // password.
  accounts().store_player_privileges("bob", {"fly"});
  EXPECT_TRUE(password_matches(*accounts().account_hash("bob"), "bob", "secret2"));
  // Covers both passwords, since "secret2" contains "secret" as well.
  EXPECT_FALSE(world.logged("secret"));
}

TEST_F(AccountsTest, NoAccountGetsANameThatWouldForgeALine) {
  root.grant("password");
  const std::size_t lines_logged = world.log().size();
  // A colon separates fields in auth.txt. Written out as a name, the first of these would read
  // back as an account anna holding privs and server.
  for (const auto* line : {"/clearpassword anna:x:privs,server", "/clearpassword :x", "/setpassword a:b"}) {
    EXPECT_EQ(root.say(line), "Invalid player name.");
  }
  EXPECT_FALSE(accounts().store_player_password("", ""));
  EXPECT_FALSE(accounts().store_player_privileges("a\nb", {"privs"}));
  EXPECT_EQ(world.log().size(), lines_logged);

  accounts().save_auth_data();
  // One line break means one account, so root is still the only one.
  EXPECT_EQ(std::ranges::count(file_text(), '\n'), 1);
}

TEST_F(AccountsTest, BasicPrivsReachesOnlyTheBasicPrivileges) {
  TestPlayer& anna = world.join("anna");
  TestPlayer& bob = world.join("bob");
  anna.grant("basic_privs");
  EXPECT_EQ(bob.say("/grantme shout"), "Your privileges are insufficient.");
  // The last line is refused as a whole because of fly, though anna may revoke shout alone, as she
  // does below.
  for (const auto* line : {"/grant bob fly", "/grant bob all", "/revoke bob all", "/revoke bob shout,fly"}) {
    EXPECT_EQ(anna.say(line), "Your privileges are insufficient.") << line;
  }
  // One unknown name voids the whole grant: bob's list below shows no fly.
  EXPECT_EQ(root.say("/grant bob fly,foo"), "Unknown privilege: foo\n");
  EXPECT_EQ(root.say("/grant carl fly"), "Player carl does not exist.");

  EXPECT_EQ(anna.say("/revoke bob shout"), "Privileges of bob: interact");
  EXPECT_EQ(bob.chat().back(), "anna revoked privileges from you: shout");
  EXPECT_TRUE(world.logged("anna revoked (shout) privileges from bob"));
  EXPECT_EQ(anna.say("/haspriv shout"), "Players online with the \"shout\" privilege: root, anna");
  // Revoking everything from the administrator leaves the built-in set in force.
  EXPECT_EQ(root.say("/revoke root all"),
            "Privileges of root: ban basic_privs debug fast interact kick privs server shout");
}

TEST_F(AccountsTest, PrivilegeHandlersHearARealChangeTwice) {
  std::vector<std::string> calls;
  const auto recorder = [&](char sign) {
    // The sign is captured by value because it is a parameter that is gone once recorder returns.
    return [&calls, sign](std::string_view, std::optional<std::string_view> caller, std::string_view privilege) {
      calls.push_back(fmt::format("{}{} by {}", sign, privilege, caller.value_or("nobody")));
      return false;
    };
  };
  world.game().handlers.add_privilege_grant_handler(recorder('+'));
  // No "?" is expected in the record: the first handler returns false, which ends the round before
  // this one.
  world.game().handlers.add_privilege_grant_handler(recorder('?'));
  world.game().handlers.add_privilege_revoke_handler(recorder('-'));
  // For a privilege's own handler true is what ends the round, so quiet never reaches the
  // recorders.
  world.game().privileges.define_privilege("quiet", {.handle_privilege_grant = [](auto, auto) { return true; }});

  world.join("anna");
  root.say("/grant anna fly,quiet,shout");
  // Grants zoom and takes shout away without a caller. Of the earlier entries, fly was new and is
  // heard twice, once from the command with root and once from the store with nobody, while shout
  // was already held and is heard once.
  accounts().store_player_privileges("anna", {"fly", "interact", "quiet", "zoom"});
  EXPECT_THAT(calls,
              ElementsAre("+fly by root", "+shout by root", "+fly by nobody", "+zoom by nobody", "-shout by nobody"));
}

TEST(PrivilegesTest, TheSinglePlayerHoldsMoreInCreativeMode) {
  for (const bool is_creative : {false, true}) {
    TestWorld world({.settings = {{"creative_mode", is_creative ? "true" : "false"}}});
    world.game().privileges.define_privilege("mine");
    // Held in neither mode, unlike "mine", which is defined with the defaults and is held in both.
    world.game().privileges.define_privilege("rare", {.grant_in_singleplayer = false});
    EXPECT_EQ(world.join("ann").say("/privs"),
              is_creative
                  ? "Privileges of ann: basic_privs, fast, fly, interact, mine, privs, settime, shout, teleport, zoom"
                  : "Privileges of ann: basic_privs, fast, interact, mine, privs, shout");
    EXPECT_EQ(world.game().accounts.player_has_privileges("ann", "fly"), is_creative);
    EXPECT_FALSE(world.game().accounts.player_has_privileges("nobody", "fast"));
  }
}

/// Lets everybody in, and stores nothing.
class GuestBook : public AuthHandler {
  // Reading and creating are all it overrides, which is why the reload and the grant in the test
  // below report failure.
  std::optional<Account> auth_entry_of(std::string_view) const override { return Account{"", {"privs", "server"}}; }
  std::optional<Account> auth_create_entry(std::string_view name, std::string_view) override {
    return auth_entry_of(name);
  }
};

TEST_F(AccountsTest, AModsHandlerTakesOverAndNeedsNoFile) {
  world.restart([](WorldOptions& options) {
    options.mods = [](ModLoader& mods) {
      mods.load("guests", [](Game& game) { game.accounts.install_auth_handler(std::make_unique<GuestBook>()); });
    };
  });
  // With the built-in handler, a world with players would refuse to start without this file.
  std::filesystem::remove(file());
  world.crash_and_restart();
  // Differs from the fixture's root only in case, which the built-in accounts would refuse.
  TestPlayer& guest = world.join("ROOT");
  EXPECT_EQ(guest.say("/privs"), "Privileges of ROOT: privs, server");
  EXPECT_EQ(guest.say("/auth_reload"), "Failed.");
  EXPECT_EQ(guest.say("/grantme fly"), "Failed to store the privileges.");
  EXPECT_THAT([&] { accounts().install_auth_handler(std::make_unique<GuestBook>()); },
              ThrowsMessage<ModError>("Add-on authentication handler already registered by guests"));
}

}  // namespace
}  // namespace terravox

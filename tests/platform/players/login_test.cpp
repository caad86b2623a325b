/*
 * Covers a player's way into and out of the world: names, passwords and bans at the door, leaving
 * from inside handlers, and what is stored between sessions. The tests on disk restart the world
 * and compare what comes back, so they exercise saving and loading together. Others write player
 * records or ban files by hand, to check that damaged data is reported with its place and left
 * untouched. A handle belongs to one session: it turns false when the player leaves, and a new
 * login gives another.
 */
#include "platform/players/accounts/bans.hpp"
#include "platform/players/accounts/password_hash.hpp"
#include "platform/players/accounts/player_record.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/files.hpp"
#include "support/records/bytes.hpp"
#include "tests/platform/players/player_fixture.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class LoginTest : public PlayerFixture {};

// Keeps the world on disk, so that a restart has something to read back.
class StoredPlayerTest : public PlayerFixture {
 protected:
  StoredPlayerTest() : PlayerFixture({.on_disk = true}) {}
};

TEST(PasswordHashTest, IsSaltedAndFitsOneNameAndPassword) {
  const std::string hash = password_hash_for("ann", "secret");
  EXPECT_THAT(hash, StartsWith("$argon2id$"));
  EXPECT_EQ(hash.find_first_of(":\n"), std::string::npos);
  // A fresh salt goes into every hash, so equal input gives different text and only
  // password_matches can compare them.
  EXPECT_NE(hash, password_hash_for("ann", "secret"));
  EXPECT_TRUE(password_matches(hash, "ann", "secret"));
  // The name is part of what is hashed, so a hash moved to another account does not fit there.
  EXPECT_FALSE(password_matches(hash, "bob", "secret"));
  EXPECT_FALSE(password_matches(hash, "ann", ""));

  // No password is stored as empty text, and that text must not match a password somebody types.
  // Text that is no hash at all is a plain mismatch, not an error.
  EXPECT_EQ(password_hash_for("ann", ""), "");
  EXPECT_FALSE(password_matches("", "ann", "secret"));
  EXPECT_FALSE(password_matches(std::string(500, 'x'), "ann", "secret"));
}

TEST_F(LoginTest, RefusesBeforeAnyAccountIsMade) {
  game().handlers.add_pre_join_handler([](std::string_view name) -> std::optional<std::string> {
    if (name == "eve") return "not today";
    return std::nullopt;
  });
  Client client(game().platform, {});

  // Empty, with a space, with a colon, and 21 characters long, one more than allowed.
  for (const char* name : {"", "two words", "a:b", "twenty-one-characters"}) {
    EXPECT_THAT(verdict(client.join(name)), HasSubstr("1 to 20")) << name;
  }
  EXPECT_EQ(verdict(client.join("ann")), "that player is already online");
  EXPECT_EQ(verdict(client.join("eve")), "not today");
  // The handler's refusal comes before the account is created, so a refused name leaves nothing
  // behind.
  EXPECT_FALSE(game().accounts.player_account_exists("eve"));
  EXPECT_EQ(verdict(client.drop_wielded()), "you are not in the game");
}

TEST_F(LoginTest, AsksForThePasswordOfTheFirstLogin) {
  TestPlayer& bob = world.join("bob", "hunter2");
  bob.leave();
  EXPECT_THAT(ann.chat(), ElementsAre("*** bob joined the game.", "*** bob left the game."));

  EXPECT_EQ(verdict(bob.join("hunter3")), "wrong password");
  EXPECT_EQ(verdict(bob.join("hunter2")), "done");
  // The common part of both passwords is sought, so neither the right nor the wrong one may appear
  // in the log.
  EXPECT_FALSE(world.logged("hunter"));
}

TEST(SinglePlayerLoginTest, AdmitsOnePlayerAtATime) {
  // Without the multiplayer option the world has a single place, which is free again once its
  // player leaves.
  TestWorld world({.mods = load_fixture_mod});
  TestPlayer& ann = world.join("ann");
  EXPECT_EQ(verdict(world.player("bob").join()), "this is a single-player game");
  ann.leave();
  EXPECT_EQ(verdict(world.player("bob").join()), "done");
}

TEST_F(LoginTest, OnlyAFirstLoginIsNewAndEachMakesAnotherHandle) {
  int new_players = 0;
  game().handlers.add_new_player_handler([&](PlayerHandle) { ++new_players; });
  TestPlayer& bob = world.join("bob");
  const PlayerHandle first = bob.handle();
  EXPECT_EQ(first.obj_position(), (Vec3{0, -0.5, 0}));
  EXPECT_EQ(game().players.delete_player_account("bob"), AccountRemoval::connected);

  bob.leave();
  bob.join();
  EXPECT_EQ(new_players, 1);
  // The new login does not bring the old handle back to life, and asking it for a name gives empty
  // text instead of failing.
  EXPECT_FALSE(first);
  EXPECT_EQ(first.player_login_name(), "");

  bob.leave();
  EXPECT_EQ(game().players.delete_player_account("bob"), AccountRemoval::removed);
  EXPECT_EQ(game().players.delete_player_account("bob"), AccountRemoval::no_such_player);
  bob.join();
  // Deleting the account makes the next login a first one again.
  EXPECT_EQ(new_players, 2);
}

TEST_F(LoginTest, AKickFromInsideAnActionLetsTheActionFinish) {
  game().handlers.add_node_place_handler([&](const NodePlacement&, ItemPile&) {
    game().players.disconnect_player("ann", "no building");
    return false;
  });
  ann.place("fixture:dirt 5", {1, 0, 0});
  // The handle is gone as soon as the action returns, although the kick came from the middle of
  // it.
  EXPECT_FALSE(ann.handle());
  EXPECT_EQ(std::get<Disconnected>(ann.events.back()).reason, "no building");

  world.step();
  ann.join();
  EXPECT_EQ(world.name_at({1, 0, 0}), "fixture:dirt");
  // The placement went through and its cost was saved: one dirt stands in the world and four of
  // five are left.
  EXPECT_EQ(ann.wielded(), "fixture:dirt 4");
}

TEST_F(LoginTest, PlayersMayLeaveFromJoinAndLeaveHandlersAndTheirOwnEnvironment) {
  std::vector<std::string> leavers;
  // Disconnects players while one is already leaving, including that one. The name is noted before
  // the nested calls, which is why bob comes before ann.
  game().handlers.add_player_leave_handler([&](PlayerHandle player) {
    leavers.push_back(player.player_login_name());
    game().players.disconnect_player("ann");
    game().players.disconnect_player("bob");
  });
  game().handlers.add_player_join_handler([&](PlayerHandle) { game().players.disconnect_player("eve", "go away"); });

  world.join("bob").say(".disconnect");
  EXPECT_EQ(verdict(world.player("eve").join()), "go away");
  // Each name appears once, so disconnecting a player who is already leaving does not run the
  // handlers again.
  EXPECT_THAT(leavers, ElementsAre("bob", "ann", "eve"));
  EXPECT_TRUE(game().players.online_players().empty());
  world.step();
}

TEST_F(StoredPlayerTest, ComesBackAsTheLeaveHandlersLeftThem) {
  // The attribute is written during the leave itself, so it survives only if the record is saved
  // after the handlers have run.
  game().handlers.add_player_leave_handler([](PlayerHandle player) { player.player_attr_write("last", "goodbye"); });
  ann.go({40, 0, -7});
  ann.client().face(1, -0.5);
  ann.client().select_slot(3);
  // Goes into slot 3, selected just before, so finding it wielded after the restart also shows
  // that the slot was kept.
  ann.hold("fixture:pick 1 300");
  ann.handle().obj_set_health(7);
  ann.handle().player_set_air(4);

  world.restart();
  world.join("ann");
  EXPECT_EQ(position(), (Vec3{40, -0.5, -7}));
  EXPECT_EQ(ann.handle().player_look_yaw(), 1);
  EXPECT_EQ(ann.handle().player_look_pitch(), -0.5);
  EXPECT_EQ(ann.wielded(), "fixture:pick 1 300");
  EXPECT_EQ(health(), 7);
  EXPECT_EQ(ann.handle().player_air(), 4);
  EXPECT_EQ(ann.handle().player_attr_read("last"), "goodbye");
}

TEST_F(StoredPlayerTest, SavedDeadComesBackToTheDeathScreen) {
  ann.handle().obj_set_health(0);
  world.restart();
  world.join("ann");
  EXPECT_EQ(health(), 0);
  // The death form is shown again at login, and its button leads out of it.
  EXPECT_EQ(verdict(ann.press("btn_respawn")), "done");
  EXPECT_EQ(health(), full_health);
}

/// The fields of a stored player record, which holds nothing besides.
struct StoredFields {
  Vec3 position;
  double yaw = 0;
  double pitch = 0;
  std::int64_t health = full_health;
  std::int64_t breath = full_breath;
  std::int64_t wield_slot = 0;
};

// Writes the fields in the order the decoder reads them, beginning with the format number 1. The
// last three numbers are written as signed so that a case can hold -1.
std::string player_record_of(const StoredFields& fields) {
  ByteWriter writer;
  writer.write_unsigned(1);
  writer.write_vector(fields.position);
  writer.write_double(fields.yaw);
  writer.write_double(fields.pitch);
  for (const std::int64_t number : {fields.health, fields.breath, fields.wield_slot}) writer.write_signed(number);
  // No inventory lists and no attributes.
  writer.write_unsigned(0);
  writer.write_unsigned(0);
  return writer.take();
}

TEST(PlayerRecordTest, AFieldOutsideItsBoundsMakesTheRecordDamaged) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
  ItemTable items;
  // Sits on the limits that are still allowed, such as no health, no breath and the last hotbar
  // slot, so a check that is one too strict fails here.
  const StoredFields sound{.position = {1, -2, 30'000}, .health = 0, .breath = 0, .wield_slot = max_hotbar_slots - 1};
  EXPECT_EQ(decode_player_record(items, player_record_of(sound)).wield_slot, max_hotbar_slots - 1);

  const StoredFields damaged[] = {
      {.position = {not_a_number, 0, 0}},
      {.position = {0, -infinity, 0}},
      {.position = {0, 0, 1e300}},
      {.yaw = infinity},
      {.pitch = not_a_number},
      {.health = -1},
      {.health = full_health + 1},
      {.breath = -1},
      {.breath = std::int64_t{1} << 40},
      {.wield_slot = -1},
      {.wield_slot = max_hotbar_slots},
  };
  for (const StoredFields& fields : damaged) {
    EXPECT_THROW(decode_player_record(items, player_record_of(fields)), StorageError);
  }
  // Bytes left over after a complete record count as damage too.
  EXPECT_THROW(decode_player_record(items, player_record_of(sound) + "more"), StorageError);
}

TEST_F(StoredPlayerTest, ARecordThatIsDamagedOrOfALaterFormatIsNamedWithItsDatabaseAndNeitherUsedNorOverwritten) {
  WorldStore& store = game().platform.store;
  const std::pair<std::string, std::string_view> records[] = {
      {"\x02later", "it has the later format 2; this program reads format 1"},
      {"\xc8\x9a\x01random", "A stored record is damaged: its format number is unknown"},
      {player_record_of({.wield_slot = -1}), "A stored record is damaged: its wield slot is out of range"},
  };
  for (const auto& [record, problem] : records) {
    store.write(RecordKind::player, "bob", record);
    EXPECT_THAT(
        [&] { world.player("bob").join(); },
        ThrowsMessage<StorageError>(fmt::format("The stored player \"bob\" in the world database {} cannot be read: {}",
                                                (world.folder() / "world.sqlite").string(), problem)));
    // The failed login must not leave a player behind whose save would replace the stored bytes.
    game().players.save();
    EXPECT_EQ(store.read(RecordKind::player, "bob"), record);
  }
}

TEST_F(StoredPlayerTest, ABanDisconnectsAndOutlastsARestartUntilItIsLifted) {
  // This player has not joined yet, so there is no address to ban.
  EXPECT_FALSE(game().platform.bans.ban_player_address("bob"));
  TestPlayer& cid = world.join("cid");
  EXPECT_TRUE(game().platform.bans.ban_player_address("ann"));
  EXPECT_FALSE(ann.handle());
  EXPECT_EQ(std::get<Disconnected>(ann.events.back()).reason, "Banned.");
  EXPECT_TRUE(cid.handle());

  world.restart();
  Bans& bans = game().platform.bans;
  EXPECT_EQ(verdict(ann.join()), "you are banned");
  world.join("bob");

  const std::string entry = bans.ban_entry_text("ann");
  EXPECT_EQ(bans.ban_list_text(), entry);
  // The part of the entry before the bar is enough to lift the ban. Lifting it again by name then
  // finds nothing.
  EXPECT_TRUE(bans.lift_ban(entry.substr(0, entry.find('|'))));
  EXPECT_FALSE(bans.lift_ban("ann"));
  EXPECT_EQ(verdict(ann.join()), "done");
}

TEST_F(StoredPlayerTest, ABanFileThatCannotBeReadStopsTheStartAndStaysAsItIs) {
  const std::filesystem::path file = world.folder() / "bans.txt";
  // An empty file, one without its version line, and one with a line that cannot be read. None may
  // pass for an empty ban list, since that would let banned players in.
  for (const std::string_view text : {"", "ann\n", "version 1\nfd00::1\n"}) {
    // The call returns an error, so false means the file was written.
    ASSERT_FALSE(write_file_atomically(file, text));
    EXPECT_THAT([&] { world.crash_and_restart(); }, ThrowsMessage<StorageError>(HasSubstr(file.string()))) << text;
    EXPECT_EQ(read_file(file).bytes, text);
  }
}

TEST_F(StoredPlayerTest, ABanThatCannotBeWrittenIsNotMadeAndTheLogNamesTheFile) {
  const std::filesystem::path file = world.folder() / "bans.txt";
  // A directory under the file's name makes the write fail. The player then stays connected,
  // because a ban that would be lost at the next start is not applied at all.
  std::filesystem::create_directory(file);
  EXPECT_FALSE(game().platform.bans.ban_player_address("ann"));
  EXPECT_TRUE(ann.handle());
  EXPECT_TRUE(world.logged(fmt::format("The ban file {} cannot be written: ", file.string())));
}

}  // namespace
}  // namespace terravox

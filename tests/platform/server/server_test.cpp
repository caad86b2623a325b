/*
 * Checks what a world keeps across checkpoints, shutdowns, errors and crashes. play() leaves one
 * mark in three places, and expect_world_to_reopen_at() crashes the world and checks that all
 * three came back with the same mark, so a partial save shows up. DiaryMod lets a test run its own
 * code inside the server's tick and shutdown handlers.
 */
#include "platform/server/server.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "platform/storage/mod_stores.hpp"
#include "platform/storage/world_files.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/random.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

/// Keeps notes in its store, and does on each tick and at shutdown whatever the test gives it to do.
struct DiaryMod {
  // The handlers call through the members rather than copy them, so a test can replace on_tick and
  // the others after loading. They hold this, so the mod must not move.
  explicit DiaryMod(Game& game) : notes(game.mod_stores.open_mod_store()) {
    game.handlers.add_tick_callback([this](double) { on_tick(); });
    game.handlers.add_shutdown_handler([this] { on_shutdown(); });
    game.handlers.add_shutdown_saved_handler([this] { on_shutdown_saved(); });
  }

  ModStore& notes;
  std::function<void()> on_tick = [] {};
  std::function<void()> on_shutdown = [] {};
  std::function<void()> on_shutdown_saved = [] {};
};

void load_mods(ModLoader& mods) {
  load_fixture_mod(mods);
  mods.load<DiaryMod>("diary");
}

class ServerTest : public testing::Test {
 protected:
  // Both accessors look their object up on every call, so tests can go on using them after a
  // restart.
  Server& server() { return world.game().server; }
  DiaryMod& diary() { return world.mod<DiaryMod>(); }

  /// Leaves the same mark on the map, a player and a mod store.
  void play(int mark) {
    world.put(marker, "fixture:dirt", mark);
    ann.hold(fmt::format("fixture:dirt {}", mark));
    diary().notes.meta_put_int("mark", mark);
  }

  void expect_world_to_reopen_at(int mark) {
    // A crash gives the world no chance to save, so what is read below had been stored before it.
    world.crash_and_restart();
    EXPECT_EQ(world.join("ann").count("fixture:dirt"), mark);
    EXPECT_EQ(world.map().read_node(marker).param2, mark);
    EXPECT_EQ(diary().notes.meta_read_int("mark"), mark);
  }

  static constexpr NodePos marker{2, 0, 2};
  // Must come before ann, who joins this world. It is on disk so that it can be reopened.
  TestWorld world{{.mods = load_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(ServerTest, ACrashGoesBackToTheLastCheckpoint) {
  play(2);
  world.run_for(6s);
  play(3);
  world.run_for(1s);
  expect_world_to_reopen_at(2);
  // The world ran 7 s but reopens at 5, the moment of the last checkpoint: after play(2) and
  // before play(3) at 6 s.
  EXPECT_EQ(world.game().clock.world_seconds(), 5);
}

/// Whether the marked block's contents change along with the rest, which the checkpoint writes beside them.
class CheckpointTest : public ServerTest, public testing::WithParamInterface<bool> {};

TEST_P(CheckpointTest, StoresThePlayersAndTheModsWithTheBlocks) {
  const bool contents_change = GetParam();
  // The second checkpoint writes the contents into the batches of the first, which the store has let go.
  for (const int mark : {2, 3}) {
    play(mark);
    if (contents_change) world.map().node_metadata_at(marker).meta_put_int("mark", mark);
    server().checkpoint();
    // Waits until the checkpoint is written, so that the store no longer holds its batches when
    // the next round begins.
    world.game().platform.store.flush();
  }
  play(4);
  expect_world_to_reopen_at(3);
  // Reads 0 if the contents were never set.
  EXPECT_EQ(world.map().node_metadata_at(marker).meta_read_int("mark"), contents_change ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(ContentsChangedOrNot, CheckpointTest, testing::Bool());

TEST_F(ServerTest, ShutdownHandlersRunOnceWithPlayersOnlineAndTheirChangesAreSaved) {
  int mark = 1;
  // A second run of the handler would play 3, so reopening at 2 shows that it ran once. play()
  // uses Ann's inventory, so she must still be online.
  diary().on_shutdown = [&] { play(++mark); };
  server().shut_down();
  server().shut_down();
  EXPECT_FALSE(server().has_failed());
  expect_world_to_reopen_at(2);
}

TEST_F(ServerTest, HandlersOfASavedShutdownComeLastAndWhatTheyStoreIsCommittedToo) {
  std::vector<std::string> phases;
  diary().on_shutdown = [&] { phases.push_back("shutdown"); };
  diary().on_shutdown_saved = [&] {
    phases.push_back("saved");
    diary().notes.meta_put_int("saved", 1);
  };
  server().shut_down();
  EXPECT_THAT(phases, ElementsAre("shutdown", "saved"));
  world.crash_and_restart();
  EXPECT_EQ(diary().notes.meta_read_int("saved"), 1);
}

TEST_F(ServerTest, AHandlersErrorNamesItsModAndTheWorldIsStillSaved) {
  play(2);
  diary().on_tick = [] { throw std::runtime_error("out of ink"); };
  // An int is not a std::exception, so the shutdown must also survive a thrown value that carries
  // no message.
  diary().on_shutdown = [] { throw 7; };

  EXPECT_FALSE(server().run_guarded([&] { server().step(); }));
  EXPECT_TRUE(server().should_stop() && server().has_failed());
  EXPECT_TRUE(world.logged("Error in mod \"diary\": out of ink"));
  server().shut_down();
  expect_world_to_reopen_at(2);
}

TEST_F(ServerTest, NothingIsWrittenAfterAStorageError) {
  play(2);
  server().checkpoint();
  play(3);

  // Unlike a mod's error, a storage error ends all saving: the checkpoint and the shutdown below
  // leave mark 3 unsaved, and the world reopens at 2.
  server().run_guarded([] { throw StorageError("A block is damaged"); });
  server().checkpoint();
  server().shut_down();
  // The call returns an error code, so true means that the write was refused.
  EXPECT_TRUE(world.game().world_files.write_world_file("notes", "late"));
  expect_world_to_reopen_at(2);
}

TEST_F(ServerTest, ADelayedShutdownCountsDownAndCanBeCancelled) {
  ann.events.clear();
  server().schedule_shutdown("", false, 1);
  server().schedule_shutdown("", false, -1);
  // Runs past the cancelled second, so a countdown that was still going would have stopped the
  // server here.
  world.run_for(2s);
  server().schedule_shutdown("Back soon.", false, 2);
  // Two seconds are 40 steps of 0.05 s, so the server may stop on the 40th and not on the 39th.
  world.step(39);
  EXPECT_FALSE(server().should_stop());
  world.step();
  EXPECT_TRUE(server().should_stop());

  EXPECT_THAT(ann.chat(),
              ElementsAre("*** Server shutting down in 1 second.", "*** Server shutdown cancelled.",
                          "*** Server shutting down in 2 seconds.", "*** Server shutting down in 1 second."));
  server().shut_down();
  EXPECT_THAT(ann.events, testing::Contains(
                              testing::VariantWith<Disconnected>(testing::Field(&Disconnected::reason, "Back soon."))));
}

TEST_F(ServerTest, ARestartDoesNotRepeatTheDrawsAndTheWorldKeepsItsSeed) {
  // Restarts before the first draw too, so both draws are the first of a run that reopened a
  // stored world.
  world.restart();
  const std::uint64_t draw = world.game().random.next_bits();
  world.restart();
  EXPECT_NE(world.game().random.next_bits(), draw);

  world.restart([](WorldOptions& options) { options.seed = 99; });
  // The seed option does not affect a world that already exists: 99 is passed and 1 stays.
  EXPECT_EQ(server().world_seed(), 1U);
}

TEST_F(ServerTest, AModStoreOpensOnlyWhileItsModLoads) {
  // The mods have finished loading by the time the fixture is built, so no mod is there to own the
  // store.
  EXPECT_THROW(world.game().mod_stores.open_mod_store(), ModError);
}

}  // namespace
}  // namespace terravox

/*
 * Runs the effects framework against a simulated clock with small effects whose callbacks note
 * "+id" and "-id" in a shared trace. Tests apply an effect, let the world run for a little more
 * than a whole number of seconds, and then look at the trace, the HUD lines and the active
 * effects. The later tests concern the world file: restart() shuts down in order and saves what is
 * left, while crash_and_restart() falls back on what was written before. Effects of a returning
 * player are restored about two seconds after the join.
 */
#include "mods/player/playereffects/playereffects.hpp"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "support/files.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class PlayerEffectsTest : public testing::Test {
 protected:
  /// "a" to "d" are one-shot effects and "pulse" repeats. Each is a group of its own, and leaves a trace.
  void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    auto& framework = mods.load<PlayerEffects>("playereffects");
    for (const char* id : {"a", "b", "c", "d"}) framework.register_effect_type(id, traced(id));
    PlayerEffectType pulse = traced("pulse");
    // With an interval the duration counts repetitions, not seconds: apply("pulse", 3) lasts three
    // times 4 s.
    pulse.repeat_interval = 4;
    framework.register_effect_type("pulse", pulse);
  }

  // Builds a type whose group is its own id, so applying it again ends its earlier instance but
  // leaves the other effects alone. The id is also handed back as metadata, which shows that a
  // start result reaches the active effect.
  PlayerEffectType traced(const std::string& id) {
    const auto apply = [this, id](PlayerHandle) {
      trace.push_back("+" + id);
      return EffectStart{.metadata = id};
    };
    const auto cancel = [this, id](const ActivePlayerEffect&, PlayerHandle) { trace.push_back("-" + id); };
    return {.description = id, .icon = id + ".png", .groups = {id}, .apply = apply, .cancel = cancel};
  }

  PlayerEffects& effects() { return world.mod<PlayerEffects>(); }
  std::optional<PlayerEffectId> apply(std::string_view id, double duration = 60) {
    return effects().apply_effect_type(id, duration, ann.handle());
  }
  // One slot is 30 units of vertical offset. The HUD entry has to exist, as the result is
  // dereferenced.
  double slot_of(const std::string& id) { return ann.hud("effect_" + id)->hud_offset.y / 30; }
  std::string line_of(const std::string& id) { return ann.hud("effect_" + id)->hud_text; }

  // Declared before the world so that it outlives it: the callbacks registered there write into
  // this vector.
  std::vector<std::string> trace;
  TestWorld world{{.mods = [this](ModLoader& mods) { load_mods(mods); }, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(PlayerEffectsTest, CountsDownAndEndsByItself) {
  const PlayerEffectId id = *apply("a", 10);
  EXPECT_EQ(line_of("a"), "");
  EXPECT_EQ(effects().get_player_effects("ann").at(0).metadata, Value("a"));

  world.run_for(3.5s);
  // Whole seconds are counted, so after 3.5 s three of the ten are gone. The next run brings the
  // total to 10.1 s, just past the end.
  EXPECT_EQ(line_of("a"), "a (7 s)");
  EXPECT_EQ(effects().get_remaining_effect_time(id), 7);

  world.run_for(6.6s);
  EXPECT_THAT(trace, ElementsAre("+a", "-a"));
  EXPECT_FALSE(ann.hud("effect_a") || ann.hud("effect_icon_a") || effects().get_remaining_effect_time(id));
}

TEST_F(PlayerEffectsTest, RepeatsAfterEachIntervalAndEndsWithTheLastRepetition) {
  apply("pulse", 3);
  world.run_for(5.5s);
  // At 5.5 s the repetition at 4 s is done, which leaves two, and the next is due in 3 s. The
  // others follow at 8 and 12 s, and the effect is cancelled with the last.
  EXPECT_EQ(line_of("pulse"), "pulse (2 / 3 s)");

  world.run_for(7s);
  EXPECT_THAT(trace, ElementsAre("+pulse", "+pulse", "+pulse", "-pulse"));
}

TEST_F(PlayerEffectsTest, SlotsGrowUpwardsOnceAndGapsStayEmpty) {
  for (const char* id : {"a", "b", "c"}) apply(id);
  EXPECT_THAT((std::array{slot_of("a"), slot_of("b"), slot_of("c")}), ElementsAre(0, -1, 1));

  effects().cancel_effect_type("a", false, "ann");
  apply("d");
  // Slot 0 is free again, but "d" goes above "c" at 1. Once "b" has left -1 as well, "a" lands
  // just below the two that remain, at 0.
  EXPECT_EQ(slot_of("d"), 2);

  effects().cancel_effect_group("b", "ann");
  apply("a");
  EXPECT_EQ(slot_of("a"), 0);
}

TEST_F(PlayerEffectsTest, AnEffectBeyondTheLastSlotIsStillUndone) {
  for (const char* id : {"a", "b"}) apply(id);
  // Each new "c" or "d" ends its predecessor and takes a slot above the highest one, so ten
  // applications use up the range. The next "c" runs without a HUD entry and must still be
  // cancelled.
  for (int round = 0; round < 5; ++round) {
    for (const char* id : {"c", "d"}) apply(id);
  }
  apply("c", 1);
  ASSERT_FALSE(ann.hud("effect_c"));

  trace.clear();
  world.run_for(1.1s);
  EXPECT_THAT(trace, ElementsAre("-c"));
}

TEST_F(PlayerEffectsTest, RefusalsAreLoggedAndARefusedEffectHasAlreadyEndedItsGroup) {
  // EffectStart{true} reports a refusal. The type shares the group of "a", which is cleared before
  // apply is called, so neither effect is left.
  effects().register_effect_type("picky", {.groups = {"a"}, .apply = [](PlayerHandle) { return EffectStart{true}; }});
  apply("a");
  EXPECT_FALSE(apply("picky"));
  EXPECT_THAT(effects().get_player_effects("ann"), IsEmpty());
  EXPECT_TRUE(world.logged("Attempt to apply effect type picky to player ann failed!"));

  const ObjectHandle item = world.game().objects.drop_item_at({5, 0, 5}, world.pile("fixture:dirt"));
  EXPECT_FALSE(effects().apply_effect_type("a", 1, item));
  EXPECT_TRUE(world.logged("Attempted to apply effect type a to a non-player!"));
}

TEST_F(PlayerEffectsTest, ARepetitionMayKillItsPlayer) {
  const auto kill = [](PlayerHandle player) {
    // The player dies inside the first repetition, so the effect has to vanish while it is being
    // processed, with four of its five repetitions unused.
    player.obj_set_health(0);
    return EffectStart{};
  };
  effects().register_effect_type("poison", {.apply = kill, .hidden = true, .repeat_interval = 1});
  apply("poison", 5);
  EXPECT_FALSE(ann.hud("effect_poison"));

  world.run_for(1.1s);
  EXPECT_FALSE(effects().has_effect_type("ann", "poison"));
}

TEST_F(PlayerEffectsTest, WhatIsLeftSurvivesAShutdownAndLoginsTooShortToRestoreIt) {
  apply("a", 60);
  apply("pulse", 20);
  world.run_for(9.5s);
  trace.clear();

  // Neither the second shutdown nor the early leave gives the effects time to come back, so both
  // must keep the stored ones. The empty trace also shows that a shutdown calls no cancel.
  world.restart();
  world.join("ann");
  world.restart();
  world.join("ann");
  world.run_for(1s);
  ann.leave();
  world.join("ann");
  world.run_for(1.5s);
  EXPECT_THAT(trace, IsEmpty());

  world.run_for(0.6s);
  const auto restored = effects().get_player_effects("ann");
  ASSERT_EQ(restored.size(), 2U);
  EXPECT_EQ(restored[0].effect_id, 1);
  // After 9.5 s, 60 - 9 leaves 51. The pulse ran at 4 and 8 s, so 18 of 20 remain, with 3 s to the
  // next. Restoring calls apply for "a" but not for the repeating effect.
  EXPECT_EQ(restored[0].time_left, 51);
  EXPECT_EQ(restored[1].time_left, 18);
  EXPECT_EQ(restored[1].repeat_interval_time_left, 3);
  EXPECT_THAT(trace, ElementsAre("+a"));
}

TEST_F(PlayerEffectsTest, ACrashKeepsTheEffectsOfTheLastCheckpointAndBringsNoEndedOneBack) {
  const auto rejoin_after_crash = [this] {
    world.crash_and_restart();
    world.join("ann");
    world.run_for(2.1s);
    return effects().get_player_effects("ann");
  };
  apply("a", 1);
  world.restart();
  world.join("ann");
  apply("b", 20);
  world.run_for(11s);

  const auto restored = rejoin_after_crash();
  ASSERT_EQ(restored.size(), 1U);
  EXPECT_EQ(restored[0].effect_type_id, "b");
  // Eleven seconds passed, but the file dates from the tenth, so 20 - 10 are left. "a" was
  // restored and ran out in between, and must not return.
  EXPECT_EQ(restored[0].time_left, 10);

  world.run_for(14s);
  EXPECT_THAT(rejoin_after_crash(), IsEmpty());
}

TEST_F(PlayerEffectsTest, LeavesOutEffectsThatCannotBeRead) {
  // Three of the four entries are unusable: a bare number, an unknown type and a time that is
  // text. A crash follows because an orderly shutdown would write the file anew.
  ASSERT_FALSE(world.game().world_files.write_world_file(
      "playereffects",
      R"(return {inactive_effects={ann={7,{effect_type_id="gone",time_left=9},{effect_type_id="b",time_left="x"},)"
      R"({effect_type_id="a",time_left=9}}}})"));
  world.crash_and_restart();
  world.join("ann");
  world.run_for(2.1s);
  EXPECT_EQ(effects().get_player_effects("ann").size(), 1U);
}

TEST_F(PlayerEffectsTest, AFileThatCannotBeReadStopsTheStartAndStaysAsItIs) {
  const std::filesystem::path file = world.folder() / "playereffects";
  for (const std::string_view text : {"", "return {inactive_effects={ann={{", "return {inactive_effects=7}"}) {
    // The write reports an error as true, so false means that the damaged text is in place. The
    // start must then throw and leave those bytes untouched.
    ASSERT_FALSE(write_file_atomically(file, text));
    EXPECT_THAT([&] { world.crash_and_restart(); },
                ThrowsMessage<StorageError>(fmt::format("The world file {} is damaged", file.string())))
        << text;
    EXPECT_EQ(read_file(file).bytes, text);
  }

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_THAT([&] { world.crash_and_restart(); }, ThrowsMessage<StorageError>(HasSubstr("cannot be read")));
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(PlayerEffectsTest, AFileThatCannotBeWrittenAtShutdownIsReportedOnceAndFailsTheRun) {
  apply("a");
  // A directory with the name of the temporary file makes the atomic write fail.
  std::filesystem::create_directory(world.folder() / "playereffects.tmp");
  world.game().server.shut_down();
  EXPECT_TRUE(world.game().server.has_failed());
  EXPECT_EQ(std::ranges::count_if(world.log(),
                                  [](const TestWorld::LogLine& line) {
                                    return line.text.starts_with("[playereffects] Failed to write");
                                  }),
            1);
}

TEST_F(PlayerEffectsTest, AFailedSaveIsLoggedAndKeepsTheLastAutosave) {
  effects().use_autosave = true;
  apply("a");
  world.run_for(10.1s);
  EXPECT_TRUE(world.logged("[playereffects] Autosaving mod data"));

  apply("b");
  world.game().world_files.refuse_writes();
  effects().save_to_file();
  EXPECT_TRUE(world.logged("[playereffects] Failed to write playereffects data into "));
  // The file still holds "a" alone, because the refused save did not replace it.
  EXPECT_EQ(read_saved_effects(world.game()).at("ann").size(), 1U);
}

}  // namespace
}  // namespace terravox

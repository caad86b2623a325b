/*
 * Joins test players to a multiplayer world and checks which clients receive chat, channel
 * messages, sounds, particle emitters and HUD changes. The tests act on the server through game()
 * or on a player's client, and what arrives gathers in that player's events, which count_of
 * tallies by type. Ann comes from PlayerFixture and bob joins after her. Distances are set up by
 * moving bob, since Ann starts at the origin.
 */
#include "builtin/client/client_environment.hpp"
#include "tests/platform/players/player_fixture.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// Counts over all events gathered so far, so a test that cares about one stretch clears
// player.events first.
template <typename Event>
auto count_of(const TestPlayer& player) {
  return std::ranges::count_if(player.events, [](const auto& event) { return std::holds_alternative<Event>(event); });
}

class MessagesTest : public PlayerFixture {
 protected:
  // Initialised after the base class, so the world is running and Ann is already online when bob
  // joins.
  TestPlayer& bob = world.join("bob");
};

class EffectIdTest : public PlayerFixture {
 protected:
  EffectIdTest() : PlayerFixture({.on_disk = true}) {}
};

TEST_F(MessagesTest, TalkReachesEveryoneCleanedAndCommandsNobody) {
  // The stray \xC2 and \x9B have a control byte between them. Dropping just that byte would join
  // them into U+009B, itself a control character, so all three must go.
  ann.say("h\x1b{red}i\n\xC2\x01\x9B\x7F é");
  ann.say("/nonsense hunter2");
  EXPECT_EQ(verdict(ann.client().type_chat_line(std::string(2000, 'a'))), "the line is too long");
  // Takes the shout privilege away, so this has to follow the lines that Ann is meant to get
  // through.
  game().accounts.store_player_privileges("ann", {});
  EXPECT_EQ(verdict(ann.client().type_chat_line("hello")), "no shout privilege");

  EXPECT_THAT(bob.chat(), ElementsAre("<ann> h{red}i é"));
  // An unknown command may hold a mistyped password, so its text must not reach the log.
  EXPECT_FALSE(world.logged("hunter2"));
}

TEST_F(MessagesTest, ChannelsCarryValuesBothWaysAfterTheJoinHandlers) {
  std::vector<std::string> trace;
  // These handlers are added after Ann and bob have joined, so the trace holds the entries of eve
  // alone.
  game().handlers.add_client_start_handler([&](ClientEnvironment& environment) {
    // Sent while the client is still starting, yet the server's handler for it must run after the
    // join handlers, hence "join" before "ready".
    environment.client().send_server_message("ready", true);
    environment.add_server_message_handler(
        [&](std::string_view, const Value& value) { trace.emplace_back(*value.text()); });
  });
  game().handlers.add_player_join_handler([&](PlayerHandle) { trace.push_back("join"); });
  game().handlers.add_client_message_handler([&](PlayerHandle player, std::string_view channel, const Value&) {
    trace.emplace_back(channel);
    game().players.send_client_message(player, "news", "one");
    game().players.send_client_message(player, "news", "two");
  });

  world.join("eve");
  EXPECT_THAT(trace, ElementsAre("join", "ready"));
  // The replies are not there when join() returns; they arrive within the next two steps, in the
  // order they were sent.
  world.step(2);
  EXPECT_THAT(trace, ElementsAre("join", "ready", "one", "two"));
}

TEST_F(MessagesTest, EffectsReachThoseWhoAreNearOrNamed) {
  Effects& effects = game().effects;
  bob.go({100, 0, 0});
  effects.play_sound({"everywhere"}, {});
  // 20 from Ann but 80 from bob, so it reaches Ann alone. Bob's three sounds are "everywhere",
  // "on_bob" and "private".
  effects.play_sound({"near"}, {.at_position = Vec3{20, 0, 0}});
  effects.play_sound({"on_bob"}, {.attached_object = bob.handle()});
  effects.play_sound({"private"}, {.only_player = "bob"});
  // With nothing set, the emitter counts as being at the origin, out of reach of bob at 100.
  effects.start_particle_emitter({});

  EXPECT_TRUE(ann.heard("everywhere") && ann.heard("near"));
  EXPECT_EQ(count_of<SoundPlayed>(ann), 2);
  EXPECT_EQ(count_of<SoundPlayed>(bob), 3);
  EXPECT_EQ(count_of<EmitterStarted>(ann), 1);
  EXPECT_EQ(count_of<EmitterStarted>(bob), 0);
}

TEST_F(MessagesTest, TheStopOfALoopedSoundReachesThoseItWasSentTo) {
  Effects& effects = game().effects;
  bob.go({100, 0, 0});
  const EffectId hum = effects.play_sound({"hum"}, {.at_position = Vec3{}, .loop_sound = true});
  const EffectId click = effects.play_sound({"click"}, {.at_position = Vec3{}});
  ASSERT_TRUE(ann.heard("hum") && !bob.heard("hum"));

  // Goes to Ann alone, because bob was too far away to be sent the looped sound in the first
  // place.
  effects.stop_sound(hum);
  EXPECT_EQ(count_of<EffectStopped>(ann), 1);
  EXPECT_EQ(count_of<EffectStopped>(bob), 0);
  // A sound that ends by itself is not followed, so its stop goes to everyone, as does one of an unknown id.
  effects.stop_sound(click);
  EXPECT_EQ(count_of<EffectStopped>(ann), 2);
  EXPECT_EQ(count_of<EffectStopped>(bob), 1);
}

TEST_F(MessagesTest, InACrowdASoundReachesOnlyThoseWithinItsDistance) {
  // Enough players side by side that the cells around the sound are searched rather than every player tested.
  constexpr int crowd_size = 80;
  // The pointers are used after further joins, which relies on join() returning references that
  // stay valid as players are added.
  std::vector<TestPlayer*> crowd;
  for (int index = 0; index < crowd_size; ++index) {
    crowd.push_back(&world.join(fmt::format("walker{}", index)));
    crowd.back()->go({index, 0, 0});
  }
  const Vec3 middle = crowd[10]->handle().obj_position();
  game().effects.play_sound({"click"}, {.at_position = middle, .hear_distance = 1});

  std::vector<int> hearers;
  for (int index = 0; index < crowd_size; ++index) {
    if (crowd[index]->heard("click")) hearers.push_back(index);
  }
  // Walker 10 stands at the sound, and 9 and 11 are exactly 1 away, so the limit itself is within
  // hearing.
  EXPECT_THAT(hearers, ElementsAre(9, 10, 11));
  EXPECT_FALSE(ann.heard("click") || bob.heard("click"));
}

TEST_F(MessagesTest, ASoundReachesThoseWhoCameNearSinceTheLastOne) {
  // Enough players far off that the cells around the sound are searched rather than every player tested.
  for (int index = 0; index < 10; ++index) world.join(fmt::format("far{}", index)).go({1000, 0, 100 * index});
  const Vec3 source{200, 0, 0};
  const auto play = [&](const std::string& name) {
    game().effects.play_sound({name}, {.at_position = source, .hear_distance = 10});
  };

  bob.go({205, 0, 0});
  play("walked");
  // Ann now moves with bob without being moved herself, so the search by cells must also follow
  // attached players: at 195 both are 5 from the source.
  ann.handle().obj_attach_to(bob.handle());
  bob.go({-300, 0, 0});
  play("carried_off");
  bob.go({195, 0, 0});
  play("carried_back");

  EXPECT_FALSE(ann.heard("walked") || ann.heard("carried_off") || bob.heard("carried_off"));
  EXPECT_TRUE(bob.heard("walked") && bob.heard("carried_back") && ann.heard("carried_back"));
}

TEST_F(MessagesTest, AClientSeesTheLoadedWorldAndDrawsItsOwnParticles) {
  const NodePos ground{0, -1, 0};
  EXPECT_EQ(ann.client().read_node_if_loaded(ground)->name(), game().map.read_node(ground).name());
  EXPECT_EQ(ann.client().node_light_level({0, 5, 0}, 0.5), 15);
  EXPECT_EQ(ann.client().read_node_if_loaded({0, 5000, 0}), std::nullopt);

  // Drops what bob received earlier, so the count below concerns just the emitters that Ann's
  // client starts for itself.
  bob.events.clear();
  ann.client().start_particle_emitter({.particle_texture = "spark.png"});
  ann.client().start_particle_emitter({.particle_texture = "spark.png"});
  EXPECT_EQ(count_of<EmitterStarted>(bob), 0);
  const auto& latest = std::get<EmitterStarted>(ann.events.back());
  // A client numbers its own emitters downwards from -1, so the second one is -2.
  EXPECT_EQ(latest.id, -2);
  EXPECT_EQ(latest.emitter.particle_texture, "spark.png");

  ann.leave();
  EXPECT_EQ(ann.client().read_node_if_loaded(ground), std::nullopt);
}

TEST_F(EffectIdTest, AnIdOfAnEarlierRunStopsNothing) {
  const EffectId old_id = game().effects.play_sound({"hum"}, {.loop_sound = true});
  world.restart();
  // The fixture's ann reference is used again below, so joining under the same name has to bring
  // back the same TestPlayer.
  world.join("ann");
  const EffectId new_id = game().effects.play_sound({"hum"}, {.loop_sound = true});

  // If ids began anew in each run, old_id could equal new_id and this would silence the new hum.
  game().effects.stop_sound(old_id);
  EXPECT_EQ(count_of<EffectStopped>(ann), 0);
  game().effects.stop_sound(new_id);
  EXPECT_EQ(count_of<EffectStopped>(ann), 1);
}

TEST_F(MessagesTest, OnlyARealChangeOfTheHudIsSent) {
  ann.events.clear();
  const HudId id = ann.handle().player_hud_show({.label = "clock", .hud_text = "12"});
  for (int round = 0; round < 2; ++round) {
    ann.handle().player_hud_update(id, [](HudElement& element) { element.hud_text = "13"; });
  }
  EXPECT_EQ(ann.hud("clock")->hud_text, "13");

  ann.handle().player_hud_remove(id);
  ann.handle().player_hud_remove(id);
  // Three changes: the element shown, "12" turned into "13", and the removal. The second update
  // and the second removal alter nothing and send nothing.
  EXPECT_EQ(count_of<HudChanged>(ann), 3);
}

}  // namespace
}  // namespace terravox

/*
 * Checks the toggle that turns a tap's water and sound on and off. The ids of the running emitter
 * and sound are kept in the node's metadata under active and sound, with 0 for none; a call that
 * finds a recorded id stops it, and one that finds none starts a stream. The tests compare these
 * records with the events that the clients received. The world is kept on disk because the records
 * outlast a restart.
 */
#include "mods/building/casaline_common/running_water.hpp"

#include <limits>

#include "tests/mods/building/casaline_common/decor_test.hpp"

namespace terravox {
namespace {

constexpr char tap[] = "casaline:tap";
const ParticleDef stream{
    .outlet = {0, -0.19, 0.13}, .velocity_x = {-0.05, 0.05}, .velocity_y = -0.3, .velocity_z = {-0.1, 0}};

class RunningWaterTest : public DecorTest {
 protected:
  RunningWaterTest()
      : DecorTest([](const CasalineCommon& casaline) { casaline.register_node("tap", {}); },
                  {.multiplayer = true, .on_disk = true}) {}

  // The node is read at each call, as its facing decides the direction of the stream.
  void toggle() { start_particle_spawner(world.game(), at, world.map().read_node(at), stream, "tap_water"); }
  EffectId recorded(std::string_view key) { return world.map().node_metadata_at(at).meta_read_int64(key); }

  // Gives the events of one type in the order they arrived. They pile up over a test, so clear
  // them first to see the effect of a single call.
  template <typename Event>
  std::vector<Event> seen(TestPlayer& player) {
    std::vector<Event> found;
    for (const ClientEvent& event : player.events) {
      if (const auto* wanted = std::get_if<Event>(&event)) found.push_back(*wanted);
    }
    return found;
  }

  const NodePos at{1, 0, 1};
};

TEST_F(RunningWaterTest, StopsWhatItStartedAlsoWithTheIdsOfALaterRun) {
  world.put(at, tap);
  // On and off again, so that nothing is recorded when the world restarts and the next toggle
  // starts a stream.
  toggle();
  toggle();
  world.restart();
  TestPlayer& bob = world.join("bob");

  toggle();
  const auto started = seen<EmitterStarted>(bob);
  const auto sounds = seen<SoundPlayed>(bob);
  ASSERT_EQ(started.size(), 1);
  ASSERT_EQ(sounds.size(), 1);
  // Ids of a later run exceed the range of int, so they must be stored and read back as 64-bit
  // numbers.
  EXPECT_GT(started[0].id, std::numeric_limits<int>::max());
  EXPECT_EQ(recorded("active"), started[0].id);
  EXPECT_EQ(recorded("sound"), sounds[0].id);
  EXPECT_EQ(sounds[0].sound.sound_file, "tap_water");
  EXPECT_TRUE(sounds[0].parameters.loop_sound);

  bob.events.clear();
  toggle();
  world.step();
  const auto stopped = seen<EffectStopped>(bob);
  ASSERT_EQ(stopped.size(), 2);
  EXPECT_EQ(stopped[0].id, started[0].id);
  EXPECT_EQ(stopped[1].id, sounds[0].id);
  EXPECT_EQ(world.meta(at, "active"), "0");
  EXPECT_EQ(world.meta(at, "sound"), "0");
}

TEST_F(RunningWaterTest, WaterRecordedBeforeARestartIsOnlyStoppedByTheNextToggle) {
  world.put(at, tap);
  toggle();
  const EffectId before = recorded("active");
  world.restart();
  TestPlayer& bob = world.join("bob");
  EXPECT_EQ(recorded("active"), before);

  // The recorded id belongs to the run before, yet it still counts as running water. This toggle
  // just clears it, and the one after it starts a new stream.
  toggle();
  EXPECT_THAT(seen<EmitterStarted>(bob), IsEmpty());
  EXPECT_EQ(recorded("active"), 0);
  toggle();
  EXPECT_EQ(seen<EmitterStarted>(bob).size(), 1);

  stop_particle_spawner(world.game(), at);
  EXPECT_EQ(recorded("active"), 0);
  EXPECT_EQ(world.meta(at, "sound"), "0");
}

TEST_F(RunningWaterTest, TheStreamTurnsWithTheNode) {
  const struct {
    int facing;
    Vec3 start, slowest, fastest;
  } cases[] = {
      {0, {0, -0.19, 0.13}, {-0.05, -0.3, -0.1}, {0.05, -0.3, 0}},
      {1, {0.13, -0.19, 0}, {-0.1, -0.3, -0.05}, {0, -0.3, 0.05}},
      {2, {0, -0.19, -0.13}, {-0.05, -0.3, 0}, {0.05, -0.3, 0.1}},
      {3, {-0.13, -0.19, 0}, {0, -0.3, -0.05}, {0.1, -0.3, 0.05}},
  };
  // One step of facing takes (x, z) to (z, -x), so the outlet (0, 0.13) becomes (0.13, 0). Turned
  // halfway, the z speeds from -0.1 to 0 become 0 to 0.1, so the lower and upper bounds have to
  // change places.
  for (const auto& [facing, start, slowest, fastest] : cases) {
    world.put(at, tap, facing);
    ann.events.clear();
    toggle();
    const auto started = seen<EmitterStarted>(ann);
    ASSERT_EQ(started.size(), 1) << facing;
    const ParticleEmitter& emitter = started[0].emitter;
    EXPECT_LT(vector::distance(emitter.pos_min, at.center() + start), 1e-9) << facing;
    EXPECT_LT(vector::distance(emitter.pos_max, at.center() + start), 1e-9) << facing;
    EXPECT_LT(vector::distance(emitter.vel_min, slowest), 1e-9) << facing;
    EXPECT_LT(vector::distance(emitter.vel_max, fastest), 1e-9) << facing;
    // Stops this stream, so that the next row does not begin with water still running.
    toggle();
  }

  // A facing above 3 starts nothing and leaves no id behind.
  world.put(at, tap, 4);
  toggle();
  EXPECT_EQ(recorded("active"), 0);
}

}  // namespace
}  // namespace terravox

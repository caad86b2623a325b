/*
 * Checks which sound a noteblock plays for its `param2` and the node below it, and what makes it
 * play: a direct call, a click or incoming power. Sounds are read from the events of the player
 * `ann`. Since `heard` empties that list, a test calls it once before the action to discard
 * earlier sounds and again afterwards to get only the new ones.
 */
#include <gmock/gmock.h>

#include "mods/mechanisms/voltics_noteblock/voltics_noteblock.hpp"
#include "platform/players/client_event.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr char noteblock[] = "voltics_noteblock:noteblock";
constexpr NodePos block{0, 0, 2};

/// The block stands on dirt, which chooses no instrument.
class NoteblockTest : public DeviceTest {
 protected:
  NoteblockTest() { world.put(block.below(), "default:dirt"); }

  /// The sounds heard since the last call.
  std::vector<std::string> heard() {
    std::vector<std::string> sounds;
    for (const ClientEvent& event : ann.events) {
      if (const auto* played = std::get_if<SoundPlayed>(&event)) sounds.push_back(played->sound.sound_file);
    }
    // Clears events of every kind, not only sounds, so a test that needs another event has to read
    // it first.
    ann.events.clear();
    return sounds;
  }
};

TEST_F(NoteblockTest, TheNodeBelowChoosesTheInstrumentOrTheOctave) {
  struct Case {
    const char* below;
    int pitch;
    std::vector<std::string> sounds;
  };
  // Glass and coal replace the note by a sound of their own, while steel keeps the note and raises
  // the octave. Pitches run from 0 to 11, so 12 has no sound and leaves the log line checked
  // below.
  const Case cases[] = {
      {"default:glass", 7, {"voltics_noteblock_hihat"}},
      {"default:coalblock", 0, {"tnt_explode"}},
      {"default:steelblock", 0, {"voltics_noteblock_csharp2"}},
      {"default:dirt", 11, {"voltics_noteblock_c"}},
      {"default:dirt", 12, {}},
  };
  for (const Case& test : cases) {
    world.put(block.below(), test.below);
    world.put(block, noteblock, test.pitch);
    heard();
    noteblock_play(game, block, test.pitch);
    EXPECT_EQ(heard(), test.sounds) << test.below << " " << test.pitch;
  }
  EXPECT_TRUE(world.logged("[voltics_noteblock] No soundname found, test param2"));
}

TEST_F(NoteblockTest, EachClickPlaysTheNextSemitoneAndTwelveComeBackToTheStart) {
  place(noteblock, block, {0, -1, 0});
  heard();
  ann.right_click(block);
  ann.right_click(block);
  EXPECT_THAT(heard(), testing::ElementsAre("voltics_noteblock_d", "voltics_noteblock_dsharp"));
  // Two clicks are already done; ten more make twelve, and the pitch goes from 11 back to 0.
  for (int click = 2; click < 12; ++click) ann.right_click(block);
  EXPECT_EQ(world.map().read_node(block).param2, 0);
}

TEST_F(NoteblockTest, PowerPlaysTheNoteEachTimeItComes) {
  place(noteblock, block, {0, -1, 0});
  world.put(block + NodePos{1, 0, 0}, "parts:source_off");
  Voltic& circuit = world.mod<Voltic>();
  heard();
  for (int time = 0; time < 2; ++time) {
    world.put(block + NodePos{1, 0, 0}, "parts:source_on");
    circuit.propagation.receptor_on(block + NodePos{1, 0, 0});
    // Each change has to settle before the next, so that the block sees two separate pulses. Only
    // the rising side plays: two pulses give two notes.
    settle();
    world.put(block + NodePos{1, 0, 0}, "parts:source_off");
    circuit.propagation.receptor_off(block + NodePos{1, 0, 0});
    settle();
  }
  EXPECT_THAT(heard(), testing::ElementsAre("voltics_noteblock_csharp", "voltics_noteblock_csharp"));
  EXPECT_EQ(world.name_at(block), noteblock);
}

TEST_F(NoteblockTest, ADoorbellRingsOnceAboutASecondAfterAStepOnItsPlate) {
  constexpr char wire[] = "voltics:wire_00000000_off";
  constexpr NodePos plate{-2, 0, 2};
  constexpr NodePos delayer{0, 0, 2};
  constexpr NodePos bell{2, 0, 2};
  world.put(bell.below(), "default:steelblock");
  ann.go({0, 0, 0});
  place("voltics_pressureplates:pressure_plate_stone_off", plate, {0, -1, 0});
  place(wire, plate + NodePos{1, 0, 0}, {0, -1, 0});
  place("voltics_delayer:delayer_off_1", delayer, {0, -1, 0});
  place(wire, delayer + NodePos{1, 0, 0}, {0, -1, 0});
  place(noteblock, bell, {0, -1, 0});
  // Three clicks take the delayer from setting 1 to setting 4. The two on the bell raise its pitch
  // to 2, which over steel is the higher D sharp.
  for (int click = 0; click < 3; ++click) ann.right_click(delayer);
  ann.right_click(bell);
  ann.right_click(bell);
  EXPECT_EQ(world.name_at(delayer), "voltics_delayer:delayer_off_4");
  heard();

  ann.go(plate);
  world.run_for(1s);
  EXPECT_THAT(heard(), testing::IsEmpty());
  world.run_for(1s);
  EXPECT_THAT(heard(), testing::ElementsAre("voltics_noteblock_dsharp2"));
  // She still stands on the plate, and lasting power must not ring the bell again.
  world.run_for(2s);
  EXPECT_THAT(heard(), testing::IsEmpty());
}

}  // namespace
}  // namespace terravox

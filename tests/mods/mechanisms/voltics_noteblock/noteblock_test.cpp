#include <gmock/gmock.h>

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
    settle();
    world.put(block + NodePos{1, 0, 0}, "parts:source_off");
    circuit.propagation.receptor_off(block + NodePos{1, 0, 0});
    settle();
  }
  EXPECT_THAT(heard(), testing::ElementsAre("voltics_noteblock_csharp", "voltics_noteblock_csharp"));
  EXPECT_EQ(world.name_at(block), noteblock);
}

}  // namespace
}  // namespace terravox

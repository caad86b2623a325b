/*
 * Defines the note block with its recipe and chooses the sound it makes. The pitch lives in the
 * node's param2: a right click goes through raise_pitch, which steps it, and power goes through
 * play_by_power, which takes it as it stands. Both end in noteblock_play, which reads the node
 * below at that moment, has sound_for choose a sound and plays it at the block.
 */
#include "mods/mechanisms/voltics_noteblock/voltics_noteblock.hpp"

#include <algorithm>
#include <array>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

constexpr char noteblock_name[] = "voltics_noteblock:noteblock";

/// From C sharp up to C, by the second byte.
constexpr std::array<std::string_view, 12> pitch_sounds{
    "voltics_noteblock_csharp", "voltics_noteblock_d",      "voltics_noteblock_dsharp", "voltics_noteblock_e",
    "voltics_noteblock_f",      "voltics_noteblock_fsharp", "voltics_noteblock_g",      "voltics_noteblock_gsharp",
    "voltics_noteblock_a",      "voltics_noteblock_asharp", "voltics_noteblock_b",      "voltics_noteblock_c",
};

// A row replaces the note altogether: over its node the block makes this one sound, whatever the
// pitch.
struct Instrument {
  std::string_view node_below;
  std::string_view sound;
};

constexpr Instrument instruments[] = {
    {"default:glass", "voltics_noteblock_hihat"}, {"default:stone", "voltics_noteblock_kick"},
    {"default:lava_source", "fire_fire"},         {"default:chest", "voltics_noteblock_snare"},
    {"default:tree", "voltics_noteblock_crash"},  {"default:wood", "voltics_noteblock_litecrash"},
    {"default:coalblock", "tnt_explode"},
};

/// On a steel block the notes sound an octave apart.
constexpr std::string_view steel_below = "default:steelblock";
constexpr std::string_view steel_suffix = "2";

// The node below is looked up before the pitch is checked, so over an instrument's node even a
// pitch outside 0 to 11 sounds. Otherwise the pitch indexes the scale: 0 gives
// voltics_noteblock_csharp, and 11 over a steel block gives voltics_noteblock_c2.
std::optional<std::string> sound_for(const Node& below, int pitch) {
  const auto instrument =
      std::ranges::find_if(instruments, [&](const Instrument& row) { return below.is(row.node_below); });
  if (instrument != std::end(instruments)) return std::string(instrument->sound);
  if (pitch < 0 || pitch >= static_cast<int>(pitch_sounds.size())) return std::nullopt;

  std::string sound(pitch_sounds[pitch]);
  if (below.is(steel_below)) sound += steel_suffix;
  return sound;
}

// Steps the stored pitch and wraps it: 4 becomes 5, and 11 becomes 12 % 12 = 0, back at C sharp.
// The remainder also brings a larger param2 into the scale, as 200 gives 201 % 12 = 9.
PileResult raise_pitch(Game& game, NodePos pos, Node node) {
  const int pitch = (node.param2 + 1) % static_cast<int>(pitch_sounds.size());
  noteblock_play(game, pos, pitch);
  game.map.write_node(pos, node.with_param2(pitch));
  return std::nullopt;
}

// The rule that brought the power is ignored, so the note is the same from whichever side it
// comes.
void play_by_power(Game& game, NodePos pos, Node node, const CircuitRule&) {
  noteblock_play(game, pos, node.param2);
}

}  // namespace

void noteblock_play(Game& game, NodePos pos, int pitch) {
  const std::optional<std::string> sound = sound_for(game.map.read_node(pos.below()), pitch);
  // Empty only when the node below is no instrument's and the pitch lies outside the scale, as
  // with a param2 of 12.
  if (!sound) {
    game.log.error("[voltics_noteblock] No soundname found, test param2");
    return;
  }
  game.effects.play_sound({*sound}, {.at_position = pos.center()});
}

void define_noteblock(Game& game, Voltic& circuit) {
  game.items.define_node(
      noteblock_name,
      {
          .item = {.item_title = "Noteblock",
                   .max_pile_size = 1,
                   .group_ratings = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                   .extensions = Extensions::of(CircuitSpec{.effector = Effector{.action_on = play_by_power}})},
          .face_textures = {"voltics_noteblock.png"},
          .is_ground_material = false,
          .node_sound_set = node_sound_wood_defaults(),
          .handle_node_right_click = [](Game& game, NodePos pos, Node node, PlayerHandle, ItemPile&,
                                        const AimTarget&) { return raise_pitch(game, pos, node); },
          .handle_blast = circuit.services.blast_handler(),
      });
  constexpr char wire[] = "voltics:wire_00000000_off";
  game.crafts.define_recipe(ShapedRecipe{noteblock_name,
                                         {{"group:wood", "group:wood", "group:wood"},
                                          {"default:steel_ingot", wire, "default:steel_ingot"},
                                          {"group:wood", "group:wood", "group:wood"}}});
}

}  // namespace terravox

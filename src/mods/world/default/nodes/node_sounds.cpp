/*
 * Gives each material its set of step, digging, dug and placed sounds. The overloads that take a
 * set fill its gaps with the material's sounds, then mostly hand it to node_sound_defaults for the
 * gaps that remain. The overloads without arguments run the same filling once on an empty set,
 * keep the result in a function-local static and return copies of it. Since a filled entry is
 * never replaced, the order is caller first, then material, then general defaults.
 */
#include "mods/world/default/nodes/node_sounds.hpp"

#include <utility>

namespace terravox {
namespace {

// The first value to arrive stays. A material must therefore fill its own entries before it calls
// node_sound_defaults; the other way round, the general sounds would already hold the places.
void fill_if_unset(SharedValue<SoundSpec>& sound, const char* file, double gain) {
  if (!sound) sound = SoundSpec{file, gain};
}

}  // namespace

// The last link of the chain. It has no digging sound to offer, so a material that names none,
// such as stone or dirt, leaves that entry as the caller gave it.
NodeSoundSet node_sound_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "", 1);
  fill_if_unset(sounds.dug_sound, "default_dug_node", 0.25);
  fill_if_unset(sounds.placed_sound, "default_place_node_hard", 1);
  return sounds;
}

// Given an empty set, this yields the hard footstep at 0.3 for steps and at 1 for dug. Only the
// placed entry is still open for the defaults, which put "default_place_node_hard" there; their
// dug gain of 0.25 is not used.
NodeSoundSet node_sound_stone_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_hard_footstep", 0.3);
  fill_if_unset(sounds.dug_sound, "default_hard_footstep", 1);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_dirt_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_dirt_footstep", 0.4);
  fill_if_unset(sounds.dug_sound, "default_dirt_footstep", 1);
  fill_if_unset(sounds.placed_sound, "default_place_node", 1);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_sand_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_sand_footstep", 0.12);
  fill_if_unset(sounds.dug_sound, "default_sand_footstep", 0.24);
  fill_if_unset(sounds.placed_sound, "default_place_node", 1);
  return node_sound_defaults(std::move(sounds));
}

// All four entries are filled here, so the call to the defaults changes nothing unless one of
// these lines is removed.
NodeSoundSet node_sound_gravel_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_gravel_footstep", 0.1);
  fill_if_unset(sounds.digging_sound, "default_gravel_dig", 0.35);
  fill_if_unset(sounds.dug_sound, "default_gravel_dug", 1);
  fill_if_unset(sounds.placed_sound, "default_place_node", 1);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_wood_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_wood_footstep", 0.3);
  fill_if_unset(sounds.dug_sound, "default_wood_footstep", 1);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_leaves_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_grass_footstep", 0.45);
  fill_if_unset(sounds.dug_sound, "default_grass_footstep", 0.7);
  fill_if_unset(sounds.placed_sound, "default_place_node", 1);
  return node_sound_defaults(std::move(sounds));
}

// Breaking has its own sound, while digging repeats the footstep a little louder, 0.5 against 0.3.
// The placed sound comes from the defaults.
NodeSoundSet node_sound_glass_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_glass_footstep", 0.3);
  fill_if_unset(sounds.digging_sound, "default_glass_footstep", 0.5);
  fill_if_unset(sounds.dug_sound, "default_break_glass", 1);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_metal_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_metal_footstep", 0.4);
  fill_if_unset(sounds.digging_sound, "default_dig_metal", 0.5);
  fill_if_unset(sounds.dug_sound, "default_dug_metal", 0.5);
  fill_if_unset(sounds.placed_sound, "default_place_node_metal", 0.5);
  return node_sound_defaults(std::move(sounds));
}

// Only the step is particular to water; the dug and placed sounds are the general ones.
NodeSoundSet node_sound_water_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_water_footstep", 0.2);
  return node_sound_defaults(std::move(sounds));
}

NodeSoundSet node_sound_snow_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_snow_footstep", 0.2);
  fill_if_unset(sounds.digging_sound, "default_snow_footstep", 0.3);
  fill_if_unset(sounds.dug_sound, "default_snow_footstep", 0.3);
  fill_if_unset(sounds.placed_sound, "default_place_node", 1);
  return node_sound_defaults(std::move(sounds));
}

// Wool fills all four entries itself, so it returns without going through the defaults. Take one
// line away and that entry would stay unset.
NodeSoundSet node_sound_wool_defaults(NodeSoundSet sounds) {
  fill_if_unset(sounds.step_sound, "default_wool_footstep", 0.4);
  fill_if_unset(sounds.digging_sound, "default_wool_footstep", 0.6);
  fill_if_unset(sounds.dug_sound, "default_wool_footstep", 0.6);
  fill_if_unset(sounds.placed_sound, "default_wool_footstep", 1);
  return sounds;
}

// The static is built on the first call, and the language makes that happen once even with several
// threads. The empty NodeSoundSet in the call matters: it picks the overload that fills. Without
// an argument the function would call itself while its static is still being initialised. The
// overloads below follow the same pattern.
NodeSoundSet node_sound_defaults() {
  static const NodeSoundSet sounds = node_sound_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_stone_defaults() {
  static const NodeSoundSet sounds = node_sound_stone_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_dirt_defaults() {
  static const NodeSoundSet sounds = node_sound_dirt_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_sand_defaults() {
  static const NodeSoundSet sounds = node_sound_sand_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_gravel_defaults() {
  static const NodeSoundSet sounds = node_sound_gravel_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_wood_defaults() {
  static const NodeSoundSet sounds = node_sound_wood_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_leaves_defaults() {
  static const NodeSoundSet sounds = node_sound_leaves_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_glass_defaults() {
  static const NodeSoundSet sounds = node_sound_glass_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_metal_defaults() {
  static const NodeSoundSet sounds = node_sound_metal_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_water_defaults() {
  static const NodeSoundSet sounds = node_sound_water_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_snow_defaults() {
  static const NodeSoundSet sounds = node_sound_snow_defaults(NodeSoundSet{});
  return sounds;
}

NodeSoundSet node_sound_wool_defaults() {
  static const NodeSoundSet sounds = node_sound_wool_defaults(NodeSoundSet{});
  return sounds;
}

}  // namespace terravox

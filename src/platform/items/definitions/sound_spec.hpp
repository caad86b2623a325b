#pragma once

#include <string>

#include "support/shared_value.hpp"

namespace terravox {

/// A sound by name. The empty name is silence.
struct SoundSpec {
  std::string sound_file;
  double sound_gain = 1;

  friend bool operator==(const SoundSpec&, const SoundSpec&) = default;
};

/// An item's sounds. Copies share each sound, so that the many definitions that take one set hold one of each.
struct ItemSounds {
  SharedValue<SoundSpec> break_sound;
  SharedValue<SoundSpec> eat_sound;
};

/// A node's sounds, shared by copies in the same way.
struct NodeSoundSet {
  SharedValue<SoundSpec> step_sound;
  SharedValue<SoundSpec> digging_sound;
  SharedValue<SoundSpec> dug_sound;
  SharedValue<SoundSpec> placed_sound;
  SharedValue<SoundSpec> fall_sound;
};

}  // namespace terravox

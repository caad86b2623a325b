#pragma once

#include <optional>
#include <string>

namespace terravox {

/// A sound by name. The empty name is silence.
struct SoundSpec {
  std::string sound_file;
  double sound_gain = 1;

  friend bool operator==(const SoundSpec&, const SoundSpec&) = default;
};

struct ItemSounds {
  std::optional<SoundSpec> break_sound;
  std::optional<SoundSpec> eat_sound;
};

struct NodeSoundSet {
  std::optional<SoundSpec> step_sound;
  std::optional<SoundSpec> digging_sound;
  std::optional<SoundSpec> dug_sound;
  std::optional<SoundSpec> placed_sound;
  std::optional<SoundSpec> fall_sound;
};

}  // namespace terravox

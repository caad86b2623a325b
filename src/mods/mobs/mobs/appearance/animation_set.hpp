#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mods/mobs/mobs/types/mob_traits.hpp"

namespace terravox {

/// The animations that the framework itself plays.
enum class MobAnimation : std::uint8_t { stand, walk, run, fly, jump, punch, shoot, die };

/// The clips of a mob type, with the variants of the framework's own animations found once.
class MobAnimationSet {
 public:
  static constexpr int max_variants = 4;

  using Clip = NameMap<Animation>::value_type;

  /// What a name may play: the plain clip first, then its variants. Any of them may be null.
  struct Choice {
    std::string_view name;
    std::array<const Clip*, max_variants + 1> clips{};
    int highest_variant = 0;
  };

  explicit MobAnimationSet(const MobAnimationDef& definition);
  MobAnimationSet(const MobAnimationSet&) = delete;
  MobAnimationSet& operator=(const MobAnimationSet&) = delete;

  const Choice& choice(MobAnimation animation) const { return standard_[static_cast<std::size_t>(animation)]; }
  /// It refers to the name that was given.
  Choice choice(std::string_view name) const;
  /// Whether there is a clip of the plain name.
  bool has(MobAnimation animation) const { return choice(animation).clips.front() != nullptr; }

 private:
  static constexpr std::array<std::string_view, 8> standard_names{"stand", "walk",  "run",   "fly",
                                                                  "jump",  "punch", "shoot", "die"};

  Choice find_choice(std::string_view name) const;

  NameMap<Animation> clips_;
  std::array<Choice, standard_names.size()> standard_;
};

}  // namespace terravox

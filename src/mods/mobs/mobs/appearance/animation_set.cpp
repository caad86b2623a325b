/*
 * Turns animation names into clips and their numbered variants. The constructor fills the clip map
 * first, then resolves the standard names into choices that point into that map. Those pointers
 * are why the set can't be copied and why the map must stay unchanged afterwards.
 */
#include "mods/mobs/mobs/appearance/animation_set.hpp"

namespace terravox {

MobAnimationSet::MobAnimationSet(const MobAnimationDef& definition) {
  for (const auto& [name, clip] : definition.clips) {
    clips_[name] = {
        .frames = {clip.start, clip.end},
        .speed = clip.speed.value_or(definition.speed_normal),
        .loops = clip.loop,
    };
  }
  for (std::size_t index = 0; index < standard_.size(); ++index) standard_[index] = find_choice(standard_names[index]);
}

MobAnimationSet::Choice MobAnimationSet::choice(std::string_view name) const {
  for (const Choice& standard : standard_) {
    if (standard.name == name) return standard;
  }
  return find_choice(name);
}

MobAnimationSet::Choice MobAnimationSet::find_choice(std::string_view name) const {
  Choice found{name};
  static_assert(max_variants <= 9, "a variant is named by one digit");
  std::string variant_name = std::string(name) + '0';
  for (int variant = 0; variant <= max_variants; ++variant) {
    // For "punch" the names tried are "punch", then "punch1" to "punch4".
    variant_name.back() = static_cast<char>('0' + variant);
    const auto clip = variant == 0 ? clips_.find(name) : clips_.find(variant_name);
    // Gaps stay null: with only "punch" and "punch3", highest_variant is 3 and entries 1 and 2 are
    // empty.
    if (clip == clips_.end()) continue;

    found.clips[variant] = &*clip;
    found.highest_variant = variant;
  }
  return found;
}

}  // namespace terravox

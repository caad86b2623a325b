#include "mods/mobs/mobs/appearance/animation.hpp"

#include <algorithm>

#include "support/random.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// Each strike and each shot may show another variant.
bool is_repeated_action(std::string_view name) {
  return name == "punch" || name == "shoot";
}

/// A clip of the choice itself is named by it, so most mobs that go on as they were need no look at the name.
bool plays_already(const Mob& mob, const MobAnimationSet::Choice& choice) {
  if (!mob.current_animation) return false;
  return std::ranges::find(choice.clips, mob.current_animation) != choice.clips.end() ||
         text_contains(mob.current_animation->first, choice.name);
}

void play_one_of(Mob& mob, const MobAnimationSet::Choice& choice, AnimationStart start) {
  if (plays_already(mob, choice) && start != AnimationStart::forced && !is_repeated_action(choice.name)) return;

  const MobAnimationSet::Clip* clip = choice.clips[mob.game.random.random_int_between(0, choice.highest_variant)];
  if (!clip || clip == mob.current_animation) return;

  mob.current_animation = clip;
  mob.object().obj_play_animation(clip->second);
}

}  // namespace

void set_animation(Mob& mob, MobAnimation animation, AnimationStart start) {
  play_one_of(mob, mob.type.animations.choice(animation), start);
}

void set_animation(Mob& mob, std::string_view name, AnimationStart start) {
  if (!name.empty()) play_one_of(mob, mob.type.animations.choice(name), start);
}

}  // namespace terravox

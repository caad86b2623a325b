#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// What feeding a creature leads to.
struct FeedingRule {
  /// Feedings until it is tamed and ready to breed.
  int feed_count = 8;
  bool breed = true;
  bool tame = true;
};

/// What a click came to in `feed_tame`.
enum class FeedResult {
  /// The click is the creature's to handle.
  unused,
  /// A child ate and grew.
  fed_child,
  /// It ate, and its count goes on.
  fed,
  /// It ate the last of its count: it is ready to breed, or tamed, and its count starts again.
  completed_count,
  /// Its owner is naming it.
  name_form,
};

/// Whether `feed_tame` used the click, so that the handler has nothing more to do.
constexpr bool used_click(FeedResult result) {
  return result != FeedResult::unused;
}

/// Whether the creature ate.
constexpr bool was_fed(FeedResult result) {
  return result == FeedResult::fed_child || result == FeedResult::fed || result == FeedResult::completed_count;
}

/// The usual start of a right-click handler: feeds the mob, or lets its owner name it.
FeedResult feed_tame(Mob& mob, PlayerHandle clicker, const FeedingRule& rule);

/// Answers the form in which an owner names a mob.
void add_name_form_handlers(Mobs& mobs);

}  // namespace terravox

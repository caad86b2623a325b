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

/// The usual start of a right-click handler: feeds the mob, or lets its owner name it. True when that used the click.
bool feed_tame(Mob& mob, PlayerHandle clicker, const FeedingRule& rule);

/// Answers the form in which an owner names a mob.
void add_name_form_handlers(Mobs& mobs);

}  // namespace terravox

#pragma once

#include <string_view>

#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/types/mob_type_def.hpp"

namespace terravox {

class Mobs;

inline constexpr std::string_view village_man = "mobs_npc:npc_man";
inline constexpr std::string_view village_woman = "mobs_npc:npc_woman";

/// What the village people and the trader share: their body, their looks in motion and their dangers.
MobTypeDef village_person_body();

/// Replaces a person or trader stored with an earlier body shape by a fresh one of its kind, which then has a new look,
/// health and goods. True when it did.
bool replace_model(Mob& person);

/// The village man and woman: they fight monsters, and no player can hurt them.
void define_village_people(Mobs& mobs, const Translator& S);

}  // namespace terravox

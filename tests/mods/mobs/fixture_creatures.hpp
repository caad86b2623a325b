#pragma once

#include <functional>
#include <string_view>

#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "tests/mods/mobs/creature_definitions.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

inline constexpr std::string_view pig_name = "creatures:pig";
inline constexpr std::string_view wolf_name = "creatures:wolf";
inline constexpr std::string_view zombie_name = "creatures:zombie";

/// The whole game, and then a mod with the three creatures, their eggs and "farming:string". Nothing spawns by itself.
/// `define_more` runs in that mod, "creatures", for the types and rules of one test.
ModList with_creatures(std::function<void(Mobs&)> define_more = {});

/// A new mob that stands on the floor of that cell. Its block stays active only while a player is near.
/// The reference is valid until the end of the step in which the mob goes: keep `object()` to see whether it has.
Mob& add_mob(TestWorld& world, std::string_view name, NodePos cell, std::string_view static_data = {});

}  // namespace terravox

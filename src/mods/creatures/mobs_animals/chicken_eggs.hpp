#pragma once

#include <string_view>

namespace terravox {

class Mobs;
class MobsAnimals;

inline constexpr std::string_view chicken_name = "mobs_animals:chicken";
inline constexpr std::string_view chicken_egg = "mobs_animals:chicken_egg";

/// The egg, which is thrown and may hatch a chick for the thrower, and the fried egg.
void define_chicken_eggs(Mobs& mobs, const MobsAnimals& mod);

}  // namespace terravox

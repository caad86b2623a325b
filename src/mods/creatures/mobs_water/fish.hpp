#pragma once

#include <string>
#include <string_view>

namespace terravox {

class Mobs;
class MobsWater;

/// The two sizes of fish, by the word that their names and textures carry.
inline constexpr std::string_view fish_sizes[] = {"small", "medium"};

/// The fish of that size, and the item of the same name that carries one in a bucket.
std::string fish_name(std::string_view size);

/// Fish of both sizes, caught alive with an empty bucket, and released from it into water or an aquarium.
void define_fish(Mobs& mobs, const MobsWater& mod);

}  // namespace terravox

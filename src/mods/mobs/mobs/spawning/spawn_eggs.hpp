#pragma once

#include <string>
#include <string_view>

namespace terravox {

class Mobs;

/// How the two eggs of a mob look.
struct MobEggDef {
  std::string description;
  std::string background;
  /// Cuts the background to the outline of an egg.
  bool addegg = false;
  /// Hides the plain egg in a creative world.
  bool no_creative = false;
};

/// The plain egg is named like the mob, and the tamed one has "_set" after that.
void define_spawn_eggs(Mobs& mobs, std::string_view mob_name, const MobEggDef& egg);

}  // namespace terravox

#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/beds/bed_def.hpp"
#include "mods/building/beds/bed_node.hpp"
#include "mods/building/beds/sleeping.hpp"

namespace terravox {

class DefaultMod;
class PlayerApi;

/// Beds to sit and sleep in, the plain red one among them, and the registration through which other mods add more.
class Beds {
 public:
  Beds(Game& game, const DefaultMod& base, PlayerApi& bodies);
  Beds(const Beds&) = delete;
  Beds& operator=(const Beds&) = delete;

  /// A leading ":" registers the bed under another prefix. Its recipe, when it has one, makes one bed.
  void register_bed(std::string_view name, const BedDef& bed);

  const Translator& S;
  Sleeping sleeping;

 private:
  Game& game_;
};

}  // namespace terravox

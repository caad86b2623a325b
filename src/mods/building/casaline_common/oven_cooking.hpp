#pragma once

#include <string>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/casaline_common/oven_form.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// What the runs of one kind of oven share.
struct OvenKind {
  std::string idle_name;
  std::string burning_name;
  std::string description;
  double cook_speed = 1;
  OvenForm form;
  const Translator& translate;

  std::string status(std::string_view line) const { return translate(line, description); }
};

/// One second of an oven: it burns a second of its fuel and cooks by `cook_speed`, or lights the next piece of fuel
/// once the last is spent, if there is something to cook and room for it.
void run_oven(Game& game, NodePos pos, const OvenKind& kind);

}  // namespace terravox

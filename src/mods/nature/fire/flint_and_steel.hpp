#pragma once

#include "builtin/game.hpp"

namespace terravox {

class ToolRanks;
class Translator;

/// The tool that lights flames, and what lights instead through its `on_ignite`. Without the tool ranks it wears
/// directly.
void define_flint_and_steel(Game& game, const Translator& translate, const ToolRanks* ranks);

}  // namespace terravox

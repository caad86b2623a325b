#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Armor;
class Translator;
struct TextColors;

/// A set of four pieces for each material with their recipes, and the underwater mask.
void define_armor_pieces(Game& game, Armor& armor, const TextColors& colors, const Translator& translate);

}  // namespace terravox

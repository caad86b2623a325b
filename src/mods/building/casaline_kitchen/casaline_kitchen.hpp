#pragma once

#include "builtin/game.hpp"

namespace terravox {

class CasalineCommon;

/// Kitchen furniture: refrigerators two cells tall, dishwashers, cabinets, a sink with a running faucet, ovens and a
/// microwave, and small things for the counter. Apart from the ovens and the faucet's water it is decoration.
void define_casaline_kitchen(Game& game, const CasalineCommon& casaline);

}  // namespace terravox

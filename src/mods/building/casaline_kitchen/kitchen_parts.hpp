#pragma once

#include <string>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

class CasalineCommon;

/// The kitchen's node families, each defined by one of these.
void define_kitchen_cabinets(const CasalineCommon& casaline, const Translator& S);
void define_dishwashers(const CasalineCommon& casaline, const Translator& S);
void define_refrigerators(Game& game, const CasalineCommon& casaline, const Translator& S);
void define_counter_things(const CasalineCommon& casaline, const Translator& S);
void define_kitchen_water(const CasalineCommon& casaline, const Translator& S);
void define_kitchen_ovens(const CasalineCommon& casaline, const Translator& S);
void define_kitchen_recipes(Game& game);

/// The look of the cabinets, which the sink cabinet and the dishwashers share.
inline const std::string cabinet_side = "(default_wood.png^[transformR90)^casaline_kitchen_cabinet_bevel.png";
inline const std::string cabinet_bottom =
    "(default_wood.png^[colorize:#000000:100)^(casaline_kitchen_cabinet_bevel.png^[colorize:#46321580)";

/// The plain top without a material.
inline std::string cabinet_top(std::string_view material = {}) {
  return material.empty() ? "casaline_kitchen_cabinet_top.png"
                          : "casaline_kitchen_cabinet_top_" + std::string(material) + ".png";
}

}  // namespace terravox

#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/casaline_common/decor_node_def.hpp"
#include "mods/building/casaline_common/oven_def.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

class DefaultMod;

/// The decoration package's shared part: registration of decoration nodes, objects that fill two cells, ovens and
/// running water. Its names begin with "casaline:".
class CasalineCommon {
 public:
  CasalineCommon(Game& game, const DefaultMod& base);
  CasalineCommon(const CasalineCommon&) = delete;
  CasalineCommon& operator=(const CasalineCommon&) = delete;

  void register_node(std::string_view name, DecorNodeDef definition) const;
  /// Defines the idle oven of that name, its burning twin with "_active" appended, and their cooking.
  void register_furnace(std::string_view name, OvenDef oven) const;

  const Translator& S;

 private:
  Game& game_;
  const FormMarkup& gui_;
};

}  // namespace terravox

#pragma once

#include "builtin/game.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

class DefaultMod;
class MoveStoppers;
class Translator;

/// Stands on which players hang one piece of armor for each element. A stand has a list named after each element's
/// group, and an entity that shows what they hold.
class ArmorStands {
 public:
  /// Without `stoppers` there is nothing that could push a stand.
  ArmorStands(Game& game, const DefaultMod& base, MoveStoppers* stoppers);
  ArmorStands(const ArmorStands&) = delete;
  ArmorStands& operator=(const ArmorStands&) = delete;

 private:
  void add_handlers(NodeTypeDef& stand) const;
  void set_up(NodePos pos, PlayerHandle placer) const;

  Game& game_;
  const Translator& translate_;
  const FormMarkup form_;
};

}  // namespace terravox

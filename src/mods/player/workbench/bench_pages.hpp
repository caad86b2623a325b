#pragma once

#include "platform/forms/form_markup.hpp"

namespace terravox {

class DefaultMod;
class Translator;

/// The three forms of a workbench. They are the same for every bench and every player.
struct BenchPages {
  BenchPages(const DefaultMod& base, const Translator& translate);

  /// Has the buttons "creating", "anvil", "craft_all" and "craftguide".
  const FormMarkup crafting;
  /// These two have the button "back".
  const FormMarkup carving;
  const FormMarkup anvil;
};

}  // namespace terravox

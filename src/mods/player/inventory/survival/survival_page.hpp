#pragma once

#include "mods/player/inventory/page_services.hpp"
#include "mods/player/inventory/survival/survival_form.hpp"

namespace terravox {

/// The home page of players outside creative mode: the inventory, a small craft grid, armor and a split slot.
/// Nothing stays in the grid or the split slot beyond a submission.
class SurvivalPage {
 public:
  SurvivalPage(const InventoryPageServices& services, const FormMarkup& gui);
  SurvivalPage(const SurvivalPage&) = delete;
  SurvivalPage& operator=(const SurvivalPage&) = delete;

 private:
  void receive_fields(PlayerHandle player, const FormFields& fields) const;
  void offer_bundle(Cliqua& cliqua);

  const InventoryPageServices& services_;
  SurvivalLayout layout_;
};

}  // namespace terravox

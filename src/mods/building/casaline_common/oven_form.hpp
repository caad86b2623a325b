#pragma once

#include <string_view>

#include "mods/building/casaline_common/oven_def.hpp"
#include "mods/world/default/furnace/gauged_form.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// The form of every oven of a kind; only the share of the burning fuel changes.
class OvenForm {
 public:
  OvenForm(const FormMarkup& gui, const OvenDef& oven, std::string_view title);

  /// `fuel_percent` is the share of the current fuel that has burnt.
  FormMarkup with_fire(int fuel_percent) const;

 private:
  GaugedForm form_;
};

}  // namespace terravox

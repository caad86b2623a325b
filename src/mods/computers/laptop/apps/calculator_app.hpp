#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// A tape calculator: digits build the input, and each operator works the line out at once, strictly from left to
/// right. The tape lives in memory.
class CalculatorApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

inline constexpr std::string_view calculator_app_name = "calculator";

}  // namespace terravox

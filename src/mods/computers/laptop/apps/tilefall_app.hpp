#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// A falling-blocks game driven by the computer's node timer. The game lives in memory, and its timer pauses while
/// another app has the screen.
class TilefallApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
  bool on_timer(AppContext& app, Kernova& os, double elapsed) const override;
};

inline constexpr std::string_view tilefall_app_name = "tilefall";

}  // namespace terravox

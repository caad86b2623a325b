#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// A mine field of covered cells to uncover or mark, in six levels. The game lives in memory and has no end.
class SweeperApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

inline constexpr std::string_view sweeper_app_name = "tntsweeper";

}  // namespace terravox

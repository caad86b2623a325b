#pragma once

#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

/// Creative mode for those who hold the privilege "creative": placing uses nothing up, and digging gives one of each
/// drop and litters nothing.
class Creative {
 public:
  explicit Creative(Game& game);

  /// Whatever `Operations::creative_for` answers now.
  bool is_enabled_for(std::string_view name) const;

 private:
  Game& game_;
};

}  // namespace terravox

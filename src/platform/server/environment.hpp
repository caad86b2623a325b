#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/name_map.hpp"

namespace terravox {

/// The machine as the game sees it. It is injected, so tests do not depend on where they run.
class Environment {
 public:
  Environment() = default;
  explicit Environment(NameMap<std::string> variables, std::string os_platform_name = "Linux");

  static Environment of_this_process();

  /// Tells an unset variable from an empty one.
  std::optional<std::string_view> variable(std::string_view name) const;
  const std::string& os_platform_name() const { return os_platform_name_; }

 private:
  NameMap<std::string> variables_;
  std::string os_platform_name_ = "Linux";
};

}  // namespace terravox

#pragma once

#include <string_view>

#include "platform/platform.hpp"

namespace terravox {

/// Sends chat lines to one online player or to all of them.
class Chat {
 public:
  explicit Chat(Platform& platform) : platform_(platform) {}

  /// Harmless for a name that is empty or not online.
  void send_chat_to(std::string_view name, std::string_view line);
  void send_chat_to_all(std::string_view line);

 private:
  Platform& platform_;
};

}  // namespace terravox

#pragma once

#include <string>
#include <string_view>

#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// Whom a page is built for, on the server or inside that player's own client.
struct PageViewer {
  std::string_view name;
  /// The picture of the player's body.
  std::string preview;
  const Translator& translate;
};

}  // namespace terravox

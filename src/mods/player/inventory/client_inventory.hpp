#pragma once

#include "mods/player/inventory/page_viewer.hpp"

namespace terravox {

class BundleClient;

/// The module inside a client that its survival and creative pages both build on.
class ClientInventory {
 public:
  explicit ClientInventory(BundleClient& client);

  PageViewer viewer() const;

 private:
  BundleClient& client_;
  const Translator& translate_;
};

}  // namespace terravox

#pragma once

#include "mods/player/craftguide/guide_state.hpp"

namespace terravox {

class BundleClient;
class ClientPageDeck;

/// The craft guide's pages inside a client, over the items that the server sent.
class ClientCraftGuide {
 public:
  explicit ClientCraftGuide(BundleClient& client);
  ClientCraftGuide(const ClientCraftGuide&) = delete;
  ClientCraftGuide& operator=(const ClientCraftGuide&) = delete;

 private:
  void receive_fields(const FormFields& fields);

  ClientPageDeck& pages_;
  GuideIndex index_;
  CraftGuideState state_;
};

}  // namespace terravox

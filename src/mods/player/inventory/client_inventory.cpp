/*
 * Combines the local player's name, the preview and the translator for page drawing;
 * ClientPlayerApi has to be running by the time viewer() is called.
 */
#include "mods/player/inventory/client_inventory.hpp"

#include "builtin/client/client_environment.hpp"
#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/player_api/client_player_api.hpp"

namespace terravox {

ClientInventory::ClientInventory(BundleClient& client)
    : client_(client), translate_(client.environment().translator_for("inventory")) {}

PageViewer ClientInventory::viewer() const {
  return {client_.local_player_name(), client_.find_module<ClientPlayerApi>()->preview(), translate_};
}

}  // namespace terravox

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "builtin/client/client_environment.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// The bundles' side of one player's client. It keeps the modules that they start as long as the login lasts.
/// A module knows its client, the modules started before it and what the server has sent, and never the game.
class BundleClient {
 public:
  explicit BundleClient(ClientEnvironment& environment) : environment_(environment) {}
  BundleClient(const BundleClient&) = delete;
  BundleClient& operator=(const BundleClient&) = delete;

  ClientEnvironment& environment() const { return environment_; }
  const std::string& local_player_name() const;

  /// The module's constructor takes this client, and then the arguments.
  template <typename Module, typename... Arguments>
  Module& start_module(Arguments&&... arguments) {
    const auto module = std::make_shared<Module>(*this, std::forward<Arguments>(arguments)...);
    modules_.push_back({typeid(Module), module});
    return *module;
  }

  /// How one module reaches another. Never null for the module of a bundle that the caller's bundle depends on.
  template <typename Module>
  Module* find_module() const {
    for (const StartedModule& started : modules_) {
      if (started.type == typeid(Module)) return static_cast<Module*>(started.module.get());
    }
    return nullptr;
  }

  void send_bundle_message(std::string_view channel, const Value& message) const;
  void add_bundle_message_handler(std::string_view channel, std::function<void(const Value&)> handler);

 private:
  struct StartedModule {
    std::type_index type;
    std::shared_ptr<void> module;
  };

  ClientEnvironment& environment_;
  std::vector<StartedModule> modules_;
};

}  // namespace terravox

#pragma once

#include <string>

namespace terravox {

class BundleClient;

/// Keeps, inside a client, the picture of its own player for the pages that the client builds.
class ClientPlayerApi {
 public:
  static constexpr const char* bundle_name = "player_api";
  static constexpr const char* preview_channel = "player_api:preview";

  explicit ClientPlayerApi(BundleClient& client);
  ClientPlayerApi(const ClientPlayerApi&) = delete;
  ClientPlayerApi& operator=(const ClientPlayerApi&) = delete;

  /// The last front view that the server sent, unescaped; a blank texture before the first.
  const std::string& preview() const { return preview_; }

 private:
  std::string preview_;
};

}  // namespace terravox

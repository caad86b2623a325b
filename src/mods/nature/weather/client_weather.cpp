/*
 * Keeps a client's copy of the weather up to date from the server's messages and draws the
 * downfall around the local player from it. The constructor hooks up two separate paths: a message
 * handler merges what arrives into the members, and a timer reads those members and starts at most
 * one short emitter per run. Until the server has sent the registered types, the lookup finds no
 * definition and nothing is drawn.
 */
#include "mods/nature/weather/client_weather.hpp"

#include "mods/nature/weather/downfall.hpp"
#include "mods/player/cliqua/bundle_client.hpp"
#include "platform/players/client.hpp"

namespace terravox {
namespace {

/// A little shorter than the life of an emitter, so that the downfall never pauses.
constexpr double downfall_interval = 0.09;
constexpr double midday = 0.5;

/// What the client has of the world, with the liquids that the server named.
class ClientGround : public DownfallGround {
 public:
  ClientGround(const Client& client, const NameSet& liquids) : client_(client), liquids_(liquids) {}

  bool holds_liquid_source(NodePos pos) const override {
    const std::optional<Node> node = client_.read_node_if_loaded(pos);
    return node && liquids_.contains(node->name());
  }

  std::optional<int> midday_light(NodePos pos) const override { return client_.node_light_level(pos, midday); }

 private:
  const Client& client_;
  const NameSet& liquids_;
};

}  // namespace

ClientWeather::ClientWeather(BundleClient& client) : client_(client.environment().client()) {
  client.add_bundle_message_handler(WeatherMessage::channel,
                                    [this](const Value& message) { merge(read_weather_message(message)); });
  client.environment().scheduler().run_every(downfall_interval, [this] { show_downfall(); });
}

void ClientWeather::merge(WeatherMessage message) {
  // A field that is absent keeps what an earlier message brought. After a message with only the
  // type "none" the definitions are still held, so a later one with only "rain" can be drawn at
  // once.
  if (message.type) state_.type = std::move(*message.type);
  if (message.wind) state_.wind = *message.wind;
  if (message.registered) registered_ = std::move(*message.registered);
  if (message.cloud_height) cloud_height_ = message.cloud_height;
  if (message.liquids) liquids_ = std::move(*message.liquids);
}

void ClientWeather::show_downfall() {
  const WeatherTypeDef* weather = find_entry(registered_, state_.type);
  const PlayerHandle player = client_.player();
  if (!weather || !player) return;

  const DownfallViewer viewer{player.obj_position(), cloud_height_};
  const std::optional<ParticleEmitter> emitter =
      make_downfall(*weather, state_.wind, viewer, ClientGround(client_, liquids_));
  if (emitter) client_.start_particle_emitter(*emitter);
}

}  // namespace terravox

#pragma once

#include <string>
#include <variant>

#include "platform/players/effects.hpp"
#include "platform/players/hud.hpp"

namespace terravox {

/// A line of chat for the player.
struct ChatLine {
  std::string text;
};

/// A form has opened, or the open one was rewritten. `Client::open_form` has it.
struct FormShown {
  std::string form_name;
  bool is_rewrite = false;
};

/// The open form was closed.
struct FormClosed {
  std::string form_name;
};

/// A sound began; its id stops it.
struct SoundPlayed {
  EffectId id = 0;
  SoundSpec sound;
  SoundParameters parameters;
};

/// A particle emitter began; its id stops it.
struct EmitterStarted {
  EffectId id = 0;
  ParticleEmitter emitter;
};

/// A sound or emitter of that id was stopped.
struct EffectStopped {
  EffectId id = 0;
};

/// An element was shown, changed or removed. `Client::hud_elements` has what is there now.
struct HudChanged {
  HudId id = 0;
};

/// The server let the player go, and says why.
struct Disconnected {
  std::string reason;
};

/// What a client would draw or play.
using ClientEvent =
    std::variant<ChatLine, FormShown, FormClosed, SoundPlayed, EmitterStarted, EffectStopped, HudChanged, Disconnected>;

}  // namespace terravox

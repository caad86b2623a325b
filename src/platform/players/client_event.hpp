#pragma once

#include <string>
#include <variant>

#include "platform/players/effects.hpp"
#include "platform/players/hud.hpp"

namespace terravox {

struct ChatLine {
  std::string text;
};

/// A form has opened, or the open one was rewritten. `Client::open_form` has it.
struct FormShown {
  std::string form_name;
  bool is_rewrite = false;
};

struct FormClosed {
  std::string form_name;
};

struct SoundPlayed {
  EffectId id = 0;
  SoundSpec sound;
  SoundParameters parameters;
};

struct EmitterStarted {
  EffectId id = 0;
  ParticleEmitter emitter;
};

struct EffectStopped {
  EffectId id = 0;
};

/// An element was shown, changed or removed. `Client::hud_elements` has what is there now.
struct HudChanged {
  HudId id = 0;
};

struct Disconnected {
  std::string reason;
};

/// What a client would draw or play.
using ClientEvent =
    std::variant<ChatLine, FormShown, FormClosed, SoundPlayed, EmitterStarted, EffectStopped, HudChanged, Disconnected>;

}  // namespace terravox

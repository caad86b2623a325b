#pragma once

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// The screen of a computer that is off: it draws the whole screen, and nothing, so right-clicking opens no form.
class PowerOffView : public App {};

}  // namespace terravox

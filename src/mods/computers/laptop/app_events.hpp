#pragma once

#include <optional>

#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {

/// The events that a computer hands to the app on its screen. The permissions render nothing; the rest render the
/// app again when it is still on the screen.

/// The frame's back and exit buttons act after the app has seen the fields. While the computer is off nothing is
/// taken: the screen that was submitted is no longer there.
void receive_fields(Kernova& os, PlayerHandle sender, const FormFields& fields);
/// True keeps the node timer running.
bool timer_expired(Kernova& os, double elapsed);

std::optional<int> ask_move(Kernova& os, const InventoryMove& move);
std::optional<int> ask_put(Kernova& os, const InventoryTransfer& put);
std::optional<int> ask_take(Kernova& os, const InventoryTransfer& take);
void moved(Kernova& os, const InventoryMove& move);
void put_in(Kernova& os, const InventoryTransfer& put);
void taken(Kernova& os, const InventoryTransfer& take);
void medium_punched(Kernova& os, PlayerHandle puncher, const ItemPile& pile);

/// The frame's buttons.
inline constexpr std::string_view back_button = "os_back";
inline constexpr std::string_view exit_button = "os_exit";

}  // namespace terravox

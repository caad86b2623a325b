#include "mods/load_order.hpp"

namespace terravox {

void load_all_mods(ModLoader& /*mods*/) {}

}  // namespace terravox

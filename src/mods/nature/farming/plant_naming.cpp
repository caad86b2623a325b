#include <fmt/format.h>

#include "mods/nature/farming/plant_def.hpp"

namespace terravox {

PlantNaming::PlantNaming(std::string_view registration_name) {
  const auto colon = registration_name.find(':');
  mod = std::string(registration_name.substr(0, colon));
  plant = colon == std::string_view::npos ? "" : std::string(registration_name.substr(colon + 1));
}

std::string PlantNaming::seed() const {
  return fmt::format("{}:seed_{}", mod, plant);
}

std::string PlantNaming::harvest() const {
  return fmt::format("{}:{}", mod, plant);
}

std::string PlantNaming::stage(int number) const {
  return fmt::format("{}:{}_{}", mod, plant, number);
}

std::string PlantNaming::load_action() const {
  // The leading colon stays part of the name, which lets any mod register it.
  return fmt::format(":{}:start_nodetimer_{}", mod, plant);
}

}  // namespace terravox

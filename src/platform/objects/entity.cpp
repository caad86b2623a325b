#include "platform/objects/entity.hpp"

namespace terravox {

const std::string& Entity::registered_name() const {
  return type_->registered_name;
}

ModName Entity::origin_mod() const {
  return type_->origin_mod;
}

}  // namespace terravox

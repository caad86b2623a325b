/*
 * Answers from what the entity points to: name and mod need its type to be set, the texture its
 * object.
 */
#include "platform/objects/entity.hpp"

namespace terravox {

const std::string& Entity::registered_name() const {
  return type_->registered_name;
}

ModName Entity::origin_mod() const {
  return type_->origin_mod;
}

std::string Entity::front_texture() const {
  const std::vector<std::string>& textures = object_.obj_properties().ent_textures;
  return textures.empty() ? std::string() : textures.front();
}

}  // namespace terravox

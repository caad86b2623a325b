#pragma once

#include <any>
#include <utility>
#include <vector>

namespace terravox {

/// Data that only some mods know, attached to a definition by its type and copied with it.
class Extensions {
 public:
  template <typename... Parts>
  static Extensions of(Parts... parts) {
    Extensions extensions;
    (extensions.set(std::move(parts)), ...);
    return extensions;
  }

  template <typename Extension>
  const Extension* find() const {
    for (const std::any& entry : entries_) {
      if (const auto* found = std::any_cast<Extension>(&entry)) return found;
    }
    return nullptr;
  }

  /// Replaces an earlier extension of the same type.
  template <typename Extension>
  void set(Extension extension) {
    std::erase_if(entries_, [](const std::any& entry) { return entry.type() == typeid(Extension); });
    entries_.emplace_back(std::move(extension));
  }

 private:
  std::vector<std::any> entries_;
};

}  // namespace terravox

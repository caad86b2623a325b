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
    for (const Entry& entry : entries_) {
      if (entry.key == key_of<Extension>()) return std::any_cast<Extension>(&entry.value);
    }
    return nullptr;
  }

  /// Replaces an earlier extension of the same type.
  template <typename Extension>
  void set(Extension extension) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.key == key_of<Extension>(); });
    entries_.push_back({key_of<Extension>(), std::move(extension)});
  }

 private:
  /// One address for each type: comparing it is cheaper than comparing the types' names, which a failed
  /// `std::any_cast` does.
  using Key = const void*;
  template <typename Extension>
  static Key key_of() {
    static constexpr char key = 0;
    return &key;
  }

  struct Entry {
    Key key;
    std::any value;
  };

  std::vector<Entry> entries_;
};

}  // namespace terravox

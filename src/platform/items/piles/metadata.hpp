#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terravox {

class ByteReader;
class ByteWriter;

/// Texts under keys, sorted by key: the fields of a pile, a node, a player or a mod.
/// A missing key reads as the empty text or 0, and putting the empty text removes the key.
class Metadata {
 public:
  struct Field {
    std::string key;
    std::string text;
    /// The finite number that the text was written from, so that a device which keeps its state in numbers and
    /// writes it every second reads it back without parsing, and writes an unchanged one without printing it.
    std::optional<double> number;

    /// The number follows from the text, and takes no part.
    friend bool operator==(const Field& a, const Field& b) { return a.key == b.key && a.text == b.text; }
  };

  bool meta_has(std::string_view key) const;
  /// Valid until the next change.
  std::string_view meta_read_text(std::string_view key) const;
  int meta_read_int(std::string_view key) const;
  double meta_read_number(std::string_view key) const;
  /// For numbers beyond the int range, such as the ids of effects. A text that is no whole number reads as 0.
  std::int64_t meta_read_int64(std::string_view key) const;

  /// True when the text there changed.
  bool meta_put_text(std::string_view key, std::string_view text);
  void meta_put_int(std::string_view key, int number);
  void meta_put_int64(std::string_view key, std::int64_t number);
  /// The number survives exactly. True when the text there changed.
  bool meta_put_number(std::string_view key, double number);

  bool empty() const { return fields_.empty(); }
  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

  void write_to(ByteWriter& writer) const;
  static Metadata read_from(ByteReader& reader);

  friend bool operator==(const Metadata&, const Metadata&) = default;

 private:
  const Field* find(std::string_view key) const;

  std::vector<Field> fields_;
};

/// The fields that one pile carries, which set it apart from other piles of its item.
using ItemMetadata = Metadata;

/// The item metadata key whose text replaces the item's title for that one pile.
inline constexpr std::string_view item_meta_title = "description";

}  // namespace terravox

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// A liquid that a bucket can take, shared by the names of its forms.
struct LiquidEntry {
  /// Only this form can be taken.
  std::string source;
  std::optional<std::string> flowing;
  /// The full bucket that taking gives; without one the liquid cannot be taken.
  std::optional<std::string> itemname;
  /// A source with a twin beside it stays when taken, as a spring would.
  bool force_renew = false;
};

/// What `register_liquid` takes. Without `itemname` no bucket item is made.
struct LiquidBucketDef {
  std::string source;
  std::string flowing;
  std::optional<std::string> itemname;
  std::string inventory_image;
  /// Untranslated.
  std::string title;
  GroupRatings groups;
  bool force_renew = false;
};

inline constexpr char empty_bucket[] = "bucket:bucket_empty";

/// Buckets that take liquid sources and pour them out again. Among other players, those who do not run the server may
/// pour only near the ground, and water they pour high up does not spread far.
class Bucket {
 public:
  explicit Bucket(Game& game);
  Bucket(const Bucket&) = delete;
  Bucket& operator=(const Bucket&) = delete;

  /// Makes the liquid takeable, under both its names, and defines its full bucket.
  void register_liquid(const LiquidBucketDef& definition);
  /// For a liquid form that `register_liquid` does not describe, such as a source without a flowing form.
  void add_liquid_entry(std::string_view node_name, std::shared_ptr<const LiquidEntry> entry);
  /// Null for a node that no bucket takes.
  const LiquidEntry* liquid_of(std::string_view node_name) const;

  /// True when the position is protected against the player, which is then logged and reported.
  bool refuses_protected(NodePos pos, std::string_view player_name, std::string_view action) const;
  /// Read at load: whether pouring is limited for those who do not run the server.
  bool limits_pouring() const { return limits_pouring_; }

  const Translator& S;

 private:
  void define_buckets();

  Game& game_;
  bool limits_pouring_;
  NameMap<std::shared_ptr<const LiquidEntry>> liquids_;
};

}  // namespace terravox

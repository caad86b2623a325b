#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mods/computers/laptop/app.hpp"
#include "mods/computers/laptop/disks/block_devices.hpp"
#include "mods/computers/laptop/hardware/hardware_def.hpp"
#include "mods/computers/laptop/os/os_records.hpp"
#include "mods/computers/laptop/os/os_versions.hpp"
#include "mods/computers/laptop/theme/theme.hpp"
#include "platform/map/actions/node_timer.hpp"
#include "platform/map/node.hpp"

namespace terravox {

class Laptop;

/// The name that `set_app` takes for "the app below on the stack".
inline constexpr std::string_view pop_app = "<pop>";
/// The screen of a computer that is off.
inline constexpr std::string_view power_off_view = "os:power_off";

/// The operating system of one computer node: which app has the screen, the stack of apps beneath it, one node timer
/// per app, the theme, and the power states that the hardware's variants stand for.
///
/// The cache and running handlers share it; it may leave the cache in mid-event and go back with `save`. Its records
/// are reached through accessors, never kept, because a cold start replaces the devices they live on.
class Kernova : public std::enable_shared_from_this<Kernova> {
 public:
  Kernova(Laptop& laptop, NodePos pos, const NodeConfig& config);

  Laptop& laptop() const { return *laptop_; }
  NodePos pos() const { return pos_; }
  const Node& node() const { return state_.node; }
  const NodeConfig& hwdef() const { return *state_.hwdef; }
  BlockDevices& bdev() { return *state_.bdev; }
  /// The runtime record in memory.
  OsRuntime& sysram();
  /// The system record on the boot device; null when that device gives none.
  OsSystem* sysdata();
  /// The version's attributes, with what the hardware overrides.
  const OsAttributes& os_attr() const { return state_.os_attr; }
  const Theme& theme() const { return state_.theme; }
  NodeTimer timer();

  /// Takes over every field of an object built afresh from the node.
  void reload();

  /// Switches the node to another variant, or only restyles it without a name.
  void swap_node(std::optional<std::string_view> new_node_name = std::nullopt);
  /// The method that a variant stands for.
  void switch_power(HardwareState state, std::optional<std::string_view> new_node_name = std::nullopt);
  /// A cold start: empty memory and a fresh desktop.
  void power_on(std::optional<std::string_view> new_node_name = std::nullopt);
  /// Back to the app on top of the stack, with its timer.
  void resume(std::optional<std::string_view> new_node_name = std::nullopt);
  void power_off(std::optional<std::string_view> new_node_name = std::nullopt);
  void set_infotext(std::string_view text);

  /// Of the name; else the chosen theme, the hardware's or the version's.
  Theme get_theme(std::optional<std::string_view> name = std::nullopt);
  /// Only a registered theme is taken; it is stored as the chosen one, and the computer is restyled and saved.
  void set_theme(std::string_view name);

  void appstack_add(std::string name);
  std::optional<std::string> appstack_pop();
  void appstack_free();
  bool is_app_compatible(std::string_view name) const;
  bool is_theme_compatible(std::string_view name) const;
  std::string launcher_name() const;

  void save_timer();
  void resume_timer(std::optional<std::string_view> app_name = std::nullopt);
  /// Puts the app on the screen; without a name the launcher, with `pop_app` the app below.
  void set_app(std::optional<std::string_view> app_name = std::nullopt);

  /// Hands an event to the app on the screen and renders it again when `reshow` holds and it is still there.
  /// Without a registered app there, the launcher starts and the answer is the initial one.
  template <typename Answer>
  Answer pass_to_app(bool reshow, PlayerHandle sender, const std::function<Answer(const App&, AppContext&)>& handle) {
    std::optional<AppContext> context = start_event(sender);
    if (!context) return Answer{};
    Answer answer = handle(*context->definition.handlers, *context);
    finish_event(*context, reshow, sender);
    return answer;
  }

  /// Writes the cloud stores and puts the object into the cache.
  void save();

  std::optional<std::int64_t> cache_first_access;
  std::int64_t cache_last_access = 0;

 private:
  struct State {
    Node node;
    const NodeConfig* hwdef;
    std::unique_ptr<BlockDevices> bdev;
    OsAttributes os_attr;
    Theme theme;
    NodeTimer timer;
  };

  State build_state(const NodeConfig& config);
  std::optional<AppContext> start_event(PlayerHandle sender);
  void finish_event(AppContext& context, bool reshow, PlayerHandle sender);
  void show(AppContext& context);

  Laptop* laptop_;
  NodePos pos_;
  State state_;
};

}  // namespace terravox

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// What a node variant of a computer stands for: the operating system's method that switching to it runs.
enum class HardwareState { power_off, power_on, resume };

/// One node of a computer: its node fields and its power state.
struct HardwareVariant {
  NodeTypeDef node;
  std::optional<HardwareState> hw_state;
};

/// A computer, made of node variants through which punching cycles.
struct HardwareDef {
  /// The item title of every variant.
  std::string description;
  /// The hover text of every variant.
  std::string infotext;
  /// The first is the variant that exists as an item; punching walks the list and starts again at the first.
  std::vector<std::string> sequence;
  NameMap<HardwareVariant> node_defs;
  /// A key of the version table; unset runs the newest version.
  std::optional<std::string> os_version;
  /// Stored as the chosen theme whenever the node is constructed.
  std::optional<std::string> custom_theme;
  /// The app used as launcher and window frame.
  std::optional<std::string> custom_launcher;
  std::optional<std::string> tty_style;
  std::optional<bool> tty_monochrome;
  /// What the machine offers its storage devices.
  std::vector<std::string> hw_capabilities{"hdd", "floppy", "usb", "net", "liveboot"};
};

/// The configuration of one node variant: its hardware, and where punching leads from it.
struct NodeConfig {
  /// The hardware's name.
  std::string name;
  std::string nodename;
  std::shared_ptr<const HardwareDef> hardware;
  std::optional<HardwareState> hw_state;
  Param2Mode param2_mode = Param2Mode::no_param2;
  /// Unset when the hardware has one variant.
  std::optional<std::string> next_node;
};

}  // namespace terravox

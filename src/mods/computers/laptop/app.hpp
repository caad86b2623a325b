#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mods/computers/laptop/os/os_version.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/inventories/inventory_events.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class Kernova;
struct AppContext;

/// A program of the computers. It holds no state of its own: what must last goes into its stores on the computer's
/// devices. Each event has one handler; a handler that an app does not override does nothing.
class App {
 public:
  virtual ~App() = default;

  /// The app's part of the screen; nothing keeps the form the computer shows.
  virtual std::optional<FormMarkup> formspec(AppContext&, Kernova&) const { return FormMarkup(); }
  /// The frame around another app. Only the app used as launcher draws one.
  virtual FormMarkup window_frame(const AppContext& /*app*/, Kernova&) const { return {}; }

  /// A player submitted the screen.
  virtual void receive_fields(AppContext&, Kernova&, PlayerHandle /*sender*/, const FormFields&) const {}
  /// True keeps the node timer running with the same timeout.
  virtual bool on_timer(AppContext&, Kernova&, double /*elapsed*/) const { return false; }

  /// How many items may be moved, put or taken; nothing leaves the decision to the computer.
  virtual std::optional<int> allow_move(AppContext&, Kernova&, const InventoryMove&) const { return std::nullopt; }
  virtual std::optional<int> allow_put(AppContext&, Kernova&, const InventoryTransfer&) const { return std::nullopt; }
  virtual std::optional<int> allow_take(AppContext&, Kernova&, const InventoryTransfer&) const { return std::nullopt; }
  virtual void on_move(AppContext&, Kernova&, const InventoryMove&) const {}
  virtual void on_put(AppContext&, Kernova&, const InventoryTransfer&) const {}
  virtual void on_take(AppContext&, Kernova&, const InventoryTransfer&) const {}

  /// A medium was punched into the computer.
  virtual void punched_by_removable(AppContext&, Kernova&, PlayerHandle /*puncher*/, const ItemPile&) const {}
};

/// What an app registers besides its handlers.
struct AppInfo {
  /// The label under its desktop icon; an app without one is not on the desktop.
  std::optional<std::string> app_name;
  std::string app_icon;
  /// The tooltip of its icon and the title of its window.
  std::optional<std::string> app_info;
  /// It draws the whole screen itself, without the window frame.
  bool fullscreen = false;
  OsVersionRange versions;
};

/// A registered app or view. Views are screens of the system itself and never show on the desktop.
struct AppDefinition {
  std::string name;
  bool view = false;
  AppInfo info;
  std::shared_ptr<const App> handlers;
};

/// The app serving one screen or one event. Its title starts as the app's `app_info`, and a form function may change
/// it for the window of that screen.
struct AppContext {
  explicit AppContext(const AppDefinition& app) : definition(app), title(app.info.app_info) {}

  const AppDefinition& definition;
  std::optional<std::string> title;
};

}  // namespace terravox

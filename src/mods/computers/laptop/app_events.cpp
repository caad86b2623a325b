/*
 * Carries the events of a computer to the app on its screen. Each function wraps the matching
 * handler call in a lambda and gives it to `pass_to_app`, which supplies the app and its context.
 * Questions pass through `ask`, which brings the app's optional number back, and notices pass
 * through `tell`, which drops the result. Submitted fields alone lead to more work here, since the
 * frame's buttons may then change the app on the screen.
 */
#include "mods/computers/laptop/app_events.hpp"

#include "mods/computers/laptop/app_screen.hpp"

namespace terravox {
namespace {

using Permission = std::function<std::optional<int>(const App&, AppContext&)>;
using Notice = std::function<bool(const App&, AppContext&)>;

std::optional<int> ask(Kernova& os, PlayerHandle player, const Permission& handle) {
  return os.pass_to_app<std::optional<int>>(false, player, handle);
}

// The notices return true merely because `pass_to_app` needs a value; it is discarded here.
void tell(Kernova& os, PlayerHandle player, const Notice& handle) {
  os.pass_to_app<bool>(true, player, handle);
}

}  // namespace

void receive_fields(Kernova& os, PlayerHandle sender, const FormFields& fields) {
  if (os.sysram().current_app == power_off_view) return;
  tell(os, sender, [&](const App& app, AppContext& context) {
    app.receive_fields(context, os, sender, fields);
    if (fields.has(back_button)) {
      // Null fields stop `back_app` from submitting this form again to the app below, which would
      // lead back into this function.
      back_app(os, nullptr, sender);
    } else if (fields.has(exit_button)) {
      exit_app(os);
    }
    return true;
  });
}

bool timer_expired(Kernova& os, double elapsed) {
  // No player stands behind a timer, so the handle is empty. The app's own answer is the result,
  // hence an app without a timer handler returns false.
  return os.pass_to_app<bool>(true, {},
                              [&](const App& app, AppContext& context) { return app.on_timer(context, os, elapsed); });
}

std::optional<int> ask_move(Kernova& os, const InventoryMove& move) {
  return ask(os, move.player, [&](const App& app, AppContext& context) { return app.allow_move(context, os, move); });
}

std::optional<int> ask_put(Kernova& os, const InventoryTransfer& put) {
  return ask(os, put.player, [&](const App& app, AppContext& context) { return app.allow_put(context, os, put); });
}

std::optional<int> ask_take(Kernova& os, const InventoryTransfer& take) {
  return ask(os, take.player, [&](const App& app, AppContext& context) { return app.allow_take(context, os, take); });
}

void moved(Kernova& os, const InventoryMove& move) {
  tell(os, move.player, [&](const App& app, AppContext& context) {
    app.on_move(context, os, move);
    return true;
  });
}

void put_in(Kernova& os, const InventoryTransfer& put) {
  tell(os, put.player, [&](const App& app, AppContext& context) {
    app.on_put(context, os, put);
    return true;
  });
}

void taken(Kernova& os, const InventoryTransfer& take) {
  tell(os, take.player, [&](const App& app, AppContext& context) {
    app.on_take(context, os, take);
    return true;
  });
}

void medium_punched(Kernova& os, PlayerHandle puncher, const ItemPile& pile) {
  tell(os, puncher, [&](const App& app, AppContext& context) {
    app.punched_by_removable(context, os, puncher, pile);
    return true;
  });
}

}  // namespace terravox

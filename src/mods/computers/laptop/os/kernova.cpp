/*
 * Runs one computer: powers it, switches its apps, and keeps the node's look, form and timer in
 * step with the app on the screen. An object is built from the node and its devices; set_app then
 * picks the app, swaps the timers, draws and writes back. An event passes through start_event, the
 * app's handler and finish_event, which puts the object back into the cache. Objects must be owned
 * by a shared pointer, because save hands one to the cache.
 */
#include "mods/computers/laptop/os/kernova.hpp"

#include <cmath>

#include "mods/computers/laptop/app_screen.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Colored hardware keeps its facing in the low five bits and the theme's palette index above them.
constexpr int facing_values = 32;

std::optional<std::string> login_name(PlayerHandle player) {
  if (!player) return std::nullopt;
  return player.player_login_name();
}

// An unknown version falls back to the default, whose entry must therefore stay in the table: the
// second lookup is not checked.
const OsAttributes& version_entry(const HardwareDef& hardware) {
  const NameMap<OsAttributes>& versions = os_version_attr();
  const OsAttributes* entry = find_entry(versions, hardware.os_version.value_or(std::string(default_os_version)));
  return entry ? *entry : versions.find(default_os_version)->second;
}

// Works on a copy, so the overrides of one piece of hardware do not reach the shared version
// table.
OsAttributes version_attributes(const HardwareDef& hardware) {
  OsAttributes attributes = version_entry(hardware);
  if (hardware.tty_style) attributes.tty_style = *hardware.tty_style;
  if (hardware.tty_monochrome) attributes.tty_monochrome = hardware.tty_monochrome;
  if (attributes.tty_monochrome.value_or(false)) attributes.blacklist_commands.insert("TEXTCOLOR");
  return attributes;
}

}  // namespace

// build_state reads laptop_ and pos_, so both must stay declared before state_.
Kernova::Kernova(Laptop& laptop, NodePos pos, const NodeConfig& config)
    : laptop_(&laptop), pos_(pos), state_(build_state(config)) {}

Kernova::State Kernova::build_state(const NodeConfig& config) {
  Game& game = laptop_->game;
  auto devices = std::make_unique<BlockDevices>(game, pos_, config.hardware->hw_capabilities, laptop_->cloud);
  devices->get_app_storage<OsRuntime>(DiskType::ram, os_store);
  const OsSystem* system = devices->get_app_storage<OsSystem>(DiskType::system, os_store);

  OsAttributes attributes = version_attributes(*config.hardware);
  // The later source wins: version, then hardware, then the player's stored choice. get_theme has
  // the same order but reads state_, which is not yet filled when the constructor gets here.
  std::string theme_name = attributes.custom_theme;
  if (config.hardware->custom_theme) theme_name = *config.hardware->custom_theme;
  if (system && system->theme) theme_name = *system->theme;
  Theme theme = laptop_->themes.get_theme(theme_name);
  return {game.map.read_node(pos_), &config, std::move(devices), std::move(attributes), std::move(theme), {}};
}

OsRuntime& Kernova::sysram() {
  return bdev().get_ram_disk().store<OsRuntime>(os_store);
}

OsSystem* Kernova::sysdata() {
  return bdev().get_app_storage<OsSystem>(DiskType::system, os_store);
}

NodeTimer Kernova::timer() {
  // Fetched on first use, and again after a reload, which leaves the field empty.
  if (!state_.timer) state_.timer = laptop_->game.map.node_timer_at(pos_);
  return state_.timer;
}

void Kernova::reload() {
  // The old devices are destroyed here, so references taken from sysram or sysdata before this
  // call must not be used after it.
  state_ = build_state(hwdef());
  // An object built afresh has not been cached yet.
  cache_first_access.reset();
  cache_last_access = 0;
}

void Kernova::swap_node(std::optional<std::string_view> new_node_name) {
  Node node = laptop_->game.map.read_node(pos_);
  std::string name = node.name();
  if (new_node_name) {
    // A name that belongs to no computer is ignored, and the node is only restyled.
    if (const NodeConfig* config = laptop_->node_config(*new_node_name)) {
      state_.hwdef = config;
      name = *new_node_name;
    }
  }
  int param2 = node.param2;
  if (hwdef().param2_mode == Param2Mode::colored_facing) {
    // Facing 3 with palette index 2 gives 3 + 32 * 2 = 67, and a stored 99 keeps its facing
    // because 99 % 32 = 3. The index must stay within 0 to 7, as 31 + 32 * 7 = 255 is the most
    // that fits the byte.
    param2 = param2 % facing_values + facing_values * theme().node_color();
  }
  set_infotext(hwdef().hardware->infotext);
  laptop_->game.map.exchange_node(pos_, name, static_cast<std::uint8_t>(param2));
  state_.node = laptop_->game.map.read_node(pos_);
}

void Kernova::switch_power(HardwareState state, std::optional<std::string_view> new_node_name) {
  switch (state) {
    case HardwareState::power_on:
      return power_on(new_node_name);
    case HardwareState::resume:
      return resume(new_node_name);
    case HardwareState::power_off:
      return power_off(new_node_name);
  }
}

void Kernova::power_on(std::optional<std::string_view> new_node_name) {
  // The memory is emptied while the old devices are still in place, and the cached object is
  // dropped unwritten. The reload must come before swap_node, which colours the node by the theme
  // just read. The caller needs its own shared pointer, since the cache may have held the last
  // other one.
  bdev().free_ram_disk();
  laptop_->kernova_cache.free(pos_);
  reload();
  swap_node(new_node_name);
  set_app();
}

void Kernova::resume(std::optional<std::string_view> new_node_name) {
  swap_node(new_node_name);
  // power_off pushed the interrupted app, so popping brings it back. If the launcher was showing,
  // nothing was pushed and the stack was already empty, so the pop falls back to the launcher.
  set_app(pop_app);
}

void Kernova::power_off(std::optional<std::string_view> new_node_name) {
  swap_node(new_node_name);
  set_app(power_off_view);
}

void Kernova::set_infotext(std::string_view text) {
  laptop_->game.map.node_metadata_at(pos_).meta_put_text(hover_text, text);
}

Theme Kernova::get_theme(std::optional<std::string_view> name) {
  if (name) return laptop_->themes.get_theme(*name);
  if (const OsSystem* system = sysdata(); system && system->theme) return laptop_->themes.get_theme(*system->theme);
  if (hwdef().hardware->custom_theme) return laptop_->themes.get_theme(*hwdef().hardware->custom_theme);
  return laptop_->themes.get_theme(os_attr().custom_theme);
}

void Kernova::set_theme(std::string_view name) {
  if (!laptop_->themes.find(name)) return;
  if (OsSystem* system = sysdata()) system->theme = std::string(name);
  // The theme must be renewed before swap_node, which takes the palette index from it.
  state_.theme = get_theme();
  swap_node();
  save();
}

void Kernova::appstack_add(std::string name) {
  sysram().stack.push_back(std::move(name));
}

std::optional<std::string> Kernova::appstack_pop() {
  std::vector<std::string>& stack = sysram().stack;
  if (stack.empty()) return std::nullopt;
  std::string top = std::move(stack.back());
  stack.pop_back();
  return top;
}

void Kernova::appstack_free() {
  sysram().stack.clear();
}

bool Kernova::is_app_compatible(std::string_view name) const {
  const AppDefinition* app = laptop_->apps.find(name);
  return app && app->info.versions.admits(os_attr().version);
}

bool Kernova::is_theme_compatible(std::string_view name) const {
  const ThemeDef* theme = laptop_->themes.find(name);
  return theme && theme->versions.admits(os_attr().version);
}

std::string Kernova::launcher_name() const {
  if (hwdef().hardware->custom_launcher) return *hwdef().hardware->custom_launcher;
  return os_attr().custom_launcher.value_or("launcher");
}

// Files the node's one timer under the current app, so it must run before current_app changes. An
// unarmed timer removes the app's entry, which makes resume_timer disarm it later.
void Kernova::save_timer() {
  OsRuntime& runtime = sysram();
  if (!runtime.current_app) return;
  state_.timer = laptop_->game.map.node_timer_at(pos_);
  if (state_.timer.timer_is_armed()) {
    runtime.app_timer[*runtime.current_app] = {state_.timer.timer_timeout(), state_.timer.timer_elapsed()};
  } else {
    erase_entry(runtime.app_timer, *runtime.current_app);
  }
}

void Kernova::resume_timer(std::optional<std::string_view> app_name) {
  OsRuntime& runtime = sysram();
  if (!app_name && runtime.current_app) app_name = *runtime.current_app;
  if (!app_name) return;
  const NodeTimer node_timer = timer();
  if (const SuspendedTimer* suspended = find_entry(runtime.app_timer, *app_name)) {
    node_timer.timer_restore(suspended->timeout, suspended->elapsed);
  } else {
    // An app without a saved timer must not inherit the one that the previous app left running.
    node_timer.timer_disarm();
  }
}

// The launcher clears the stack, pop_app takes its top, and another app first pushes the current
// one unless that is the launcher or the same app. Going from the launcher to "a" and then "b"
// leaves "a" on the stack, so a pop returns to it.
void Kernova::set_app(std::optional<std::string_view> app_name) {
  const std::string launcher = launcher_name();
  std::string app(app_name.value_or(launcher));
  const std::optional<std::string> current = sysram().current_app;
  if (app == launcher) {
    appstack_free();
  } else if (app == pop_app) {
    app = appstack_pop().value_or(launcher);
  } else if (current && *current != launcher && *current != app) {
    appstack_add(*current);
  }

  const AppDefinition* definition = laptop_->apps.find(app);
  // An unregistered app gives way to the launcher, which also clears the stack.
  if (!definition) return set_app();

  // Showing the same app again leaves its timer running undisturbed.
  if (current != app) {
    save_timer();
    resume_timer(app);
  }
  sysram().current_app = app;
  AppContext context(*definition);
  show(context);
  save();
  // Writes the switch to the node at once instead of waiting for the cache to expire. The cache
  // lets go of the object here, so the caller's shared pointer has to keep it alive.
  laptop_->kernova_cache.sync_and_free(*this);
}

void Kernova::show(AppContext& context) {
  const std::optional<FormMarkup> screen = app_screen(context, *this);
  // Without a screen from the app, the node keeps the form it had.
  if (screen) laptop_->game.map.node_metadata_at(pos_).meta_put_text(node_form, screen->text());
}

std::optional<AppContext> Kernova::start_event(PlayerHandle sender) {
  const std::string app = sysram().current_app.value_or(launcher_name());
  const AppDefinition* definition = laptop_->apps.find(app);
  if (!definition) {
    set_app();
    return std::nullopt;
  }
  sysram().current_player = login_name(sender);
  return std::optional<AppContext>(std::in_place, *definition);
}

void Kernova::finish_event(AppContext& context, bool reshow, PlayerHandle sender) {
  // An app that the handler switched to has already been drawn by set_app. The records are fetched
  // anew, since the handler may have restarted the computer and replaced its devices.
  if (sysram().current_app == context.definition.name && reshow) show(context);
  sysram().last_player = login_name(sender);
  save();
}

void Kernova::save() {
  bdev().sync_cloud();
  laptop_->kernova_cache.set(shared_from_this());
}

}  // namespace terravox

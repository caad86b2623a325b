#pragma once

namespace terravox {

class Bans;
class BlockLoader;
class Chat;
class Clock;
class Crafts;
class DetachedInventories;
class Effects;
class Environment;
class GameHooks;
class ItemTable;
class Lighting;
class Liquids;
class Log;
class Map;
class MapGenerator;
class ModRoster;
class ModStores;
class NodeActions;
class Objects;
class Players;
class Rollback;
class SeededRandom;
class Server;
class Settings;
class WorldFiles;
class WorldStore;

/// What the layers above make of the platform. The platform only hands it back to handler slots, unopened.
struct Game;

/// The platform's services, for each other's use. `Server` owns them and builds them in this order, so a constructor
/// may keep the bundle but use only the services listed before its own, and never `server`, `hooks` or `game`.
struct Platform {
  Server& server;
  GameHooks& hooks;
  Game& game;

  Log& log;
  const Environment& environment;
  WorldStore& store;
  WorldFiles& world_files;
  Settings& settings;
  Clock& clock;
  SeededRandom& random;
  ModRoster& mods;
  ModStores& mod_stores;

  ItemTable& item_table;
  Crafts& crafts;
  DetachedInventories& detached_inventories;

  Map& map;
  Lighting& lighting;
  Liquids& liquids;
  NodeActions& node_actions;
  Rollback& rollback;
  MapGenerator& mapgen;
  BlockLoader& blocks;

  Objects& objects;
  Bans& bans;
  Players& players;
  Chat& chat;
  Effects& effects;
};

}  // namespace terravox

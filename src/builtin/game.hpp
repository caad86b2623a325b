#pragma once

#include "platform/platform.hpp"

namespace terravox {

class Accounts;
class ChatCommands;
class GenerationRegistry;
class HudBars;
class Hunger;
class ItemRegistry;
class PlayerRotation;
class Privileges;
class Scheduler;
class Tongulib;
struct Handlers;
struct Operations;

/// All of one game, as references to its services. A file includes only the services that it uses.
///
/// The handler slots of definitions get it as their first argument, so a slot can simply name a function. Callbacks
/// (handler lists, delayed calls, commands) capture what they need.
struct Game {
  /// For the few platform functions that take the whole bundle.
  Platform& platform;
  Server& server;
  Log& log;
  const Environment& environment;
  Settings& settings;
  Clock& clock;
  SeededRandom& random;
  ModRoster& mods;
  ModStores& mod_stores;
  WorldFiles& world_files;

  Map& map;
  BlockLoader& blocks;
  MapGenerator& mapgen;
  Crafts& crafts;
  DetachedInventories& detached_inventories;
  Objects& objects;
  Players& players;
  Chat& chat;
  Effects& effects;

  Tongulib& tongulib;
  Operations& operations;
  ItemRegistry& items;
  Handlers& handlers;
  PlayerRotation& rotation;
  GenerationRegistry& generation;
  Scheduler& scheduler;
  Privileges& privileges;
  Accounts& accounts;
  ChatCommands& commands;
  HudBars& hud;
  Hunger& hunger;
};

}  // namespace terravox

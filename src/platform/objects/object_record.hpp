#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/map/blocks/loaded_blocks.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "support/memory/large_page_memory.hpp"

namespace terravox {

/// An object's place in the list of one grid cell. A walk along the list reads only `next`, which comes first, so
/// that it shares a cache line with what the record keeps just before the link.
struct GridLink {
  ObjectRecord* next = nullptr;
  ObjectRecord* previous = nullptr;
  NodePos cell;
  /// Where the grid keeps that cell, so that what stays in it needs no lookup.
  std::uint32_t slot = 0;
};

/// Where an object is in its life: removal tells the others first, and frees it only at the end of the step.
enum class Presence : std::uint8_t {
  live,
  /// Its riders and its parent are being told. It can still be read, but not be removed or boarded again.
  leaving,
  gone,
};

/// All that the platform keeps of one object, with what every step reads first.
/// It keeps its address until the end of the step in which it is removed.
struct ObjectRecord {
  ObjectHandle handle;
  Presence presence = Presence::gone;
  /// Whether `body_link` holds it: `ObjectTable` lists the solid bodies apart, until they are gone.
  bool is_listed_body = false;
  /// Whether `player_link` holds it: `ObjectTable` lists the players apart, until they leave. It fills what lay unused
  /// before the position, so that every move can test it without reading further into the record.
  bool is_listed_player = false;
  /// What its entity's turns read, from its start: the entity tells when it is made. It fills room that the front's
  /// fields leave, so that the prefetcher reads it with the rest.
  std::uint16_t entity_bytes_in_use = 0;
  /// Whether its entity rests: its turns wait in `RestingTurns` until what they read changes. Whatever changes the
  /// record clears it, and the next turn is a whole one. It lies with the flags, so that a turn tells it at once.
  bool is_resting = false;
  /// Whether `kin_link` holds it: `ObjectTable` lists apart the entities that look for their own kind near them.
  bool is_listed_kin = false;
  /// Changed only through `ObjectTable`, which keeps the grids in step with it.
  Vec3 position = nowhere;
  GridLink fine_link;
  GridLink block_link;
  /// The block of its position when last looked for, so that its turns need not look it up again.
  LoadedBlocks::Remembered home_block;

  /// Null for a player.
  std::unique_ptr<Entity> entity;
  ObjectRecord* parent = nullptr;
  std::vector<ObjectRecord*> children;
  Vec3 velocity;
  Vec3 acceleration;
  Objects::Contact contact;
  ObjectProperties properties;

  double heading = 0;
  int health = 0;
  ArmorRatings armor;
  AttachmentPose pose;
  std::string texture_modifier;
  Animation animation;
  /// The links come last, so that what every turn reads keeps its place at the front. Just before them lies what a
  /// moving body's search for others reads of each solid body that it passes, in one cache line with the `next` that
  /// the search follows: `ObjectTable` keeps it while `body_link` holds the body.
  alignas(64) Box body_box;
  bool is_carried_body = false;
  GridLink body_link;
  GridLink player_link;
  GridLink kin_link;

  /// Every turn reads a record, and thousands lie scattered: they live on large pages, each beginning a cache line.
  static void* operator new(std::size_t size) { return large_page_memory::allocate(size); }
  static void operator delete(void* record, std::size_t size) noexcept { large_page_memory::release(record, size); }

  bool is_live() const { return presence == Presence::live; }
  bool is_live_entity() const { return is_live() && entity; }
  /// Such bodies stop each other.
  bool is_solid_body() const { return properties.ent_collides_with_nodes && properties.ent_collides_with_objects; }
  Box world_box() const { return properties.ent_collision_box.sorted().moved_by(position); }
};

}  // namespace terravox

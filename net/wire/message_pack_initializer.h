// The start-up step that fixes how every MessagePack value of the client is looked up: one
// composite resolver, asked in this order,
//   1. the RPC records' generated resolver (argument tuples, argument enums and collections),
//   2. the engine's value types, falling back to the standard resolver,
//   3. the asset manifest and GUID-map records (ResourcesMessagePackResolver),
//   4. the standard resolver,
// installed as the serializer's process-wide default options (no compression). It runs once
// at load, before anything is serialized: the composite refuses a later registration.
//
// Libraries above this one hand their resolver in with SetResolver before RegisterResolvers
// runs, one call each; an empty slot is left out of the chain.
#pragma once

#include <array>
#include <cstddef>

#include "engine/net/message_pack_resolver.h"

class MessagePackInitializer {
 public:
  enum class ResolverSlot : std::size_t {
    RemoteCalls = 0,
    EngineTypes = 1,
    Resources = 2,
    Standard = 3
  };
  static constexpr std::size_t kSlotCount = 4;

  MessagePackInitializer() = delete;

  // Fills one place of the chain; nullptr empties it. Throws rt::InvalidOperationException
  // once the chain has served a lookup.
  static void SetResolver(ResolverSlot slot, const eng::IMessagePackFormatterResolver* resolver);
  static const eng::IMessagePackFormatterResolver* GetResolver(ResolverSlot slot);

  // Registers the filled slots, in order, with the process-wide composite resolver and makes
  // the default options carry it.
  static void RegisterResolvers();
};

// Serves the MessagePack formatters of the bundle manifest and GUID-map records (and the
// collections they hold); every other type is left to the next resolver of the chain.
#pragma once

#include "engine/net/message_pack_resolver.h"

class ResourcesMessagePackResolver final : public eng::MessagePackTableResolver {
 public:
  static const ResourcesMessagePackResolver& Instance();

 private:
  ResourcesMessagePackResolver();
};

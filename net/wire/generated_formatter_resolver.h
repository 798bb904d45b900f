// The first resolver of the formatter chain: the argument tuples of the service operations,
// the enums that travel as arguments and the collection types used as arguments. Records are
// not served here; they fall through to the later resolvers.
#pragma once

#include "engine/net/message_pack_resolver.h"

class GeneratedFormatterResolver final : public eng::MessagePackTableResolver {
 public:
  static const GeneratedFormatterResolver& Instance();

 private:
  GeneratedFormatterResolver();
};

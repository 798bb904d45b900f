// The per-call methods of one group of the call table, written from their rows.
#include "net/calls/per_call_send.h"

#undef CALLS_GROUP
#define CALLS_GROUP(group) CALLS_GROUP_##group
#define CALLS_GROUP_ACCOUNT 1
#define Caller(parameter) parameter
#define CALL CALLS_DEFINE
#define OWN(...)

namespace Corvel::Client::Network {
#include "net/calls/per_call_table.def"
}  // namespace Corvel::Client::Network

#undef CALL
#undef OWN
#undef Caller
#undef CALLS_GROUP_ACCOUNT
#undef CALLS_GROUP
#define CALLS_GROUP(group) 1

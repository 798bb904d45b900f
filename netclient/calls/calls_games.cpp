// The per-call methods of the call table's games group.
#define CALLS_GROUP_GAMES 1
#include "netclient/calls/per_call_group.inc"

// The per-call methods of the call table's account group.
#define CALLS_GROUP_ACCOUNT 1
#include "netclient/calls/per_call_group.inc"

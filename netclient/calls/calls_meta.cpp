// The per-call methods of the call table's meta group.
#define CALLS_GROUP_META 1
#include "netclient/calls/per_call_group.inc"

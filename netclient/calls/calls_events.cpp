// The per-call methods of the call table's events group.
#define CALLS_GROUP_EVENTS 1
#include "netclient/calls/per_call_group.inc"

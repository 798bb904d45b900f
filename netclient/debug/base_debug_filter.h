// The diagnostic filters' dumps of request records (the dump itself lives with the wire codec,
// which every call's request passes): member values in member order, secrets masked.
#pragma once

#include "net/wire/record_dump.h"

namespace Corvel::Client::Network {

class Base_Debug_Filter : public Corvel::Wire::RecordDump {};

}  // namespace Corvel::Client::Network

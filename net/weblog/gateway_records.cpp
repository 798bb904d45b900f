#include "net/weblog/gateway_records.h"

#include "engine/runtime/json_record.h"

namespace Corvel::Client::Network {

RT_JSON_DEFINE(Body_Gateway_Request)
RT_JSON_DEFINE(Data_Gateway)

}  // namespace Corvel::Client::Network

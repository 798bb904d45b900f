/*
 * Supplies the JSON support that the header declares for the mission record and its list wrapper.
 */
#include "cash/missions/data_cash_exchange.h"

#include "engine/runtime/json_record.h"

namespace Corvel {

RT_JSON_DEFINE(Data_CashExchange)
RT_JSON_DEFINE(CashExchangeListWrapper)

}  // namespace Corvel

#include "net/wire/generated_formatter_resolver.h"

#include <cstdint>

#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"
#include "net/wire/argument_tuple.h"

namespace generated_formatter_resolver_detail {

using Corvel::Wire::ArgumentTuple;
using Str = rt::NStr;
using Decimal = rt::Decimal;
using DateTime = rt::DateTime;

// One line per type that crosses the service boundary as an argument. The argument tuples
// whose element types belong to records or enums not yet in the protocol library join here
// as those land:
//   (LOGIN_PLATFORM_TYPE, string), (MINIGAME_ID, Component_Bumble_Bee), (MINIGAME_ID, bool),
//   (MINIGAME_ID, list of ItemTypeValue), (MINIGAME_ID, int, int, bool), (MINIGAME_ID, int, int),
//   (MINIGAME_ID, long, list of ItemTypeValue), (MINIGAME_ID, long, list of int),
//   (PURCHASE_TYPE, int, int), (PURCHASE_TYPE, int), (PURCHASE_TYPE, string x3, int, int),
//   (PURCHASE_TYPE, string x4, int, int, bool), (int, Info_Raffle_Claim),
//   (long, WITHDRAWAL_TYPE, string, string), the sign-in tuples with LOGIN_PLATFORM_TYPE and
//   DeviceInfo, (string, int, GameData, int, map int to int, map QUEST_GAME_ATTAIN to int),
//   (string, int, PURCHASEDETAIL_TYPE, PURCHASE_TYPE, PURCHASEDETAIL_RESULT, string),
//   (string, string, DeviceInfo, string), map QUEST_GAME_ATTAIN to int, and the enums
//   LOGIN_PLATFORM_TYPE, MINIGAME_ID, PURCHASE_TYPE, PURCHASEDETAIL_RESULT,
//   PURCHASEDETAIL_TYPE, QUEST_GAME_ATTAIN, TutorialStep, WITHDRAWAL_TYPE.
void Fill(eng::MessagePackTableResolver& table) {
  namespace S = Corvel::Shared;
  table.Add<ArgumentTuple<bool, bool>>();
  table.Add<ArgumentTuple<Decimal, Decimal>>();
  table.Add<ArgumentTuple<Decimal, int32_t>>();
  table.Add<ArgumentTuple<int32_t, bool, int32_t>>();
  table.Add<ArgumentTuple<int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, DateTime>>();
  table.Add<ArgumentTuple<int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t, int32_t, bool, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t>>();
  table.Add<ArgumentTuple<int32_t, int64_t, Str>>();
  table.Add<ArgumentTuple<int32_t, Str>>();
  table.Add<ArgumentTuple<Str, bool>>();
  table.Add<ArgumentTuple<Str, int32_t>>();
  table.Add<ArgumentTuple<Str, int64_t, Str>>();
  table.Add<ArgumentTuple<Str, Str, bool>>();
  table.Add<ArgumentTuple<Str, Str, Str, Str, Str>>();
  table.Add<ArgumentTuple<Str, Str, Str>>();
  table.Add<ArgumentTuple<Str, Str>>();
  table.Add<rt::Dictionary<int32_t, int32_t>>();
  table.Add<rt::NList<S::ItemTypeValue>>();
  table.Add<rt::NList<int32_t>>();
  // Enums: their 32-bit value in the smallest integer form, defined members or not.
  table.Add<S::LOBBY_CLASSIFICATION_TYPE>();
  table.Add<S::RedDotType>();
}

}  // namespace generated_formatter_resolver_detail

GeneratedFormatterResolver::GeneratedFormatterResolver()
    : eng::MessagePackTableResolver("GeneratedFormatterResolver") {
  generated_formatter_resolver_detail::Fill(*this);
}

const GeneratedFormatterResolver& GeneratedFormatterResolver::Instance() {
  static const GeneratedFormatterResolver instance;
  return instance;
}

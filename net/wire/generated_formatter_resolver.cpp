#include "net/wire/generated_formatter_resolver.h"

#include <cstdint>
#include <optional>

#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/shared_values.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/secret_text.h"

namespace generated_formatter_resolver_detail {

using Corvel::Wire::ArgumentTuple;
using Str = rt::NStr;
using Decimal = rt::Decimal;
using DateTime = rt::DateTime;
using Bytes = rt::NList<uint8_t>;
using Secret = Corvel::Wire::SecretText;

// One line per type that crosses the service boundary as an argument; the game-end maps may be
// absent (nil), so the tuple holds them as optional maps.
// Credentials and payment data (auth codes, passwords, card data, tokens, nonces) travel as
// SecretText, a string on the wire, so an operation that sends one has a tuple of its own where
// it shares a parameter list with another (CheckAuthCode, the e-mail verifications); the byte
// arrays (the profile photo) travel as NList<uint8_t>, in the bin family.
void Fill(eng::MessagePackTableResolver& table) {
  namespace S = Corvel::Shared;
  using Device = rt::Ref<S::DeviceInfo>;
  using Login = S::LOGIN_PLATFORM_TYPE;
  using Minigame = S::MINIGAME_ID;
  using Purchase = S::PURCHASE_TYPE;
  table.Add<ArgumentTuple<Login, Str>>();
  table.Add<ArgumentTuple<Login, Secret>>();
  table.Add<ArgumentTuple<Minigame, rt::Ref<S::Component_Bumble_Bee>>>();
  table.Add<ArgumentTuple<Minigame, bool>>();
  table.Add<ArgumentTuple<Minigame, rt::NList<S::ItemTypeValue>>>();
  table.Add<ArgumentTuple<Minigame, int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<Minigame, int32_t, int32_t>>();
  table.Add<ArgumentTuple<Minigame, int64_t, rt::NList<S::ItemTypeValue>>>();
  table.Add<ArgumentTuple<Minigame, int64_t, rt::NList<int32_t>>>();
  table.Add<ArgumentTuple<Purchase, int32_t, int32_t>>();
  table.Add<ArgumentTuple<Purchase, int32_t>>();
  table.Add<ArgumentTuple<Purchase, Secret, Str, Str, int32_t, int32_t>>();
  table.Add<ArgumentTuple<Purchase, Secret, Secret, Secret, Secret, int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<bool, bool>>();
  table.Add<ArgumentTuple<Decimal, Decimal>>();
  table.Add<ArgumentTuple<Decimal, int32_t>>();
  table.Add<ArgumentTuple<int32_t, bool, int32_t>>();
  table.Add<ArgumentTuple<int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, rt::Ref<S::Info_Raffle_Claim>>>();
  table.Add<ArgumentTuple<int32_t, DateTime>>();
  table.Add<ArgumentTuple<int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t, int32_t, bool, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t, int32_t, bool>>();
  table.Add<ArgumentTuple<int32_t, int32_t>>();
  table.Add<ArgumentTuple<int32_t, int64_t, Str>>();
  table.Add<ArgumentTuple<int32_t, Str>>();
  table.Add<ArgumentTuple<int64_t, S::WITHDRAWAL_TYPE, Str, Str>>();
  table.Add<ArgumentTuple<Str, Login, Str, Device, Str>>();
  table.Add<ArgumentTuple<Str, Login, Str, Str, Device, Str>>();
  table.Add<
      ArgumentTuple<Str, Login, Str, Str, Secret, Str, int32_t, Bytes, Device, Str, int32_t>>();
  table.Add<ArgumentTuple<Str, Login, Str, Str, Secret>>();
  table.Add<ArgumentTuple<Str, Login, Str>>();
  table.Add<ArgumentTuple<Str, bool>>();
  table.Add<ArgumentTuple<Str, int32_t, rt::Ref<S::GameData>, int32_t,
                          std::optional<rt::Dictionary<int32_t, int32_t>>,
                          std::optional<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>>>>();
  table.Add<ArgumentTuple<Str, int32_t, S::PURCHASEDETAIL_TYPE, Purchase, S::PURCHASEDETAIL_RESULT,
                          Str>>();
  table.Add<ArgumentTuple<Str, int32_t, Bytes, int32_t, int32_t>>();
  table.Add<ArgumentTuple<Str, int32_t, Bytes, int32_t>>();
  table.Add<ArgumentTuple<Str, int32_t>>();
  table.Add<ArgumentTuple<Str, int64_t, Str>>();
  table.Add<ArgumentTuple<Str, Str, Device, Str>>();
  table.Add<ArgumentTuple<Str, Str, bool>>();
  table.Add<ArgumentTuple<Str, Str, Str, Secret, Secret>>();
  table.Add<ArgumentTuple<Str, Str, Secret>>();
  table.Add<ArgumentTuple<Str, Str, Str>>();
  table.Add<ArgumentTuple<Str, Str>>();
  table.Add<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>>();
  table.Add<rt::Dictionary<int32_t, int32_t>>();
  table.Add<rt::NList<S::ItemTypeValue>>();
  table.Add<rt::NList<int32_t>>();
  // Enums: their 32-bit value in the smallest integer form, defined members or not.
  table.Add<S::LOBBY_CLASSIFICATION_TYPE>();
  table.Add<Login>();
  table.Add<Minigame>();
  table.Add<Purchase>();
  table.Add<S::PURCHASEDETAIL_RESULT>();
  table.Add<S::PURCHASEDETAIL_TYPE>();
  table.Add<S::QUEST_GAME_ATTAIN>();
  table.Add<S::RedDotType>();
  table.Add<S::TutorialStep>();
  table.Add<S::WITHDRAWAL_TYPE>();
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

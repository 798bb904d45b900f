// Every operation of the lobby service as the loopback tests call it: its path, whether it is
// a test operation, the call, and the argument bytes it must send; built in two units.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/protocol/lobby_service.h"
#include "net/protocol/tests/loopback_calls.h"
#include "net/protocol/tests/wire_bytes.h"

namespace lobby_service_calls {

namespace S = Corvel::Shared;
using protocol_test::Pending;
using protocol_test::WireBytes;
using Attributes = rt::Dictionary<int32_t, int32_t>;
using Attainments = rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>;

inline const rt::DateTime kNewYear(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
inline constexpr uint32_t kNewYearSeconds = 0x65920080;

struct Call {
  const char* method;
  bool test_operation;
  std::function<Pending(S::LobbyServiceClient&)> send;
  std::function<void(WireBytes&)> expected;
};

// The records the calls send, and their expected bytes.
rt::NList<S::ItemTypeValue> Gems(int32_t count);
void PackGems(WireBytes& b, int32_t count);
rt::Ref<S::Info_Raffle_Claim> Claim();
// The claim above: ten elements, the record array itself.
void PackClaim(WireBytes& b);
rt::Ref<S::GameData> Log();
void PackLog(WireBytes& b);
rt::Ref<S::GEOInfo> Location();
// The location above: thirteen elements, its coordinates as float32.
void PackLocation(WireBytes& b);

// The operations in the service's order: the first 64, then the rest.
std::vector<Call> FirstCalls();
std::vector<Call> SecondCalls();

}  // namespace lobby_service_calls

// The game end's arguments as the client sends them, read back from the hex body the stand-in
// prints for a call (its --call-body flag).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"
#include "net/protocol/game_room_records.h"

namespace e2e {

struct GameEndArgs {
  rt::NStr roomId;
  int32_t score = 0;
  rt::Ref<Corvel::Shared::GameData> gameData;

  template <class V>
  static void Describe(V& v) {
    using R = GameEndArgs;
    v.Type(rt::RecordType("GameEndArgs"));
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("score", &R::score).Key(1));
    v.Member(rt::Field("gameData", &R::gameData).Key(2));
  }
};

inline std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace e2e

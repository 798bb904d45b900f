#include "apps/standin/standin_rooms.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/base_response.h"
#include "net/protocol/game_room_records.h"

namespace standin {

namespace {

namespace Sh = Corvel::Shared;

constexpr const char* kGameStart = "/ILobbyService/GameStart";
constexpr const char* kGameEnd = "/ILobbyService/GameEnd";
constexpr const char* kInProgress = "/ILobbyService/GetGame_In_Progress";
constexpr const char* kResume = "/ILobbyService/GameResume";

// Whether an answered call succeeded: a zero status and an answer whose error code is success.
bool Succeeded(int status, const std::vector<uint8_t>& reply) {
  if (status != 0) return false;
  try {
    return eng::MessagePackSerializer::Deserialize<Sh::Base_Response>(reply).IsSuccess();
  } catch (const std::exception&) {
    return false;
  }
}

// The room a game end names: the first member of its arguments.
std::optional<std::string> EndedRoom(const std::vector<uint8_t>& request) {
  try {
    eng::MessagePackReader reader(request);
    if (reader.PeekType() != eng::MessagePackType::Array || reader.ReadArrayHeader() == 0)
      return std::nullopt;
    if (reader.PeekType() != eng::MessagePackType::String) return std::nullopt;
    return reader.ReadString();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<RoomLedger::Room> RoomLedger::Load() const {
  std::vector<Room> rooms;
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Room room;
    if (words >> room.id >> room.gameType >> room.category) rooms.push_back(std::move(room));
  }
  return rooms;
}

void RoomLedger::Store(const std::vector<Room>& rooms) const {
  std::ofstream out(path_, std::ios::trunc);
  for (const Room& room : rooms)
    out << room.id << ' ' << room.gameType << ' ' << room.category << '\n';
}

void RoomLedger::Note(const std::string& method, const std::vector<uint8_t>& request, int status,
                      const std::vector<uint8_t>& reply) {
  if (path_.empty() || (method != kGameStart && method != kGameEnd) || !Succeeded(status, reply))
    return;
  const std::lock_guard lock(mutex_);
  std::vector<Room> rooms = Load();
  if (method == kGameStart) {
    Sh::GameStart start;
    try {
      start = eng::MessagePackSerializer::Deserialize<Sh::GameStart>(reply);
    } catch (const std::exception&) {
      return;
    }
    const std::string id =
        start.roomId.IsNullOrEmpty() ? std::string() : std::string(start.roomId.Value());
    // A room id is one word of the file's lines.
    if (id.empty() || id.find_first_of(" \t\r\n") != std::string::npos) return;
    std::erase_if(rooms, [&](const Room& room) { return room.id == id; });
    rooms.push_back({id, static_cast<int32_t>(start.gameType), start.category});
  } else {
    const std::optional<std::string> id = EndedRoom(request);
    if (!id) return;
    std::erase_if(rooms, [&](const Room& room) { return room.id == *id; });
  }
  Store(rooms);
}

std::optional<std::vector<uint8_t>> RoomLedger::Answer(const std::string& method) const {
  if (path_.empty() || (method != kInProgress && method != kResume)) return std::nullopt;
  std::vector<Room> rooms;
  {
    const std::lock_guard lock(mutex_);
    rooms = Load();
  }
  if (rooms.empty()) return std::nullopt;
  const Room& room = rooms.front();
  const rt::DateTime expires = rt::DateTime::UtcNow().AddHours(1);
  if (method == kInProgress) {
    Sh::Game_In_Progress progress;
    progress.gameType = static_cast<Sh::GameType>(room.gameType);
    progress.roomId = rt::NStr(room.id);
    progress.expireDate = expires;
    progress.league_category = room.category;
    return eng::MessagePackSerializer::Serialize(progress);
  }
  Sh::GameResume resume;
  resume.gameType = static_cast<Sh::GameType>(room.gameType);
  resume.expireDate = expires;
  resume.category = room.category;
  return eng::MessagePackSerializer::Serialize(resume);
}

}  // namespace standin

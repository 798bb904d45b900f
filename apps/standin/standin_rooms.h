// The stand-in's rooms in progress, as a real game server keeps them for a client that comes
// back: a room whose start was answered stays in progress until its game end is answered with
// success. With a file (--rooms FILE) the rooms outlive the stand-in, so that a second run
// against a new stand-in finds the game the first run could not end:
//
//   RoomLedger rooms("build/run/rooms.txt");
//   rooms.Note(request.method, request.body, reply);        // after every answered call
//   if (auto answer = rooms.Answer(request.method)) ...      // before the scripted answers
//
// The file holds one line per room: its id, game type and league category. Without a file the
// ledger keeps and answers nothing, and every call gets the usual answers.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class RoomLedger {
 public:
  explicit RoomLedger(std::string path) : path_(std::move(path)) {}

  // Notes an answered call: a started room ("/ILobbyService/GameStart" answered with success)
  // goes in progress, a room whose "/ILobbyService/GameEnd" was answered with success is over.
  // status is the call's gRPC status, reply its answer.
  void Note(const std::string& method, const std::vector<uint8_t>& request, int status,
            const std::vector<uint8_t>& reply);
  // While a room is in progress: the answers of "/ILobbyService/GetGame_In_Progress" (that room)
  // and "/ILobbyService/GameResume" (its game, not forfeited, open for another hour); none
  // otherwise, and for every other method.
  std::optional<std::vector<uint8_t>> Answer(const std::string& method) const;

 private:
  struct Room {
    std::string id;
    int32_t gameType = 0;
    int32_t category = 0;
  };
  std::vector<Room> Load() const;
  void Store(const std::vector<Room>& rooms) const;

  std::string path_;
  mutable std::mutex mutex_;
};

}  // namespace standin

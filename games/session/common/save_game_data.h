// The local save store the games share: a game's save record written through the foundation's
// MessagePack store, encrypted with a per-room key made at every save from a fresh random text
// and the room id; the random text is kept in stored settings under the game's key.
//
// The file and its text must stay a pair: a save stores the new text under a pending key
// first (written to disk), then replaces the file, then makes the text current (written
// again). An interruption at any point leaves a text that opens the file on disk: the current
// one, or the pending one, which a load then makes current. A save settles a pending text left
// behind in the same way before it stores its own, so it never overwrites the only text that
// opens the file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/message_pack_save.h"

namespace Corvel::Game {

class Save_Game_Data {
 public:
  // Characters of the random text (six random bytes in Base64).
  static constexpr int KeyLength = 8;

  // Six bytes of a cryptographic random source as Base64 text.
  static std::string GetRandomString();
  static void SavePrefValue(const std::string& key, std::string_view value);
  // "" when nothing is stored.
  static std::string LoadPrefValue(const std::string& key);
  // The random text followed by the room id; the store uses its first 16 bytes.
  static std::string GetEncKey(std::string_view roomId, std::string_view randomText);
  // Where a save keeps its new text until the file is written.
  static std::string PendingPrefKey(std::string_view prefKey);

  template <class T>
  static bool Save(std::string_view fileName, const std::string& prefKey, std::string_view roomId,
                   const T& record) {
    Settle<T>(fileName, prefKey, roomId);
    const std::string text = GetRandomString();
    const std::string pending = PendingPrefKey(prefKey);
    SavePrefValue(pending, text);
    WriteSettings();
    Step(1);
    const bool saved = Store().Save(fileName, record, GetEncKey(roomId, text), false);
    Step(2);
    if (saved) SavePrefValue(prefKey, text);
    ClearPrefValue(pending);
    WriteSettings();
    Step(3);
    return saved;
  }

  // The record, or empty (a missing file without a message; an unreadable one logged once,
  // after both texts were tried).
  template <class T>
  static std::optional<T> Load(std::string_view fileName, const std::string& prefKey,
                               std::string_view roomId) {
    auto current = Store().TryLoad<T>(fileName, GetEncKey(roomId, LoadPrefValue(prefKey)), false);
    if (!current.failed) return std::move(current.record);
    const std::string pending = LoadPrefValue(PendingPrefKey(prefKey));
    if (!pending.empty()) {
      auto second = Store().TryLoad<T>(fileName, GetEncKey(roomId, pending), false);
      if (!second.failed) {
        MakePendingCurrent(prefKey, pending);
        return std::move(second.record);
      }
    }
    Store().LogLoadFailed(current.failure, fileName, false);
    return std::nullopt;
  }

  // Deletes the file; the stored text stays.
  static bool Delete(std::string_view fileName);

  // Test hook: called after each step of a save (1: pending text written, 2: file saved,
  // 3: text made current). Throwing from it stops the save there, as an interruption would.
  static void SetStepHookForTesting(std::function<void(int step)> hook);

 private:
  // A pending text left by an interrupted save becomes current when it opens the file and the
  // current text does not; either way the pending key is cleared.
  template <class T>
  static void Settle(std::string_view fileName, const std::string& prefKey,
                     std::string_view roomId) {
    const std::string pending = LoadPrefValue(PendingPrefKey(prefKey));
    if (pending.empty()) return;
    const auto current =
        Store().TryLoad<T>(fileName, GetEncKey(roomId, LoadPrefValue(prefKey)), false);
    if (current.failed && !Store().TryLoad<T>(fileName, GetEncKey(roomId, pending), false).failed) {
      MakePendingCurrent(prefKey, pending);
      return;
    }
    ClearPrefValue(PendingPrefKey(prefKey));
    WriteSettings();
  }

  static Save_Message_Pack_Local& Store();
  static void MakePendingCurrent(const std::string& prefKey, const std::string& pending);
  static void ClearPrefValue(const std::string& key);
  static void WriteSettings();
  static void Step(int step);
};

}  // namespace Corvel::Game

/*
 * Loads the shown-alarm records once at construction, answers lookups from memory and writes the
 * whole set back on each change. SetView adds a record and calls Save, which first runs RemoveEnd
 * so that run-out records don't reach the store.
 */
#include "lobby/file_broad_casting.h"

#include <vector>

#include "appcore/services/manager_time.h"
#include "foundation/save/message_pack_save.h"

namespace Corvel::UI::BroadCasting {

namespace {
// Per user, not enciphered.
constexpr bool kIdCommon = false;
// Load and Save share this value, so a file is read the way it was written.
constexpr bool kEnciphered = false;
}  // namespace

File_Broad_Casting::File_Broad_Casting() {
  auto& store = Save_Message_Pack_LocalManager::Instance();
  if (!store.Contains(BRAODCASTING_DATA_KEY, kIdCommon)) return;
  if (auto loaded = store.Load<Data_Broad_Casting>(BRAODCASTING_DATA_KEY, kIdCommon, kEnciphered)) {
    _data = std::move(*loaded);
  }
}

// Tests presence alone: a record past its end time still counts until RemoveEnd drops it.
bool File_Broad_Casting::IsView(int64_t id) const {
  return _data._ViewCasting && _data._ViewCasting->ContainsKey(id);
}

void File_Broad_Casting::SetView(int64_t id, const rt::DateTime& endTime) {
  // A loaded record may carry no dictionary, so one is made before the first use.
  if (!_data._ViewCasting) _data._ViewCasting = Data_Broad_Casting::Alarms{};
  if (_data._ViewCasting->ContainsKey(id)) return;
  auto alarm = std::make_shared<Data_Broad_Casting_Alarm>();
  alarm->id = id;
  alarm->endTime = endTime;
  _data._ViewCasting->Add(id, alarm);
  Save();
}

void File_Broad_Casting::Save() {
  RemoveEnd();
  Save_Message_Pack_LocalManager::Instance().Save(BRAODCASTING_DATA_KEY, _data, kIdCommon,
                                                  kEnciphered);
}

void File_Broad_Casting::RemoveEnd() {
  if (!_data._ViewCasting) return;
  const rt::DateTime now = ::Game::Manager_Time::Instance().GetCurrentTime();
  // Ids are gathered first because removing entries inside the loop would change the dictionary
  // while it is being walked. Null records go too.
  std::vector<int64_t> ended;
  for (const auto& [id, alarm] : *_data._ViewCasting) {
    if (!alarm || alarm->endTime <= now) ended.push_back(id);
  }
  for (int64_t id : ended) _data._ViewCasting->Remove(id);
}

// The records in memory stay, so a later Save writes them out again.
void File_Broad_Casting::Delete() {
  Save_Message_Pack_LocalManager::Instance().Delete(BRAODCASTING_DATA_KEY, kIdCommon);
}

}  // namespace Corvel::UI::BroadCasting

// The broadcast ticker's memory of shown alarms: per signed-in user, which alarm ids were
// already rolled and until when they stay suppressed. Saved with the MessagePack save store
// (not enciphered) as "Data_Broad_Casting"; expired records are dropped at each save.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/ref.h"
#include "foundation/core/singleton.h"

namespace Corvel::UI::BroadCasting {

struct Data_Broad_Casting_Alarm {
  int64_t id = 0;
  // Until when the alarm counts as shown.
  rt::DateTime endTime;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.BroadCasting.Data_Broad_Casting_Alarm"));
    v.Member(rt::Field("id", &Data_Broad_Casting_Alarm::id).Key(0));
    v.Member(rt::Field("endTime", &Data_Broad_Casting_Alarm::endTime).Key(1));
  }
};

struct Data_Broad_Casting {
  using Alarms = rt::Dictionary<int64_t, rt::Ref<Data_Broad_Casting_Alarm>>;
  std::optional<Alarms> _ViewCasting = Alarms{};

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.BroadCasting.Data_Broad_Casting"));
    v.Member(rt::Field("_ViewCasting", &Data_Broad_Casting::_ViewCasting).Key(0));
  }
};

class File_Broad_Casting : public ::Util::Runtime::Singleton<File_Broad_Casting> {
 public:
  static constexpr const char* BRAODCASTING_DATA_KEY = "Data_Broad_Casting";

  bool IsView(int64_t id) const;
  // Records the id as shown until endTime and saves, unless it is held already (the held end
  // time stays).
  void SetView(int64_t id, const rt::DateTime& endTime);
  // Drops the run-out records, then writes the store.
  void Save();
  // Drops every record whose end time is at or before now.
  void RemoveEnd();
  // Deletes the user's saved file.
  void Delete();
  const Data_Broad_Casting& Data() const { return _data; }

 private:
  friend class ::Util::Runtime::Singleton<File_Broad_Casting>;
  File_Broad_Casting();

  Data_Broad_Casting _data;
};

}  // namespace Corvel::UI::BroadCasting

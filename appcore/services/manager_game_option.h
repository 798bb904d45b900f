// The player's device options (music, effects, vibration, the four channel volumes, the
// patterned bubbles), kept in the local save store as "Data_Game_Option" (unencrypted, per
// identity) and read once on first use: a missing or unreadable save is replaced by the
// defaults, saved at once. Settings screens change the fields of the held record directly
// and call SaveGameOption.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/describe.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel {

// Sound channels, the positions in Data_Game_Option::SoundVolume.
enum class SoundChannel : int32_t { Bgm = 0, Sfx = 1, UI = 2, Voice = 3 };

struct Data_Game_Option {
  bool BGM = false;
  bool SFX = false;
  bool VIBRATE = false;
  std::vector<float> SoundVolume = std::vector<float>(4, 0.0f);
  bool BUBBLE_PATTERN = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data_Game_Option"));
    v.Member(rt::Field("BGM", &Data_Game_Option::BGM).Key(0));
    v.Member(rt::Field("SFX", &Data_Game_Option::SFX).Key(1));
    v.Member(rt::Field("VIBRATE", &Data_Game_Option::VIBRATE).Key(2));
    v.Member(rt::Field("SoundVolume", &Data_Game_Option::SoundVolume).Key(3));
    v.Member(rt::Field("BUBBLE_PATTERN", &Data_Game_Option::BUBBLE_PATTERN).Key(4));
  }
};

class Manager_Game_Option : public ::Util::Runtime::SingletonMono<Manager_Game_Option> {
 public:
  static constexpr std::string_view kSaveName = "Data_Game_Option";

  // The held record; loaded, or created with the defaults and saved, on the first read.
  // Every read gives the same object.
  std::shared_ptr<Data_Game_Option> GameOption();
  // Writes the held record (nil when none is held); a failed save is logged by the store.
  void SaveGameOption();

 private:
  std::shared_ptr<Data_Game_Option> _GameOption;
};

}  // namespace Corvel

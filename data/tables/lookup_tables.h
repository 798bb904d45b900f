// The small keyed lookup tables: tunable constants read by name, sounds, haptic patterns,
// scores, shortcuts to screens, money-shortage offers, mini-game reward caps, low-memory
// device models, and the named word lists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/table_containers.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"

namespace Corvel::Data {

// The constants container turns a member into its text and looks that up as the key, so a member's
// spelling has to agree with the Key in the table. The numbers play no part in that lookup;
// renaming a member does, and would make its readers fall back on their defaults.
RT_ENUM(ConstantKey, int32_t,
        (Outgame_Photo_Width, 0)(Outgame_Photo_Height, 1)(Outgame_Photo_Custom, 2)(
            Outgame_Default_Country, 3)(Outgame_AuthCode_Length, 4)(Outgame_AuthCode_Retry, 5)(
            Outgame_Nickname_Length_Min, 6)(Outgame_Nickname_Length_Max, 7)(Outgame_Age_Min, 8)(
            Outgame_Location_Accuracy_Distance, 9)(Outgame_Location_Update_Distance, 10)(
            Outgame_Location_Geocode_Language, 11)(Outgame_Location_Start_Timeout,
                                                   12)(Outgame_Location_Expire_Time,
                                                       13)(Outgame_Location_Refresh_Time,
                                                           14)(Outgame_Location_Refresh_Distance,
                                                               15)(Outgame_Share_Dialog_Title, 16)(
            Outgame_Share_Dialog_Text, 17)(Outgame_Share_Dialog_Subject,
                                           18)(Outgame_Share_GameCode_Dialog_Title,
                                               19)(Outgame_Share_GameCode_Dialog_Text,
                                                   20)(Outgame_Share_GameCode_Dialog_Subject,
                                                       21)(Outgame_RateUs_Rank_Max,
                                                           22)(Outgame_RateUs_Condition_Count, 23)(
            Outgame_RateUs_Count_Max, 24)(Outgame_RateUs_Level_Max, 25)(Outgame_Date_Day_Range, 26)(
            Outgame_Date_Month_Range, 27)(Outgame_Date_Year_Range,
                                          28)(Outgame_Text_Input_Max,
                                              29)(Outgame_ResultTab_Scroll_After_Delay, 30))

RT_ENUM(Sound, int32_t, (Bgm, 0)(Sfx, 1)(UI, 2)(Voice, 3)(MAX, 4))

RT_ENUM(HapticType, int32_t,
        (Constant, 0)(Preset_Selection, 1)(Preset_Success, 2)(Preset_Warning, 3)(Preset_Failure, 4)(
            Preset_LightImpact, 5)(Preset_MediumImpact, 6)(Preset_HeavyImpact, 7)(
            Preset_RigidImpact, 8)(Preset_SoftImpact, 9)(Haptic_Clip, 10)(MAX, 11))

RT_ENUM(MoneyShortageShortcutAction, int32_t, (None, 0)(Complete, 1)(Refresh, 2)(RefreshAll, 3))

struct Data_Constant {
  std::string Key;
  // Kept as text, converted on each read; null when the record gives none.
  rt::NStr Value;

  // Gives the text the container files the record under, and so the text that GetData expects.
  std::string DataKey() const { return Key; }
  // Presents the record to a visitor: first the type's name, then each field as a name paired with
  // a member pointer. The quoted names are what the visitor sees, so renaming a C++ member alone
  // leaves them unchanged, and a new field stays invisible to visitors until it is added here.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_Constant"));
    v.Member(rt::Field("Key", &Data_Constant::Key));
    v.Member(rt::Field("Value", &Data_Constant::Value));
  }
};

// One sound with its playback settings, found by Code and not by Path, so several codes may share
// one path.
struct SoundData {
  std::string Code;
  std::string Path;
  // The initialisers here and below are what a field holds until something sets it; an unset type
  // is therefore Bgm.
  Sound Type = Sound::Bgm;
  float Volume = 0;
  int32_t Channel = 0;
  float Delay = 0;
  bool IsLoop = false;
  // Starts at 1, whereas Volume starts at 0, so a record that sets neither has a silent sound but
  // a full BgmVolume.
  float BgmVolume = 1;

  std::string DataKey() const { return Code; }
  template <class V>
  static void Describe(V& v) {
    using R = SoundData;
    v.Type(rt::RecordType("Corvel.Data.SoundData"));
    v.Member(rt::Field("Code", &R::Code));
    v.Member(rt::Field("Path", &R::Path));
    v.Member(rt::Field("Type", &R::Type));
    v.Member(rt::Field("Volume", &R::Volume));
    v.Member(rt::Field("Channel", &R::Channel));
    v.Member(rt::Field("Delay", &R::Delay));
    v.Member(rt::Field("IsLoop", &R::IsLoop));
    v.Member(rt::Field("BgmVolume", &R::BgmVolume));
  }
};

// One haptic pattern. The numeric settings and the path exist side by side whatever Type says, and
// nothing here checks that the fields a type needs are filled.
struct HapticData {
  std::string Key;
  HapticType Type = HapticType::Constant;
  float Amplitude = 0;
  float Frequency = 0;
  float Duration = 0;
  std::string HapticPath;

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    using R = HapticData;
    v.Type(rt::RecordType("Corvel.Data.HapticData"));
    v.Member(rt::Field("Key", &R::Key));
    v.Member(rt::Field("Type", &R::Type));
    v.Member(rt::Field("Amplitude", &R::Amplitude));
    v.Member(rt::Field("Frequency", &R::Frequency));
    v.Member(rt::Field("Duration", &R::Duration));
    v.Member(rt::Field("HapticPath", &R::HapticPath));
  }
};

// A named whole number. Unlike a constant it is typed from the start, so readers need no
// conversion and no default for unreadable text.
struct ScoreData {
  std::string Key;
  int32_t Value = 0;

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.ScoreData"));
    v.Member(rt::Field("Key", &ScoreData::Key));
    v.Member(rt::Field("Value", &ScoreData::Value));
  }
};

// Names a destination by a type and a value, both kept as plain text; this record neither
// interprets nor checks them.
struct Data_Shortcut {
  std::string Key;
  std::string ActivityType;
  std::string ActivityValue;

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Shortcut;
    v.Type(rt::RecordType("Corvel.Data.Data_Shortcut"));
    v.Member(rt::Field("Key", &R::Key));
    v.Member(rt::Field("ActivityType", &R::ActivityType));
    v.Member(rt::Field("ActivityValue", &R::ActivityValue));
  }
};

// An offer whose Shortcut text is the source of two derived fields. Code that changes Shortcut
// later has to call ParseShortcut again, or the key and action still describe the old text.
struct Data_Money_Shortage {
  std::string Key;
  std::string ConditionValue;
  // A shortcut key, optionally followed by ":" and an action name.
  std::string Shortcut;
  std::string Icon;
  std::string LocalizeKey;
  std::string ButtonLocalizeKey;
  // Both set from Shortcut when the record is added.
  MoneyShortageShortcutAction ShortcutAction = MoneyShortageShortcutAction::None;
  // The part before the first colon, or all of Shortcut when it has none; empty when Shortcut is
  // empty or begins with a colon.
  std::string ShortcutKey;

  // Overwrites both derived fields on each call, so calling it twice gives the same result as
  // calling it once.
  void ParseShortcut();

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Money_Shortage;
    v.Type(rt::RecordType("Corvel.Data.Data_Money_Shortage"));
    v.Member(rt::Field("Key", &R::Key));
    v.Member(rt::Field("ConditionValue", &R::ConditionValue));
    v.Member(rt::Field("Shortcut", &R::Shortcut));
    v.Member(rt::Field("Icon", &R::Icon));
    v.Member(rt::Field("LocalizeKey", &R::LocalizeKey));
    v.Member(rt::Field("ButtonLocalizeKey", &R::ButtonLocalizeKey));
    // The derived fields are described as well, so a visitor may fill them, but the parse on
    // adding replaces whatever they then hold.
    v.Member(rt::Field("ShortcutAction", &R::ShortcutAction));
    v.Member(rt::Field("ShortcutKey", &R::ShortcutKey));
  }
};

// Pairs a mini-game's id with its cap. The cap starts at 0, and no value is set apart here to mean
// "no cap".
struct Data_MiniGame_MaxRewards {
  std::string MiniGameId;
  float MaxRewards = 0;

  std::string DataKey() const { return MiniGameId; }
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_MiniGame_MaxRewards"));
    v.Member(rt::Field("MiniGameId", &Data_MiniGame_MaxRewards::MiniGameId));
    v.Member(rt::Field("MaxRewards", &Data_MiniGame_MaxRewards::MaxRewards));
  }
};

// The only field is also the key: the record carries no further data, and its mere presence marks
// the model as low on memory.
struct Data_Low_Memory_Device {
  // A device model name exactly as the engine reports it.
  std::string Device;

  std::string DataKey() const { return Device; }
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_Low_Memory_Device"));
    v.Member(rt::Field("Device", &Data_Low_Memory_Device::Device));
  }
};

// Readers pass their own default; a key without a record gives it.
class Container_Constant_Data : public Container_Base_Table_Data<std::string, Data_Constant> {
 public:
  std::string TableFileName() const override { return "Data_Constant.json"; }

  // The value as it stands: null for a record without value.
  rt::NStr GetString(const std::string& key, rt::NStr defaultValue = rt::NStr()) const;
  // Gives the default for a missing record, a null value or text that is not an integer. With a
  // default of 7, "12" gives 12 and "abc" gives 7, so a caller cannot tell a bad value from an
  // absent one.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  // Follows the rules of GetInt with a 64-bit result; needed for values such as 3000000000, which
  // exceed the int32_t range.
  int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
  // Invariant culture: sign, decimal point, exponent, surrounding blanks; no group separators.
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  // "True"/"False" in any letter case.
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  // The constant split at every separator (empty pieces kept), each piece converted; none
  // without a converter or a constant under the key.
  template <class T>
  std::optional<std::vector<T>> GetArray(
      const std::string& key, char separator,
      const std::function<T(const std::string&)>& converter) const {
    // Calling an empty std::function throws, so this is settled before any piece is converted.
    if (!converter) return std::nullopt;
    const Record record = GetData(key);
    if (!record) return std::nullopt;
    std::vector<T> values;
    // The converter runs once for each piece, in order, and also sees the empty ones: "1|2||3"
    // split at '|' calls it four times, the third time with "". An empty constant still calls it
    // once, so the result has one element and is not an empty vector. The converter therefore has
    // to cope with empty text.
    for (const std::string& piece : Split(record->Value.Value(), separator))
      values.push_back(converter(piece));
    return values;
  }
  // Saves callers from spelling the key by hand; defaults work as in the overload taking a string,
  // to which it forwards.
  int32_t GetInt(ConstantKey key, int32_t defaultValue = 0) const;
  rt::NStr GetString(ConstantKey key, rt::NStr defaultValue = rt::NStr()) const;

 protected:
  // Only turns the JSON into plain records; the containers that derive further fields do so in
  // OnAddData, one record at a time.
  void ReadRecords(const rt::Json& json, std::vector<Data_Constant>& records) override;

 private:
  // Keeps its pieces as copies, so they do not depend on the record they were cut from.
  static std::vector<std::string> Split(const std::string& text, char separator);
};

// Adds only the file name and the record type's reading to the base container; lookup by Code
// comes from the base. The haptic, score, shortcut and reward-cap containers follow the same
// pattern.
class Container_Sound_Data : public Container_Base_Table_Data<std::string, SoundData> {
 public:
  std::string TableFileName() const override { return "SoundData.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<SoundData>& records) override;
};

class Container_Haptic_Data : public Container_Base_Table_Data<std::string, HapticData> {
 public:
  std::string TableFileName() const override { return "HapticData.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<HapticData>& records) override;
};

class Container_Score_Data : public Container_Base_Table_Data<std::string, ScoreData> {
 public:
  std::string TableFileName() const override { return "ScoreData.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<ScoreData>& records) override;
};

class Container_Shortcut_Data : public Container_Base_Table_Data<std::string, Data_Shortcut> {
 public:
  std::string TableFileName() const override { return "Data_Shortcut.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Shortcut>& records) override;
};

// Differs from the plain containers by working on each record as it is added, so offers are handed
// out with their shortcut already split.
class Container_Money_Shortage_Data
    : public Container_Base_Table_Data<std::string, Data_Money_Shortage> {
 public:
  std::string TableFileName() const override { return "Data_Money_Shortage.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Money_Shortage>& records) override;
  // An override that skips ParseShortcut would leave ShortcutKey without the parsed text and
  // ShortcutAction without the parsed action.
  void OnAddData(const std::string& key, const Record& value) override;
};

// Keyed by the mini-game's id, which has to be given exactly as the table has it.
class Container_MiniGame_MaxRewards
    : public Container_Base_Table_Data<std::string, Data_MiniGame_MaxRewards> {
 public:
  std::string TableFileName() const override { return "Data_MiniGame_MaxRewards.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_MiniGame_MaxRewards>& records) override;
};

class Container_Low_Memory_Device_Data
    : public Container_Base_Table_Data<std::string, Data_Low_Memory_Device> {
 public:
  std::string TableFileName() const override { return "Data_Low_Memory_Device.json"; }
  // Whether a record has exactly that model name (case-sensitive).
  bool IsLowMemoryDevice(const std::string& deviceModel) const;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Low_Memory_Device>& records) override;
};

// Named word lists; "NicknameFilter" holds the words a nickname may not contain.
class Container_Word_Data : public Container_Base_Table_List_Data<std::string, std::string> {
 public:
  std::string TableFileName() const override { return "WordData.json"; }

 protected:
  // Fills whole lists filed under a name, where the other containers here read single records that
  // each carry their own key.
  void ReadLists(const rt::Json& json, Lists& lists) override;
};

}  // namespace Corvel::Data

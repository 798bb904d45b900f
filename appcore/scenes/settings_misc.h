// Debug and log presentation settings: the test-time offsets of the server clock, the colours
// of request, response and event log lines, and the tutorial's focus-frame colours.
#pragma once

#include <cstdint>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/math/color.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::App {

// Offsets the server clock's ApplyTestTime adds to a time while Apply is set.
struct TimeTest {
  bool Apply = false;
  int32_t AddDays = 0;
  int32_t AddHour = 0;
  int32_t AddMin = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.TimeTest"));
    v.Member(rt::Field("Apply", &TimeTest::Apply));
    v.Member(rt::Field("AddDays", &TimeTest::AddDays));
    v.Member(rt::Field("AddHour", &TimeTest::AddHour));
    v.Member(rt::Field("AddMin", &TimeTest::AddMin));
  }
};

struct Define_Color {
  int32_t Id = 0;
  eng::Color FocusFrameColor;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Define_Color"));
    v.Member(rt::Field("Id", &Define_Color::Id));
    v.Member(rt::Field("FocusFrameColor", &Define_Color::FocusFrameColor));
  }
};

struct Settings_Misc : Corvel::Object_Singleton_Scriptable<Settings_Misc> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  TimeTest TimeTestInfo;
  eng::Color SendColor = eng::Color(0.0f, 1.0f, 0.0f, 1.0f);  // outgoing requests
  eng::Color RecvColor = eng::Color(0.0f, 1.0f, 1.0f, 1.0f);  // responses
  eng::Color RecvAbnormalColor = eng::Color(1.0f, 0.0f, 0.0f, 1.0f);
  eng::Color EventColor = eng::Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f);
  eng::Color FocusFrameColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
  std::vector<Define_Color> FocusDefine_Colors;

  // The frame colour of the first entry with the id; FocusFrameColor when none has it.
  eng::Color GetFrameColor(int32_t id) const;

  template <class V>
  static void Describe(V& v) {
    using S = Settings_Misc;
    v.Type(rt::RecordType("Corvel.Settings_Misc"));
    v.Member(rt::Field("TimeTestInfo", &S::TimeTestInfo));
    v.Member(rt::Field("SendColor", &S::SendColor));
    v.Member(rt::Field("RecvColor", &S::RecvColor));
    v.Member(rt::Field("RecvAbnormalColor", &S::RecvAbnormalColor));
    v.Member(rt::Field("EventColor", &S::EventColor));
    v.Member(rt::Field("FocusFrameColor", &S::FocusFrameColor));
    v.Member(rt::Field("FocusDefine_Colors", &S::FocusDefine_Colors));
  }
};
RT_JSON_DECLARE(Settings_Misc)

}  // namespace Corvel::App

// Small pieces other screens use: the language button of the lobby menu's language list, the
// rakeback settings asset read by the rakeback banner and product popup, and the components
// of the bingo-ball event screens (fields only).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "appcore/services/manager_localize.h"
#include "data/tables/settings_localize.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "engine/tween/ease.h"
#include "lobby/language_button.h"

namespace eng {
class Animator;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel {

// One entry of the language list: its name on every text, the mark while it is the current
// language; tapping it changes the language.
class Botton_SelectLanguage : public eng::Cloneable<Botton_SelectLanguage>,
                              public Lobby::ILanguageButton {
 public:
  eng::ObjPtr<eng::SceneObject> select;
  std::vector<eng::ObjPtr<eng::Label>> text;

  // Keeps the entry and the callback, registers the callback on the language change and
  // shows the entry.
  void Show(const Data::Info_Localize& entry, std::function<void()> action) override;
  void Renewal() override;
  void OnClick();

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Unregister();

  std::optional<Data::Info_Localize> _localizeInfos;
  ChangeLanguageEventHandler GetAction;
  bool _registered = false;
};

struct Info_Rakebac_Shake {
  float Delay = 0;
  float Duration = 0.2f;
  int32_t Strength = 50;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Info_Rakebac_Shake"));
    v.Member(rt::Field("Delay", &Info_Rakebac_Shake::Delay));
    v.Member(rt::Field("Duration", &Info_Rakebac_Shake::Duration));
    v.Member(rt::Field("Strength", &Info_Rakebac_Shake::Strength));
  }
};

struct Info_Rakebac_Haptic {
  float Delay = 0;
  std::string Key;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Info_Rakebac_Haptic"));
    v.Member(rt::Field("Delay", &Info_Rakebac_Haptic::Delay));
    v.Member(rt::Field("Key", &Info_Rakebac_Haptic::Key));
  }
};

struct Dummy_Rakeback {
  int32_t ProductID = 0;
  int32_t ProductType = 0;
  int32_t Order = 0;
  int32_t Deposit = 0;
  int32_t IsFree = 0;
  int32_t AccumCur = 0;
  int32_t AccumMax = 0;
  std::string Condition = "[vip_over:BRONZE]";

  template <class V>
  static void Describe(V& v) {
    using D = Dummy_Rakeback;
    v.Type(rt::RecordType("Corvel.Dummy_Rakeback"));
    v.Member(rt::Field("ProductID", &D::ProductID));
    v.Member(rt::Field("ProductType", &D::ProductType));
    v.Member(rt::Field("Order", &D::Order));
    v.Member(rt::Field("Deposit", &D::Deposit));
    v.Member(rt::Field("IsFree", &D::IsFree));
    v.Member(rt::Field("AccumCur", &D::AccumCur));
    v.Member(rt::Field("AccumMax", &D::AccumMax));
    v.Member(rt::Field("Condition", &D::Condition));
  }
};

// The rakeback settings asset.
struct Settings_Rakeback : Corvel::Object_Singleton_Scriptable<Settings_Rakeback> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  eng::AnimationCurve RatioCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<Info_Rakebac_Shake> RakebackShakeInfos;
  std::vector<Info_Rakebac_Haptic> RakebaclHapticInfos;
  bool IsRakebackTest = false;
  bool IsRakebackTestFailed = false;
  Dummy_Rakeback Rakeback;

  // The gauge value of a fill ratio.
  float EvaluateProgress(float ratio) const { return RatioCurve.Evaluate(ratio); }

  template <class V>
  static void Describe(V& v) {
    using S = Settings_Rakeback;
    v.Type(rt::RecordType("Corvel.Settings_Rakeback"));
    v.Member(rt::Field("RatioCurve", &S::RatioCurve));
    v.Member(rt::Field("RakebackShakeInfos", &S::RakebackShakeInfos));
    v.Member(rt::Field("RakebaclHapticInfos", &S::RakebaclHapticInfos));
    v.Member(rt::Field("IsRakebackTest", &S::IsRakebackTest));
    v.Member(rt::Field("IsRakebackTestFailed", &S::IsRakebackTestFailed));
    v.Member(rt::Field("Rakeback", &S::Rakeback));
  }
};

// The bingo-ball event screens' components: they only carry their fields.
class UI_Event_RozedBall : public eng::Cloneable<UI_Event_RozedBall> {
 public:
  eng::ObjPtr<eng::Animator> Animator;
  eng::ObjPtr<eng::Image> Bg;
  eng::ObjPtr<eng::Label> Text;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};
class UI_Event_Bingoball_ChooseGiftbox : public eng::Cloneable<UI_Event_Bingoball_ChooseGiftbox> {};
class UI_Event_Bingoball_FinishReward_Popup
    : public eng::Cloneable<UI_Event_Bingoball_FinishReward_Popup> {};
class UI_Event_RozedBall_Giftbox : public eng::Cloneable<UI_Event_RozedBall_Giftbox> {};
class UI_Event_Bingoball_Reward_Daily_Popup
    : public eng::Cloneable<UI_Event_Bingoball_Reward_Daily_Popup> {};
class UI_Event_Bingoball_ToolTip : public eng::Cloneable<UI_Event_Bingoball_ToolTip> {
 public:
  eng::ObjPtr<eng::Label> StarCount;
  void Init() {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel

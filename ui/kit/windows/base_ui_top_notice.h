// Top notices: a banner that slides down from the top edge of the screen, stays while its
// tasks run and slides back up. Base_UI_Top_Notice holds the cycle; derived notices add the
// tasks that keep the banner shown (RegisterTask). Messaging_UI_Top_Notice_Firebase shows the
// text of a push message for a fixed time. Setting_Top_Notice lists the patterns of the push
// messages that get a notice. The showing holds a liveness handle: a notice destroyed while
// it slides or waits ends the showing without touching it.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class LayoutRect;
}  // namespace eng

namespace Corvel::UIKit {

class Base_UI_Top_Notice : public eng::Cloneable<Base_UI_Top_Notice, UICorvel> {
 public:
  eng::ObjPtr<eng::LayoutRect> RootRectTransform;
  // The eases of the slide in and out; the default ease when not set.
  std::optional<eng::AnimationCurve> _InEase;
  std::optional<eng::AnimationCurve> _OutEase;
  float _Duration = 0.75f;
  eng::Vector2 _initPosition{0, 0};
  eng::Vector2 _outPosition{0, -230};

  // The notice never dims or blocks the screen.
  bool IgnoreTransparentBack() const override { return true; }
  // The notice's own rectangle, looked up on first use.
  eng::LayoutRect* NoticeRectTransform();

  // A new cancellation scope, the banner at its hidden position, then the base entry.
  void OnEnter() override;
  void OnExit() override;

  // Adds nothing here; derived notices add what keeps the banner shown.
  virtual void RegisterTask() {}
  // A running task the showing waits for once the banner is in.
  void AddTask(eng::task::Task<void> task);
  // A task started when the banner is in (a hold that counts from there).
  void AddTask(std::function<eng::task::Task<void>()> start);
  // Empties the tasks, lets RegisterTask add them and starts a showing without waiting.
  virtual void OnShow(const std::vector<std::any>& param);
  // One slide in (hidden to shown) or out, without waiting, after recomputing the hidden place.
  void OnIn();
  void OnOut();
  // The hidden position as last computed.
  const eng::Vector2& InitPosition() const { return _initPosition; }

  Base_UI_Top_Notice() = default;
  // A copy of the template's settings; the copy's own rectangle and tasks start empty.
  Base_UI_Top_Notice(const Base_UI_Top_Notice& other);

 protected:
  // The banner at the shown position slides to the hidden one; then the base close.
  void OnClose() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  friend struct TopNoticeSteps;
  // x 0, y the distance from the notice's top edge up to the base layer canvas's top edge.
  void RecomputeInitPosition();
  // Puts the banner at from and slides it to to; the slide's completion.
  eng::task::Task<void> Slide(eng::Vector2 from, eng::Vector2 to,
                              const std::optional<eng::AnimationCurve>& ease);

  eng::ObjPtr<eng::LayoutRect> _NoticeRectTransform;
  eng::task::CancellationToken _cancellationToken;
  std::vector<eng::task::Task<void>> _tasks;
  std::vector<std::function<eng::task::Task<void>()>> _deferredTasks;
};

class Messaging_UI_Top_Notice_Firebase
    : public eng::Cloneable<Messaging_UI_Top_Notice_Firebase, Base_UI_Top_Notice> {
 public:
  eng::ObjPtr<eng::Label> _text;
  float _VipDelay = 2.0f;

  // The first element (a text) into the notice's text, then the base showing.
  void OnShow(const std::vector<std::any>& param) override;
  // A wait of _VipDelay seconds of game time, from when the banner is in.
  void RegisterTask() override;
  // The testers' "NoticeTest": shows that text on the VIP notice the in-game notice manager
  // opened and keeps on the base layer; nothing while none is open.
  static void ShowTest();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

enum class eNoticeType : int32_t { NONE = 0, VIP = 1 };

struct TopNotice {
  eNoticeType Type = eNoticeType::NONE;
  // A regular expression tested against a push message's body.
  std::string pattern;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.TopNotice"));
    v.Member(rt::Field("Type", &TopNotice::Type));
    v.Member(rt::Field("pattern", &TopNotice::pattern));
  }
};

// Which push messages get a top notice: a common settings asset ("Setting_Top_Notice").
struct Setting_Top_Notice : Corvel::Object_Singleton_Scriptable<Setting_Top_Notice> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::vector<TopNotice> notices;

  // Lets the asset load from the bundles and the packed resources (at start-up).
  static void Register();

  // The entries of the type whose pattern matches somewhere in the body, in order; none for
  // an empty body. A pattern that is not a valid expression matches nothing.
  std::vector<const TopNotice*> Matches(const std::string& body, eNoticeType type) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Setting_Top_Notice"));
    v.Member(rt::Field("notices", &Setting_Top_Notice::notices));
  }
};
RT_JSON_DECLARE(Setting_Top_Notice)

}  // namespace Corvel::UIKit

// The bee game's views: a board cell (covered or revealed, rippling while touched, reporting its
// pointer events), the one selection effect that moves between cells, the bee reward popup
// offering the bee's prize plainly or multiplied by an advert, and the guide pages.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

class Indicator_Dot;

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

// Which prize of a reward offer the player took.
RT_ENUM(AdsType, int32_t, (Normal, 0)(Multiple, 1))

// A ripple image: what the cell's touch effect sets each frame.
class Wavy_Image : public eng::Cloneable<Wavy_Image, eng::Behaviour> {
 public:
  float waveSpeed = 0;
  float waveStrength = 0;
  eng::Color color{1, 1, 1, 1};
};

class Cell_Bumblebee : public eng::Cloneable<Cell_Bumblebee, eng::Behaviour>,
                       public eng::IPointerEnterHandler,
                       public eng::IPointerExitHandler,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler {
 public:
  struct InitData {
    int32_t Coordinate = 0;  // 1-based
  };
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnPointerEnter(Cell_Bumblebee* cell) = 0;
    virtual void OnPointerExit(Cell_Bumblebee* cell) = 0;
    virtual void OnPointerDown(Cell_Bumblebee* cell) = 0;
    virtual void OnPointerUp(Cell_Bumblebee* cell) = 0;
  };

  // Set on the template.
  eng::ObjPtr<Wavy_Image> BgFullWavy;
  eng::ObjPtr<eng::SceneObject> BgFull;
  eng::ObjPtr<eng::SceneObject> RewardRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> Currency;
  eng::ObjPtr<eng::SceneObject> Bee;

  const InitData& Data() const { return _data; }
  // The listener gets the pointer events; its owner object guards the calls.
  void Init(IListener* listener, eng::Object* listenerOwner,
            const Shared::Component_Bumble_Bee* component, InitData data);
  // None: covered. A component: revealed, with the bee or the currency icon of the prize.
  void SetReward(const Shared::Component_Bumble_Bee* component);
  void OnSelected(const Shared::Component_Bumble_Bee* component) { SetReward(component); }
  bool IsRewared() const;
  void OnTouch(bool active, float touchedSpeed);
  bool IsRippling() const { return _TouchedTime != 0; }

  void OnPointerEnter(eng::PointerEventData& data) override;
  void OnPointerExit(eng::PointerEventData& data) override;
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  template <class F>
  void Tell(F&& call);

  InitData _data;
  float _TouhedSpeed = 0;
  double _TouchedTime = 0;
  IListener* _listener = nullptr;
  eng::ObjPtr<eng::Object> _listenerOwner;
};

class CellFx : public eng::Cloneable<CellFx, eng::Behaviour> {
 public:
  eng::ObjPtr<eng::SceneObject> Disable;
  eng::ObjPtr<eng::SceneObject> Select;
  eng::ObjPtr<eng::SceneObject> Fx;
  eng::ObjPtr<eng::SceneObject> Tips;

  void OnSelectFx(Cell_Bumblebee* cell, bool active, bool isTicketLack);
  void OnSelectedFx(Cell_Bumblebee* cell);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Bee_UI_Bumblebee : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* ParamReward = "ParamReward";

  // Set on the template.
  UI::UIText rewardDoubleNum;
  UI::UIText rewardNum;
  eng::ObjPtr<eng::SceneObject> BtnAdsDouble;
  eng::ObjPtr<eng::SceneObject> BtnNormal;
  eng::ObjPtr<UIKit::Amount_UI_Currency> Amount_UI_Currency;

  rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> data;
  bool Selected = false;
  AdsType adsType = AdsType::Normal;
  rt::Ref<Shared::ItemTypeValue> reward;
  rt::Ref<Shared::ItemTypeValue> DoubleReward;

  void OnEnter() override;
  // The plain claim: the mini-game interstitial (its result not looked at), then Normal.
  void Normal();
  // The multiplied claim: a rewarded advert (or the waiting-advert popup), then the server's
  // grant of the extra; Multiple on success, else the popup stays.
  void WatchAds();
  void SetAdsReward();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> SetBtnShow(eng::ObjPtr<Bee_UI_Bumblebee> self, uint64_t entry);
  static eng::task::Task<void> NormalAsync(eng::ObjPtr<Bee_UI_Bumblebee> self);
  static eng::task::Task<void> BumbleBeeAdsReward(eng::ObjPtr<Bee_UI_Bumblebee> self);
  bool _claiming = false;
};

class Guide_UI_Bumblebee : public UIKit::UICorvelPopup {
 public:
  std::string AnimNameFormat = "UI_Mission_Bumblebee_Howtoplay_{0}";
  eng::ObjPtr<eng::Animator> GuideAnimator;
  int32_t Seq = 1;
  int32_t Length = 4;
  eng::ObjPtr<::Indicator_Dot> Indicator;
  eng::ObjPtr<eng::SceneObject> Prev;
  eng::ObjPtr<eng::SceneObject> Next;
  eng::ObjPtr<eng::SceneObject> Last;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClickPrev();
  void OnClickNext();
  void OnClickOk() { Remove(); }
  void UpdateButton();
  // The page state last played.
  const std::string& PlayedState() const { return _played; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PlayPage(int32_t page);
  std::string _played;
};

}  // namespace Corvel::MiniGame

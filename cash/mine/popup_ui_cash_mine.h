// The cash-mine popups of one mine: the event popup (the mine's common gauge, the player's
// pickaxes on a stepped gauge, and the buttons that mine, go to a game, open help or close), the
// short mining result (the pickaxe picture for the pickaxes used, the points gained and their
// grade), and the mine's leaderboard. Each opens on the base layer from the cash-mine paths.
//
// The event popup calls no server: its mining button closes it and, once it is gone, puts the
// mining request at the front of the event queue (the back key only closes it: mining spends
// pickaxes, which takes the player's own tap); its go-to-game button queues the leaderboard.
// Without the mine's record it shows its layout and its buttons only close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cash/events/cash_mine_progress.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::Data {
class Info_Cash_Mine_Event;
}  // namespace Corvel::Data

namespace Corvel::Cash {

// One marker of the pickaxe gauge.
struct Step_UI_Pickaxe {
  int32_t Step = 0;
  int32_t RequirePickaxeCount = 0;
  std::string PickaxeIconSprite;
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> ProgressRoot, CompleteRoot;
};

class Popup_UI_Cash_Mine_Event
    : public eng::Cloneable<Popup_UI_Cash_Mine_Event, UI::Popup::Popup_UI_Base_Event> {
 public:
  static constexpr const char* EventStartNoticeKey = "CashMine_EventStartNotice_{0}";

  // The popup, or none when its template cannot be opened.
  static Popup_UI_Cash_Mine_Event* Open(int32_t mineIndex);
  int32_t MineIndex = 0;

  std::string EventStartPopupSoundCode = "S_POPUP_CASHMINE_START";
  Gauge_UI_Cash_Mine_Progress ProgressGauge;
  eng::ObjPtr<eng::Label> MiningPointText, PickaxeGaugeText;
  eng::ObjPtr<eng::SceneObject> GotoGameButtonRoot, MiningButtonRoot;
  eng::ObjPtr<eng::LayoutRect> PickaxeGaugeRect, MiningTooltipButtonTransform;
  eng::ObjPtr<eng::Slider> PickaxeGauge;
  float PickaxeGaugeLineOffset = 4.0f;
  // The picture of the last step the pickaxes reach (the default below the first).
  eng::ObjPtr<eng::Image> CurrentStepPickaxeIcon;
  std::string DefaultPickaxeIconSprite;
  std::vector<Step_UI_Pickaxe> PickaxeStepList;

  void Init(int32_t eventIndex) override;
  void OnExit() override;
  // The back key keeps the base popup's close: mining spends pickaxes, which takes the player's own
  // tap.
  void OnClickCollect() override;
  void OnClickGotoGame();
  void OnClickClose();
  void OnClickOpenHelpPopup();
  void OnClickMiningToolTip();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void DrawPickaxeGauge(int32_t pickaxes);

  std::shared_ptr<Data::Info_Cash_Mine_Event> _cashMineEventInfo;
  eng::ObjPtr<UIBase> _tooltip;
};

// One screen shake of the mining result, chosen by hit number.
struct Info_Cash_Mine_Shake {
  int32_t Hit = 0;
  float Duration = 0.1f;
  int32_t Strength = 50;
  std::string HapticKey;
  std::string SoundCode;
};

class Popup_UI_Cash_Mine_Mining_Result
    : public eng::Cloneable<Popup_UI_Cash_Mine_Mining_Result, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_USED_PICKAXE_COUNT = "UsedPickaxeCount";
  static constexpr const char* PARAM_SCORE = "Score";

  eng::ObjPtr<eng::Label> ScoreText;
  eng::ObjPtr<eng::SceneObject> PerfectText, GoodText, MissText;
  eng::ObjPtr<eng::SceneObject> PickaxeStep0, PickaxeStep1, PickaxeStep2, PickaxeStep3;
  eng::ObjPtr<eng::Animator> MiningAnim, ScoreAnim;
  std::string MiningResultAnimKey, ScoreAnimKey;
  std::string MiningResultSoundCode, MissSoundCode, GoodSoundCode, PerfectSoundCode;
  std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets;
  std::vector<Info_Cash_Mine_Shake> ShakeInfoList;

  static Popup_UI_Cash_Mine_Mining_Result* Open(int32_t usedPickaxeCount, int32_t score);

  void OnEnter() override;
  void OnOpen() override;
  // Called by the mining animation at each hit: the hit's shake of every target (ending at the
  // anchor) and its sound.
  void OnCrack(int32_t hit);

  Cash_Mine_Grade CurrentGrade() const { return _grade; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // The popup still there and in the showing that started the wait.
  static bool Current(const eng::ObjPtr<Popup_UI_Cash_Mine_Mining_Result>& self, int32_t entry);
  static eng::task::Task<void> PlayAndClose(eng::ObjPtr<Popup_UI_Cash_Mine_Mining_Result> self,
                                            int32_t entry);

  int32_t _score = 0;
  Cash_Mine_Grade _grade = Cash_Mine_Grade::Miss;
  int32_t _entry = 0;
};

}  // namespace Corvel::Cash

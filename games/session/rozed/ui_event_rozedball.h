// The bingo-ball event's screens other than its rankings: the event's settings asset, the ball
// cells, lines and letter lists, the main popup and the popup of the balls just received.
// They are presentation only: nothing fills their texts, and their buttons have no action.
#pragma once

#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Label;
class SceneObject;
}  // namespace eng

namespace Scripts::Event::RozedBall {

RT_ENUM(Group, int32_t, (B, 0)(I, 1)(N, 2)(G, 3)(O, 4))

struct EventRozedBallSetting : Corvel::Object_Singleton_Scriptable<EventRozedBallSetting> {
  static constexpr Corvel::CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};
  std::string RozedBallCell;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Scripts.Event.RozedBall.EventRozedBallSetting"));
    v.Member(rt::Field("RozedBallCell", &EventRozedBallSetting::RozedBallCell));
  }
};
RT_JSON_DECLARE(EventRozedBallSetting)

class UI_Event_RozedBall_Cell : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::SceneObject> Bg, BallRoot;
  eng::ObjPtr<eng::Label> TextGroup, TextNumber;
  // The letter's name and the number; a missing text is skipped.
  void Init(Group group, int32_t number);
};

class UI_Event_RozedBall_Line : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::SceneObject> RozedCellRoot;
  void Init() {}

 private:
  std::vector<eng::ObjPtr<UI_Event_RozedBall_Cell>> _list;
};

class UI_Event_Bingoball_RozedList : public eng::Behaviour {
 public:
  struct LineInfo {
    Group group = Group::B;
    eng::ObjPtr<UI_Event_RozedBall_Line> Line;
  };
  std::string RozedBallCellPrefab;
  std::vector<LineInfo> LineContainer;
  void Init() {}
};

// The value passed to the main popup under "OpenData".
struct OpenData {};

class UI_Event_Bingoball_Main : public Corvel::UIKit::UICorvelPopup {
 public:
  static constexpr const char* kOpenData = "OpenData";
  eng::ObjPtr<eng::Label> PrizePoolCash, TrophyCount, RemainTime, EstimatedWinCash, DailyTrophy,
      CurrentTrophy;
  std::vector<eng::ObjPtr<UI_Event_Bingoball_RozedList>> Container;

  // Opens the popup on the base layer from the event's "Main" asset path; null when it does not
  // open.
  static UI_Event_Bingoball_Main* Open(const OpenData& data);
  // Walks its lists and nothing more: the popup base's opening does not run.
  void OnEnter() override;
  void OnExit() override { UICorvelPopup::OnExit(); }
  // The rankings popup the rank button opens, by its asset path.
  static constexpr const char* kRankingPath =
      "Assets/Resources/UI/Prefabs/UI_Event_Bingoball_Ranking";
  // Opens the rankings popup over this one on the base layer.
  void OnClickRank();
  void OnClickGiftBox() {}
  int ListsWalked() const { return _listsWalked; }

 private:
  int _listsWalked = 0;
};

class UI_Event_Bingoball_Gotbingoball : public Corvel::UIKit::UICorvelPopup {
 public:
  std::string RozedBallPrefab;
  eng::ObjPtr<eng::Animator> Animator;
  std::vector<eng::ObjPtr<eng::SceneObject>> BallRoots;
  void OnClickClaim() {}
};

}  // namespace Scripts::Event::RozedBall

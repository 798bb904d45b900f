// The bingo-ball event's rankings popup: a daily and a total tab, each a pull-to-refresh list
// of generated rows (no server feeds them), the total tab with a podium of its first three.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
class ScrollView;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}
namespace Corvel::Item {
class ProfileData;
}
namespace Corvel::UI::Component {
class View_UI_Refresh_Scroll;
}

namespace Scripts::Event::RozedBall {

RT_ENUM(RankingTabType, int32_t, (Daliy, 0)(Total, 1))

class UI_Event_Bingoball_Ranking_List : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::Label> Rank;
  // Like the labels, this may be unset; Init then skips it.
  eng::ObjPtr<Corvel::Account::UIAvatar> uIAvatar;
  eng::ObjPtr<eng::Label> Nick, Trophy, Cash;

  void Init(const Corvel::Item::ProfileData& profile, int32_t rank, const std::string& nickname,
            int32_t trophy, const rt::Decimal& cash);
  // Detaches the row from its parent and destroys it.
  void Release();
};

// Holds what both tabs share: the refresh wait, the haptic and the viewport update. A derived tab
// must call InitScrollView from its OnEnter, since nothing here does, and overrides
// OnScrollHoldRefreshDerived to make new rows.
class UI_Event_Bingoball_Ranking_Base : public eng::Behaviour {
 public:
  static constexpr const char* kHapticRefresh = "Refreshing_Common";
  // Time between the hold and the refill.
  static constexpr float kRefreshSeconds = 1.0f;

  eng::ObjPtr<Corvel::UI::Component::View_UI_Refresh_Scroll> RefreshScrollView;

  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  // The rows shown now, in order.
  virtual const std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>>& Rows() const = 0;
  // Zero still counts as refreshing; only a negative value is idle.
  bool IsRefreshing() const { return _refreshLeft >= 0; }

 protected:
  // May be called on every entry; without a RefreshScrollView it does nothing.
  void InitScrollView();
  // Fills the list again after the refresh wait.
  virtual void OnScrollHoldRefreshDerived() {}
  void Update() override;

 private:
  void OnScrollHoldRefresh();
  void OnScrollBeginDrag();
  void OnScrollDrag(bool canHold);

  // Set once the current drag has reached the hold point, cleared when a new drag begins.
  bool _canHold = false;
  // Raised by InitScrollView and consumed by the next Update.
  bool _updateViewPortNextFrame = false;
  // Seconds left of the refresh wait, -1 when idle.
  float _refreshLeft = -1.0f;
};

class UI_Event_Bingoball_Ranking_Daily : public UI_Event_Bingoball_Ranking_Base {
 public:
  std::string RankingPrefab;
  eng::ObjPtr<eng::Label> PrizePool;
  eng::ObjPtr<eng::ScrollView> ScrollRect;
  eng::ObjPtr<eng::SceneObject> MyRankRoot;

  void OnEnter() override;
  void OnExit() override {}
  // Replaces all rows; a count of zero just empties the list.
  void Fill(int count);
  const std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>>& Rows() const override {
    return _container;
  }

 protected:
  void OnScrollHoldRefreshDerived() override;

 private:
  // Rows of the last fill, possibly fewer than asked for, as failed ones are not kept.
  std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>> _container;
};

class UI_Event_Bingoball_Ranking_Total : public UI_Event_Bingoball_Ranking_Base {
 public:
  // Prefabs of the podium rows, index 0 for rank 1; entries after the third are not used.
  std::vector<std::string> RankingPrefabRanker;
  // Podium parents, matched by index with RankingPrefabRanker.
  std::vector<eng::ObjPtr<eng::SceneObject>> TopRankRoot;
  std::string RankingPrefab;
  eng::ObjPtr<eng::Label> PrizePool;
  eng::ObjPtr<eng::ScrollView> ScrollRect;
  eng::ObjPtr<eng::SceneObject> MyRankRoot;

  void OnEnter() override;
  void OnExit() override {}
  void Fill(int count);
  const std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>>& Rows() const override {
    return _container;
  }

 protected:
  void OnScrollHoldRefreshDerived() override;

 private:
  std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>> _container;
};

class UI_Event_Bingoball_Ranking : public Corvel::UIKit::UICorvelPopup {
 public:
  using TabType = RankingTabType;
  // Ties a toggle to the tab it shows. An entry without a Toggle gets no handler, and one without
  // a Root is passed over when tabs switch.
  struct ToggleInfo {
    TabType tabType = TabType::Daliy;
    eng::ObjPtr<eng::Toggle> Toggle;
    eng::ObjPtr<UI_Event_Bingoball_Ranking_Base> Root;
  };
  eng::ObjPtr<eng::ToggleGroup> ToggleGroup;
  std::vector<ToggleInfo> Toggles;
  // The tab shown last. The toggle handlers compare against it, and InitToggle updates it after
  // all roots are handled.
  TabType CurrTabType = TabType::Daliy;

  void OnEnter() override;
  void OnToggleChangedValueDaliy(bool isOn);
  void OnToggleChangedValueTotal(bool isOn);
  // Shows every root of the given type and hides the others, refilling the shown tab each time.
  void InitToggle(TabType tab);
};

// A row count drawn uniformly from 1 to 19.
int RandomRowCount();

}  // namespace Scripts::Event::RozedBall

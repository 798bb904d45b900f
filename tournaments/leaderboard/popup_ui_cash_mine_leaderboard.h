// The leaderboard of one cash mine. While the mine runs it shows the common gauge and the
// members of the player's group ranked by mining points, with a mining or a close button;
// once the mine has ended it shows the result (prize pool, the player's contribution and
// dividend) with a collect or a close button. The list reloads on a pull past its top and,
// once, when the mine's state changes after its end time.
//
// At most one leaderboard request of the popup is out at a time. A request that ends without
// a list (refused, lost) releases the refreshing state, so the next pull asks again; the
// per-frame state watch asks once per state it sees, so a lasting failure is not repeated
// every frame. The popup's answers and routines hold it by a liveness handle and stop once it
// has exited.
//
//   Popup_UI_Cash_Mine_Leaderboard::Open(mineIndex);   // on the base layer, "EventIndex"
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cash/events/cash_mine_progress.h"
#include "data/info/lobby_event_banner.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tasks/task.h"
#include "net/protocol/vip_records.h"
#include "outgame/process_outgame.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/results/component_ui_base_result.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {
class Banner_UI_Leaderboard_My_Ranking;
}

namespace Corvel::Cash {

// One row's data: the member as sent, whether it is the player and whether its rank is shared.
struct Info_UI_Cash_Mine_Rank : Shared::Member_Cash_Mine {
  Info_UI_Cash_Mine_Rank() = default;
  explicit Info_UI_Cash_Mine_Rank(const Shared::Member_Cash_Mine& member)
      : Shared::Member_Cash_Mine(member) {}
  bool IsMe = false;
  bool IsTie = false;
};

// One row of the list (and of the own-rank banner).
class Component_UI_Cash_Mine_Rank
    : public eng::Cloneable<Component_UI_Cash_Mine_Rank, UI::Results::Component_UI_Base_Result> {
 public:
  eng::ObjPtr<eng::Label> ContributionText;  // may be absent
  eng::ObjPtr<eng::Label> DividendedRewardText;
  eng::Color MyRankingBgColor = eng::Color(1.0f, 0.9f, 0.6f, 1.0f);
  eng::Color NormalRankingBgColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
  eng::ObjPtr<eng::Image> BgImage;
  eng::ObjPtr<Account::UIAvatar> Avatar;
  eng::ObjPtr<eng::Label> NameText;
  eng::ObjPtr<eng::SceneObject> ScoreRoot;
  eng::ObjPtr<eng::Label> ScoreText;

  // The first entry is the row's Info_UI_Cash_Mine_Rank; rows given anything else stay as
  // they are.
  void SetData(const CellDatas& datas) override;
  void SetRankingInfo(const rt::Box& info) override;
  void SetRankingInfo(const Info_UI_Cash_Mine_Rank& info);
  void SetBg(bool isMe);
  void SetAvatar(const rt::Ref<Shared::Profile_User>& profile);
  void SetName(const rt::Ref<Shared::Profile_User>& profile);
  void SetScore(int32_t score);
  void SetPrize(const Info_UI_Cash_Mine_Rank& info);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The pull-to-refresh list: the room leaderboard's list without its next-page step, one row
// per member from the first row template.
class Controller_UI_Cash_Mine_Infinity_Scroll_View
    : public UI::Controller_UI_Leaderboard_Infinity_Scroll_View {
 public:
  using Rows = std::vector<std::shared_ptr<Info_UI_Cash_Mine_Rank>>;

  void Set(std::shared_ptr<const Rows> dataList);
  void AddChild() override;
  eng::Vector2 GetStopPos() const { return GetRefreshStopPos(); }
  const Rows& DataList() const;

 protected:
  void Start() override;

 private:
  std::shared_ptr<const Rows> _rows;
};

class Popup_UI_Cash_Mine_Leaderboard
    : public eng::Cloneable<Popup_UI_Cash_Mine_Leaderboard, UI::Popup::Popup_UI_Base_Event> {
 public:
  using CashMineState = Outgame::Process_Outgame::CashMineState;
  static constexpr int32_t MyRankingUiVisibleMinRank = 5;
  static constexpr const char* RefreshReadyHapticKey = "Refreshing_Common";

  // The popup, or none when its template cannot be opened.
  static Popup_UI_Cash_Mine_Leaderboard* Open(int32_t mineIndex);
  int32_t MineIndex = 0;

  // Set on the template; every part may be missing.
  eng::ObjPtr<eng::SceneObject> ProgressingRoot, ResultRoot;
  Gauge_UI_Cash_Mine_Progress ProgressGauge;
  eng::ObjPtr<eng::Label> MiningPointText;
  eng::ObjPtr<eng::SceneObject> ExistsRewardRoot, NotExistsRewardRoot;
  eng::ObjPtr<eng::Label> ResultPrizePoolText, MyContributionRateText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> MyDividendReward;
  eng::ObjPtr<Controller_UI_Cash_Mine_Infinity_Scroll_View> ScrollViewController;
  eng::ObjPtr<UI::Popup::Banner_UI_Leaderboard_My_Ranking> MyRankingBanner;
  eng::ObjPtr<eng::SceneObject> MiningButton, CloseButton;
  eng::ObjPtr<eng::Label> EventIdText;
  std::string ExistRewardSoundCode = "S_LEADERBOARD_CASHMINE_WIN";
  std::string NonExistRewardSoundCode = "S_LEADERBOARD_CASHMINE_LOSE";
  std::string ProgressSoundCode = "S_LEADERBOARD_CASHMINE_WAITING";

  void Init(int32_t eventIndex) override;
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  bool OnBackButton() override;

  void OnClickMining();
  void OnClickCollect() override;
  void OnClickClose();
  void OpenInfoPopup() override;

  CashMineState State() const { return _state; }
  bool IsRequestingRefresh() const { return _requestRefresh; }
  const std::vector<int32_t>& TieRankList() const { return _tieRankList; }
  const std::vector<std::shared_ptr<Info_UI_Cash_Mine_Rank>>& RankInfoList() const {
    return *_rankInfoList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetLayout(CashMineState state);
  void PlayStateSound(CashMineState state);
  void RequestLeaderboard();
  void RequestAgain();
  void OnLeaderboard(const rt::Ref<Shared::Members_Cash_Mine>& answer);
  void OnRequestEnd();
  void OnPullDown();
  static void CollectRequest(int32_t mineIndex);
  // The record of the mine as the client holds it now.
  std::shared_ptr<Data::Info_Cash_Mine_Event> CurrentRecord() const;
  std::string PickaxeCount() const;
  static eng::task::Task<void> PullDownRoutine(eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self,
                                               uint64_t routine);
  static eng::task::Task<void> AfterFill(eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self,
                                         uint64_t routine);

  bool _requestRefresh = false;
  int32_t _eventId = 0;
  int32_t _groupId = 0;
  CashMineState _state = CashMineState::None;
  // The state the per-frame watch last asked for.
  CashMineState _watchAsked = CashMineState::None;
  bool _watchHasAsked = false;
  std::string _myUlid;
  std::string _preLeaderboardSound;
  std::shared_ptr<Data::Info_Cash_Mine_Event> _cashMineEventInfo;
  std::vector<int32_t> _tieRankList;
  std::set<int32_t> _tieScoreCheck;
  std::shared_ptr<std::vector<std::shared_ptr<Info_UI_Cash_Mine_Rank>>> _rankInfoList =
      std::make_shared<std::vector<std::shared_ptr<Info_UI_Cash_Mine_Rank>>>();
  // Bumped on exit: routines and answers of an earlier showing stop.
  uint64_t _routine = 0;
};

}  // namespace Corvel::Cash

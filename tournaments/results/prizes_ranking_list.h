// The prizes ranking's list: rows of a tour's ranking entries (avatar, name, points by the
// tour's kind, prize of the rank) and the banner that keeps a copy of the player's own row at
// the bottom while the own row is below the visible part of the list (ranks 1 to 4 never get
// one). The whole ranking comes in one answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/pull_refresh_scroll_view_controller.h"
#include "lobby/manager_corvel_tour.h"
#include "tournaments/results/component_ui_base_result.h"

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Results {

using TourRankRef = std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>;

// Pulled down past its top the list asks for the ranking again (the whole ranking comes in one
// answer, so it never appends).
class Controller_UI_Prizes_Ranking_Infinity_Scroll_View : public PullRefreshScrollViewController {
 public:
  void Set(std::vector<TourRankRef> dataList) { _dataList = std::move(dataList); }
  void Add(const std::vector<TourRankRef>& dataList) {
    _dataList.insert(_dataList.end(), dataList.begin(), dataList.end());
  }
  const std::vector<TourRankRef>& DataList() const { return _dataList; }
  void AddChild() override;
  void OnValueChangeAction(const rt::Delegate<void(eng::Vector2)>& action);
  void RemoveValueChangeAction(const rt::Delegate<void(eng::Vector2)>& action);
  void EndScrollAction(std::function<void()> action);
  // As the base, but the content then stands just above the refresh stop point.
  void MoveCenter(bool resetPosition) override;

 private:
  std::vector<TourRankRef> _dataList;
};

class Component_UI_Prizes_Ranking_Rank : public Component_UI_Base_Result {
 public:
  eng::Color MyRankingBgColor, NormalRankingBgColor;
  eng::ObjPtr<Account::UIAvatar> Avatar;
  eng::ObjPtr<eng::Label> NameText;
  eng::ObjPtr<eng::SceneObject> ScoreRoot, ScoreGemIcon, ScoreCashIcon;
  eng::ObjPtr<eng::Label> ScoreText;
  eng::ObjPtr<eng::Image> BgImage;

  void SetData(const CellDatas& datas) override;
  void Init(const TourRankRef& info);
  void SetBg(bool isMe);
  void SetAvatar(const TourRankRef& info);
  void SetName(const std::string& name);
  void SetScore(const rt::Decimal& score, Shared::ENTRY_FEE_TYPE entryFeeType);
  void SetPrize(const std::vector<Shared::ItemTypeValue>* rewardInfos);
};

class Banner_UI_Prizes_Ranking_My_Ranking : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::LayoutRect> RankingBannerRoot;
  std::string RankingComponentPrefab;

  void SetMyRankingBanner(Controller_UI_Prizes_Ranking_Infinity_Scroll_View* scrollViewController,
                          const TourRankRef& info, int32_t bannerVisibleRank);
  void Clear();
  void SetScrollRectHeight();
  void UpdateMyRankingBannerVisible(eng::Vector2 scrollPosition);
  bool CalculateMyRankingBannerVisible(const Component_UI_Prizes_Ranking_Rank* ownRow);
  void SetMyRankingBannerVisible(bool visible);
  Component_UI_Prizes_Ranking_Rank* BannerRow() const { return _rankComp.Get(); }
  bool Visible() const;

 protected:
  void OnDestroy() override;

 private:
  rt::Delegate<void(eng::Vector2)> Listener();

  eng::ObjPtr<Controller_UI_Prizes_Ranking_Infinity_Scroll_View> _scrollViewController;
  eng::ObjPtr<Component_UI_Prizes_Ranking_Rank> _rankComp;
  eng::ObjPtr<eng::LayoutRect> _scrollContentRectTransform;
  float _scrollRectHeight = 0.0f;
  float _bottomPaddingHeight = 0.0f;
  float _cellAnchorPosY = 0.0f;
  float _cellHeight = 0.0f;
};

}  // namespace Corvel::UI::Results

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
#include "foundation/ui/infinity_scroll_view.h"
#include "lobby/manager_corvel_tour.h"
#include "tournaments/results/component_ui_base_result.h"

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Results {

using TourRankRef = std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>;

// Pull-to-refresh: a drag released with the content pulled below the refresh point holds the
// content there (scrolling disabled) and calls the refresh callback until StopRefreshing; the
// ready callback fires once per drag when a downward drag passes the point. Each callback may
// destroy the list.
class Controller_UI_Prizes_Ranking_Infinity_Scroll_View : public InfinityScrollViewController,
                                                          public eng::IBeginDragHandler,
                                                          public eng::IDragHandler,
                                                          public eng::IEndDragHandler {
 public:
  using Action = std::function<void()>;

  eng::ObjPtr<eng::LayoutRect> _refreshIndicator;

  void Set(std::vector<TourRankRef> dataList) { _dataList = std::move(dataList); }
  void Add(const std::vector<TourRankRef>& dataList) { _dataList.insert(_dataList.end(), dataList.begin(), dataList.end()); }
  const std::vector<TourRankRef>& DataList() const { return _dataList; }
  void Clear(bool destroy);
  void AddChild() override;
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>* GetDraws() const;
  float GetPaddingY() const;
  eng::LayoutRect* GetContentsRectTransform() const;
  eng::LayoutRect* GetScrollRectTransform() const;
  void OnValueChangeAction(const rt::Delegate<void(eng::Vector2)>& action);
  void RemoveValueChangeAction(const rt::Delegate<void(eng::Vector2)>& action);
  // Raises the scroll position's event with (0, 0); nothing without a scroll view.
  void ForceRefreshScrollRect();

  void RefreshScrollCallback(Action action) { _refreshScrollCallback = std::move(action); }
  void BeginDragScrollCallback(Action action) { _beginDragScrollCallback = std::move(action); }
  void EndDragScrollCallback(Action action) { _endDragScrollCallback = std::move(action); }
  void RefreshReadyCallback(Action action) { _refreshReadyCallback = std::move(action); }
  void EndScrollAction(std::function<void()> action);

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

  void BeginRefreshing();
  void StopRefreshing();
  void ForceStopScrollMovement(bool stop);
  // With resetPosition the content goes to the top (raising the scroll position's event) and
  // the refresh point is computed again; then the content stands just above the refresh point.
  void MoveCenter(bool resetPosition);
  eng::Vector2 GetStopPos() const { return _stopPos; }
  bool CanRefreshScrollPosition() const;
  bool IsRefreshing() const { return _isRefreshing; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  eng::Vector2 ContentPosition() const;
  void SetContentPosition(eng::Vector2 position);
  void ComputeStopPos();
  float IndicatorHeight() const;
  static void Run(const Action& action);

  std::vector<TourRankRef> _dataList;
  Action _refreshScrollCallback, _beginDragScrollCallback, _endDragScrollCallback, _refreshReadyCallback;
  eng::Vector2 _dragStartPosRatio, _stopPos;
  bool _invokeRefreshReady = false, _isRefreshing = false, _isDragging = false;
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

// The player's own row pinned under a leaderboard list while that row lies below the visible
// part of the list. While the banner shows, the list's rectangle is shortened at its bottom by
// the banner's height so the last rows stay visible. The banner follows every scroll-position
// change of the list it was given, until cleared or destroyed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/delegate.h"
#include "foundation/ui/infinity_scroll_view.h"

namespace eng {
class LayoutRect;
}

namespace Corvel::UI {
class Controller_UI_Leaderboard_Infinity_Scroll_View;
namespace Results {
class Component_UI_Base_Result;
}
}  // namespace Corvel::UI

namespace Corvel::UI::Popup {

class Banner_UI_Leaderboard_My_Ranking : public eng::Behaviour {
 public:
  // Set on the template.
  eng::ObjPtr<eng::LayoutRect> RankingBannerRoot;
  std::string LeaderRankingComponentPrefab;

  // Shows the banner with a copy of the entry's row and follows the list.
  void SetMyRankingBanner(Controller_UI_Leaderboard_Infinity_Scroll_View* controller,
                          const rt::Box& entry);
  // Removes the banner row and hides the banner.
  void Clear();
  // Records the list's visible height.
  void SetScrollRectHeight();
  // The list's scroll-position listener.
  void UpdateMyRankingBannerVisible(eng::Vector2 position);

  Results::Component_UI_Base_Result* BannerRow() const { return _rankComp.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void SetMyRankingBannerVisible(bool visible, bool top);
  void StopFollowing();
  eng::LayoutRect* OwnRect();

  eng::ObjPtr<Controller_UI_Leaderboard_Infinity_Scroll_View> _scrollViewController;
  eng::ObjPtr<Results::Component_UI_Base_Result> _rankComp;
  eng::ObjPtr<eng::LayoutRect> _scrollContentRectTransform;
  float _scrollRectHeight = 0.0f;
  float _bottomPaddingHeight = 0.0f;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  float _cellAnchorPosY = 0.0f;
  float _cellHeight = 0.0f;
  rt::Delegate<void(eng::Vector2)> _listener;
  eng::ObjPtr<eng::LayoutRect> _listRect;
  float _listBottom = 0.0f;
};

}  // namespace Corvel::UI::Popup

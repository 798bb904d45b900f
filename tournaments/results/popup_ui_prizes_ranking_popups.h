// The prizes ranking's announcement and final-rank popups, opened with the tour id as
// "EventIndex": the announcement shows the tour's kind, title, description and terms; the
// final-rank popup shows the player's rank, and its button closes it and then queues the
// tour's leaderboard at the front of the event queue.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::UI::Popup {

class Popup_UI_Prizes_Ranking_Entry : public Popup_UI_Base_Event {
 public:
  eng::ObjPtr<eng::Label> TitleText, DescText;
  eng::ObjPtr<eng::SceneObject> GemIcon, CashIcon, GemBgImage, CashBgImage;

  void Init(int32_t tourId) override;
  void SetLayout(Shared::ENTRY_FEE_TYPE type);
};

class Popup_UI_Prizes_Ranking_Last_Ranking : public Popup_UI_Base_Event {
 public:
  eng::ObjPtr<eng::Label> RankText;
  eng::ObjPtr<eng::SceneObject> CashBg, CashTitle, CashIcon, GemBg, GemTitle, GemIcon;

  void Init(int32_t tourId) override;
  void SetLayout(Shared::ENTRY_FEE_TYPE type);
  void SetRank(int32_t rank);
  void OnClickCollect() override;

 private:
  int32_t _tourId = 0;
};

}  // namespace Corvel::UI::Popup

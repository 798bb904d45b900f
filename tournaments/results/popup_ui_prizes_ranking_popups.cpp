/*
 * Fills the announcement and final-rank popups from the tour record that the client's container
 * holds under the given id. Each Init looks the record up, picks the gem or cash look from its
 * type, writes the values and sets up the terms link if its text was accepted. Without a record
 * Init returns at once, and the popup keeps what its template gave it. On collect, the tour id
 * remembered by Init is carried on to the reservation of the leaderboard.
 */
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"

#include <memory>

#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::UI::Popup {

namespace prizes_popups {

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

std::shared_ptr<Data::Info_Corvel_Tour> Tour(int32_t tourId) {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  return tours ? tours->GetData(tourId) : nullptr;
}

}  // namespace prizes_popups

void Popup_UI_Prizes_Ranking_Entry::Init(int32_t tourId) {
  const auto tour = prizes_popups::Tour(tourId);
  if (!tour) return;
  SetEndTime(tour->end_datetime);
  SetLayout(tour->type);
  if (TrySetTermsLinkText(tour->terms_text.Value(), tour->terms_url.Value()))
    SetTermsLinkTextSetting();
}

void Popup_UI_Prizes_Ranking_Entry::SetLayout(Shared::ENTRY_FEE_TYPE type) {
  // GEM alone gets the gem look; every other type falls to cash, so one object of each pair is
  // active.
  const bool gem = type == Shared::ENTRY_FEE_TYPE::GEM;
  prizes_popups::SetActive(GemIcon, gem);
  prizes_popups::SetActive(GemBgImage, gem);
  prizes_popups::SetActive(CashIcon, !gem);
  prizes_popups::SetActive(CashBgImage, !gem);
  if (TitleText) {
    TitleText->SetText(Util::FoundationPorts::GetString(
        gem ? "prizes_ranking_entry_popup_gem_title" : "prizes_ranking_entry_popup_cash_title"));
  }
  if (DescText) {
    DescText->SetText(
        Util::FoundationPorts::GetString(gem ? "prizes_ranking_entry_popup_gem_desc_text"
                                             : "prizes_ranking_entry_popup_cash_desc_text"));
  }
}

void Popup_UI_Prizes_Ranking_Last_Ranking::Init(int32_t tourId) {
  const auto tour = prizes_popups::Tour(tourId);
  if (!tour) return;
  // Kept because the record itself is not, and OnClickCollect needs the id later.
  _tourId = tourId;
  SetLayout(tour->type);
  SetRank(tour->rank);
  if (TrySetTermsLinkText(tour->terms_text.Value(), tour->terms_url.Value()))
    SetTermsLinkTextSetting();
}

void Popup_UI_Prizes_Ranking_Last_Ranking::SetLayout(Shared::ENTRY_FEE_TYPE type) {
  const bool gem = type == Shared::ENTRY_FEE_TYPE::GEM;
  // The lists hold pointers to the members, so the handles are not copied.
  for (const auto* part : {&GemBg, &GemTitle, &GemIcon}) prizes_popups::SetActive(*part, gem);
  for (const auto* part : {&CashBg, &CashTitle, &CashIcon}) prizes_popups::SetActive(*part, !gem);
}

void Popup_UI_Prizes_Ranking_Last_Ranking::SetRank(int32_t rank) {
  if (RankText) RankText->SetText(rt::Format("{0}", rank));
}

void Popup_UI_Prizes_Ranking_Last_Ranking::OnClickCollect() {
  // Copied to a local so that the callback captures the number and not this, which it must not
  // touch after the removal.
  const int32_t tourId = _tourId;
  // The leaderboard follows once this popup has gone, reserved with its template's key.
  Remove([tourId] {
    Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance()
        .Popup_Reserve_Corvel_Tour_Leaderboard(tourId);
  });
}

}  // namespace Corvel::UI::Popup

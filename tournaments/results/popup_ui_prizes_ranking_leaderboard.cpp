/*
 * Shows one tour's ranking and, once that tour is no longer running, the player's own rank and
 * prize. Init reads the stored tour info, sets the layout and requests the ranking; the answer
 * reaches SetLeaderboardUI, which fills the list, feeds the banner and hands the player's row to
 * SetResultInfo. Pulling the list repeats only the ranking request, while UpdateState reloads the
 * tour info after the end time and then runs Init again. Both reloads share _requestRefresh, so
 * one keeps the other from starting. Answers are bound to the current showing, so OnEnter has to
 * come before the requests.
 */
#include "tournaments/results/popup_ui_prizes_ranking_leaderboard.h"

#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "services/device_utilities.h"
#include "tournaments/help/guide_popups.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace prizes_leaderboard {

using Lobby::CorvelTourState;

// This and SetText skip references that are not set, so a layout may lack some of the objects.
void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetText(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
std::string Localized(std::string_view key) {
  return Util::FoundationPorts::GetString(key);
}

// Null when the tour container is not there or gives no entry for the id, so callers check before
// reading fields.
std::shared_ptr<Data::Info_Corvel_Tour> Tour(int32_t tourId) {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  return tours ? tours->GetData(tourId) : nullptr;
}

}  // namespace prizes_leaderboard

// The returned callback keeps the popup's ObjPtr and the showing count of the moment it was made.
// Example: the first showing is 1, closing makes it 2 and reopening 3, so an answer bound to 1 is
// dropped although _shown is true again. A flag alone could not tell the two showings apart.
template <class F>
auto Popup_UI_Prizes_Ranking_Leaderboard::WhileShown(F action) {
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
  const uint64_t showing = _showing;
  return [self, showing, action = std::move(action)](auto&&... args) {
    if (!self || !self->_shown || self->_showing != showing) return;
    action(self.Get(), std::forward<decltype(args)>(args)...);
  };
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnEnter() {
  // Counted and marked before the base call, so a request made inside that call already belongs to
  // this showing.
  ++_showing;
  _shown = true;
  Popup_UI_Base_Event::OnEnter();
  if (ScrollViewController) {
    ScrollViewController->StopRefreshing();
    ScrollViewController->Clear(true);
  }
  // A request cut off by closing never clears this flag, and a leftover true would block both
  // kinds of reload in the new showing.
  _requestRefresh = false;
  if (ScrollViewController) {
    eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
    ScrollViewController->RefreshScrollCallback([self] {
      if (self) self->OnRefreshScroll();
    });
    ScrollViewController->RefreshReadyCallback([self] {
      if (self) self->OnRefreshReady();
    });
  }
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnExit() {
  // Closing is marked first, so an answer that arrives while the rest is torn down is already
  // dropped.
  _shown = false;
  ++_showing;
  _coRefreshScroll.Stop();
  Popup_UI_Base_Event::OnExit();
  if (ScrollViewController) {
    ScrollViewController->StopRefreshing();
    ScrollViewController->Clear(true);
  }
}

// Runs on opening and again after each reload of the tour info. An unknown tour leaves everything
// as it was. The id and fee type are stored before the ranking request, which reads them.
void Popup_UI_Prizes_Ranking_Leaderboard::Init(int32_t tourId) {
  const auto tour = prizes_leaderboard::Tour(tourId);
  if (!tour) return;
  _tourId = tourId;
  _entryFeeType = tour->type;
  SetEndTime(tour->end_datetime);
  // This state comes from the tour alone; SetResultInfo replaces it once the player's rank is
  // known.
  _state = Lobby::Manager_Corvel_Tour::GetCorvelTourState(tour.get());
  SetLayout(_state, _entryFeeType);
  SetTourIdText(tourId);
  if (TrySetTermsLinkText(tour->terms_text.Value(), tour->terms_url.Value()))
    SetTermsLinkTextSetting();
  RequestLeaderboard();
}

void Popup_UI_Prizes_Ranking_Leaderboard::RequestLeaderboard() {
  std::function<void(Outgame::Process_Outgame::TourRanking)> onComplete = WhileShown(
      [](Popup_UI_Prizes_Ranking_Leaderboard* popup,
         Outgame::Process_Outgame::TourRanking ranking) { popup->SetLeaderboardUI(ranking); });
  eng::task::Forget(Outgame::Process_Outgame::Instance().GetDetail_Corvel_Tour(
      _tourId, _entryFeeType, std::move(onComplete)));
}

// Any state but Progressing shows the result part, and only ExistsReward turns the button into a
// claim button. A fee type other than GEM gets the cash texts and icon.
void Popup_UI_Prizes_Ranking_Leaderboard::SetLayout(Lobby::CorvelTourState state,
                                                    Shared::ENTRY_FEE_TYPE entryFeeType) {
  using namespace prizes_leaderboard;
  const bool reward = state == CorvelTourState::ExistsReward;
  SetText(ClaimButtonText, Localized(reward ? "prizes_ranking_result_popup_button"
                                            : "leaderboard_popup_close_button"));
  if (ClaimButtonPlayer_Sound)
    ClaimButtonPlayer_Sound->SoundCode = reward ? "UI_BUTTON_POSITIVE" : "UI_BUTTON_NEGATIVE";
  SetActive(ProgressingRoot, state == CorvelTourState::Progressing);
  SetActive(ResultRoot, state != CorvelTourState::Progressing);
  const bool gem = entryFeeType == Shared::ENTRY_FEE_TYPE::GEM;
  SetText(TitleText, Localized(gem ? "prizes_ranking_leaderboard_popup_gem_title"
                                   : "prizes_ranking_leaderboard_popup_cash_title"));
  SetText(ProgressDescText, Localized(gem ? "prizes_ranking_leaderboard_popup_gem_text"
                                          : "prizes_ranking_leaderboard_popup_cash_text"));
  SetActive(TitleGemIcon, gem);
  SetActive(TitleCashIcon, !gem);
}

void Popup_UI_Prizes_Ranking_Leaderboard::SetTourIdText(int32_t tourId) {
  if (TournamentIdText)
    TournamentIdText->SetText(
        Util::FoundationPorts::GetStringFormat("leaderboard_popup_roomid", tourId));
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnClickCopyTournamentId() {
  if (TournamentIdText) ::Corvel::Plugins::Clipboard::SetText(std::to_string(_tourId));
}

void Popup_UI_Prizes_Ranking_Leaderboard::SetLeaderboardUI(
    const Outgame::Process_Outgame::TourRanking& rankInfoList) {
  if (ScrollViewController) ScrollViewController->Clear(true);
  // A null or empty ranking leaves the list cleared and ends the refresh; the banner and the
  // result texts are not touched.
  if (!rankInfoList || rankInfoList->empty() || !ScrollViewController) {
    EndRequestRefresh();
    return;
  }
  ScrollViewController->Set(*rankInfoList);
  // Reloading and moving the list can run code that ends the popup or the controller, so both are
  // checked again after each call before members are used.
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
  ScrollViewController->ReLoadData(false);
  if (!self || !ScrollViewController) return;
  ScrollViewController->MoveCenter(true);
  if (!self || !ScrollViewController) return;
  ScrollViewController->StopRefreshing();
  // Stays null when no entry is marked as the player's; the banner is still called with it.
  Results::TourRankRef own;
  for (const auto& entry : *rankInfoList) {
    if (entry && entry->IsMe) {
      own = entry;
      break;
    }
  }
  if (MyRankingBanner)
    MyRankingBanner->SetMyRankingBanner(ScrollViewController.Get(), own, MyRankingUiVisibleMinRank);
  const auto tour = prizes_leaderboard::Tour(_tourId);
  // Points that differ from the stored tour info mean that info is out of step with the ranking,
  // so it is requested again. No completion is passed: running Init from here would request the
  // ranking again, and a lasting difference would repeat that without end.
  if (own && tour && own->zq_point != tour->zq_point) {
    eng::task::Forget(Outgame::Process_Outgame::Instance().GetInfo_Corvel_Tour(nullptr));
  }
  if (_state != Lobby::CorvelTourState::Progressing) SetResultInfo(own);
  if (MyRankingBanner) MyRankingBanner->SetScrollRectHeight();
  ScrollViewController->ForceRefreshScrollRect();
  // Cleared last, so no new reload starts while the list is being rebuilt.
  _requestRefresh = false;
}

// Without the player's own row, the layout chosen by Init stays.
void Popup_UI_Prizes_Ranking_Leaderboard::SetResultInfo(const Results::TourRankRef& myRankInfo) {
  using namespace prizes_leaderboard;
  if (!myRankInfo || !myRankInfo->IsMe) return;
  const auto tour = Tour(_tourId);
  const Lobby::Manager_Corvel_Tour& manager = Lobby::Manager_Corvel_Tour::Instance();
  // The rank decides whether there is a prize, so the layout is set a second time to match the
  // button's text and sound to it.
  _state = manager.GetRewardState(tour.get(), myRankInfo->rank);
  SetLayout(_state, _entryFeeType);
  SetText(RankText, rt::Format("#{0}", myRankInfo->rank));
  const std::vector<Shared::ItemTypeValue>* prize = manager.GetRewardInfo(myRankInfo->rank);
  // A missing prize list and an empty one are treated alike: the text becomes "-", the effect is
  // off and nothing is collectable.
  const bool any = prize && !prize->empty();
  if (RewardText) {
    std::string text;
    if (any) {
      for (const Shared::ItemTypeValue& reward : *prize) {
        // The separator goes in only after the first text: two rewards reading A and B give "A +
        // B".
        text += (text.empty() ? "" : " + ") + Util::Extension::ToText_Currency(&reward, true);
      }
    }
    RewardText->SetText(any ? text : "-");
  }
  // Kept as a copy, so OnClickCollect passes on exactly the prize that was shown.
  _collectableRewardList = any ? *prize : std::vector<Shared::ItemTypeValue>{};
  SetActive(RewardFxRoot, any);
  const std::string& sound = any ? ExistRewardSoundCode : NonExistRewardSoundCode;
  // A sound still playing from an earlier layout is not started over it.
  UIKit::Manager_Sound& sounds = UIKit::Manager_Sound::Instance();
  if (!sound.empty() && !sounds.IsPlayingSound(false, sound)) sounds.PlaySound(sound, 1.0f);
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnUpdate(float deltaTime) {
  Popup_UI_Base_Event::OnUpdate(deltaTime);
  UpdateState();
}

// Runs on every update but does nothing until a tour is set and its end time has passed. The state
// is then compared with the one on display.
void Popup_UI_Prizes_Ranking_Leaderboard::UpdateState() {
  if (_tourId == 0 || ::Game::Manager_Time::Instance().GetCurrentTime() < _eventEndTime) return;
  const auto tour = prizes_leaderboard::Tour(_tourId);
  if (Lobby::Manager_Corvel_Tour::GetCorvelTourState(tour.get()) != _state)
    RequestRefreshTourInfo();
}

// The flag holds through the tour info request and the ranking request that Init makes after it;
// the ranking's answer clears it. Without it, UpdateState would send a new request on each frame.
void Popup_UI_Prizes_Ranking_Leaderboard::RequestRefreshTourInfo() {
  if (_requestRefresh) return;
  _requestRefresh = true;
  std::function<void()> onComplete =
      WhileShown([](Popup_UI_Prizes_Ranking_Leaderboard* popup) { popup->Init(popup->_tourId); });
  eng::task::Forget(
      Outgame::Process_Outgame::Instance().GetInfo_Corvel_Tour(std::move(onComplete)));
}

void Popup_UI_Prizes_Ranking_Leaderboard::EndRequestRefresh() {
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
  if (ScrollViewController) {
    ScrollViewController->StopRefreshing();
    ScrollViewController->MoveCenter(true);
  }
  if (self) _requestRefresh = false;
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnRefreshScroll() {
  if (_requestRefresh) return;
  _requestRefresh = true;
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
  // Held in a local first, because the popup may be gone when StartRoutine returns; the member is
  // written only if it still exists.
  eng::task::Routine routine =
      eng::task::StartRoutine(this, [self] { return CoRefreshScroll(self); });
  if (self) _coRefreshScroll = std::move(routine);
}

// Static and given an ObjPtr, so that after each wait it can test whether the popup still exists
// before using it.
eng::task::Task<void> Popup_UI_Prizes_Ranking_Leaderboard::CoRefreshScroll(
    eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self) {
  co_await eng::task::Delay(0.5);
  if (!self || !self->_shown) co_return;
  if (self->_tourId == 0) {
    self->EndRequestRefresh();
    co_return;
  }
  const uint64_t showing = self->_showing;
  // Shared with the callback, which may be kept longer than this coroutine. An empty ranking also
  // counts as answered, since SetLeaderboardUI then ends the refresh itself.
  auto answered = std::make_shared<bool>(false);
  std::function<void(Outgame::Process_Outgame::TourRanking)> onComplete =
      self->WhileShown([answered](Popup_UI_Prizes_Ranking_Leaderboard* popup,
                                  Outgame::Process_Outgame::TourRanking ranking) {
        *answered = true;
        popup->SetLeaderboardUI(ranking);
      });
  co_await Outgame::Process_Outgame::Instance().GetDetail_Corvel_Tour(
      self->_tourId, self->_entryFeeType, std::move(onComplete));
  // A request that failed without an answer lets the list go.
  if (!*answered && self && self->_shown && self->_showing == showing) self->EndRequestRefresh();
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnRefreshReady() {
  ::Game::Manager_Haptic::Instance().PlayHapticData("Refreshing_Common");
}

void Popup_UI_Prizes_Ranking_Leaderboard::OnClickCollect() {
  const bool over = _state == Lobby::CorvelTourState::NotExistsReward ||
                    _state == Lobby::CorvelTourState::ExistsReward;
  // Only an ended tour is passed on by id: tour 12 gives 12 after its end, but 0 while it is
  // running.
  CompleteEventIndex = over ? _tourId : 0;
  // The prize shown is what the ban check looks at.
  eng::task::Forget(Outgame::Process_Outgame::Instance().OnReward_Collect_Corvel_Tour(
      eng::ObjPtr<UIKit::UICorvelPopup>(this), CompleteEventIndex, _collectableRewardList));
}

// The back button acts as a press of the collect button and then removes the popup. Either step
// may destroy it, so it is checked before the next member call.
bool Popup_UI_Prizes_Ranking_Leaderboard::OnBackButton() {
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self(this);
  OnClickCollect();
  if (!self) return false;
  Remove();
  if (!self) return false;
  return UIKit::UICorvelPopup::OnBackButton();
}

void Popup_UI_Prizes_Ranking_Leaderboard::OpenInfoPopup() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::Instance()) return;
  const bool cash = _entryFeeType == Shared::ENTRY_FEE_TYPE::CASH;
  UIParams params;
  // The title and text are passed as string keys, not as localized text as in SetLayout.
  params.Set("INFO_TITLE", std::string(cash ? "prizes_ranking_info_popup_cash_title"
                                            : "prizes_ranking_info_popup_gem_title"));
  params.Set("INFO_DESC", std::string(cash ? "prizes_ranking_info_popup_cash_text"
                                           : "prizes_ranking_info_popup_gem_text"));
  UIManager::Instance()->Add<Popup_UI_Common_Guide>(paths->Popup_UI_Common_Guide, eUILayer::BASE,
                                                    &params);
}

}  // namespace Corvel::UI::Popup

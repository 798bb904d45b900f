/*
 * Turns a league record into what a lobby banner shows for background, prize, entry fee and
 * capacity. The two-argument Set in the base moves the current record to OldLeagueInfo;
 * UpdateStatus then derives a status with ToStatus, switches objects in OnUpdateStatus and lets
 * the controller's own Set fill the texts. That order matters, because StatusChanged and the
 * change detectors compare the current values with the previous ones. Clicks and removals go back
 * out through the weakly held listener.
 */
#include "tournaments/leagues/banners/banner_controllers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "appcore/services/manager_time.h"
#include "data/info/league_info.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/text_ui_currency.h"

namespace Corvel::UI::LeagueList {

namespace banner_controllers {

using Shared::LEAGUE_CATEGORY;
using Shared::REWARD_TYPE;

// Null references are skipped, so a banner layout may leave out an object. For a scene object this
// overload is chosen over the template below.
void Toggle(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void Toggle(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
int32_t Bits(Status status) {
  return static_cast<int32_t>(status);
}
void SetTopInset(const eng::ObjPtr<eng::VerticalLayoutGroup>& group, int top) {
  if (!group) return;
  eng::RectOffset padding = group->Padding();
  padding.top = top;
  group->SetPadding(padding);
}
// Rounds up, so a wait still running never reads as zero: 0.2 seconds gives 1 and 59.01 gives 60,
// while a past time gives 0. The cap is applied to the double, because casting one beyond the
// int32_t range is undefined.
int32_t SecondsUntil(const rt::DateTime& time) {
  const double seconds = (time - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (seconds <= 0) return 0;
  return static_cast<int32_t>(
      std::min<double>(std::ceil(seconds), std::numeric_limits<int32_t>::max()));
}
const Shared::ItemTypeValue* PrizeOf(const Data::LeagueInfo* league) {
  return Lobby::LeagueList::GetShownPrize(league);
}

}  // namespace banner_controllers

using namespace banner_controllers;

// HasEntryFeeSale (16384) lies inside ActiveEntryFee (24576 = 8192 + 16384), so the fee row shows
// during a sale. The other way round, ActiveEntryFee against a HasEntryFeeSale mask leaves bit
// 8192 over, so a plain fee does not show the sale mark.
bool IsShown(Status status, Status mask) {
  return (Bits(status) & ~Bits(mask)) == 0;
}

std::string StatusName(Status status) {
  switch (status) {
    case Status::Cash:
      return "Cash";
    case Status::Gem:
      return "Gem";
    case Status::Event:
      return "Event";
    default:
      return "None";
  }
}

// --- Base ---

void Base_Banner_Controller::Set(LeagueRef league, ListenerRef listener) {
  // The current record must move before the new one is stored, or the detectors have nothing to
  // compare. If the same record object is passed again, both references point to it and the
  // detectors report no change, even if its contents were edited.
  OldLeagueInfo = std::move(LeagueInfo);
  LeagueInfo = std::move(league);
  Listener = listener;
  UpdateStatus();
}

// Called alone, as by a timer's end, this leaves both league references as they are and only
// derives the status again. OnUpdateStatus must run before Set, because Set may switch on again
// what the status toggles have just switched off.
void Base_Banner_Controller::UpdateStatus() {
  OldStatus = CurrentStatus;
  CurrentStatus = ToStatus(LeagueInfo.get());
  OnUpdateStatus();
  Set();
}

// _alive is not copied, so the clone makes its own token. A shared token would outlive the
// original, and a timer callback holding the original's pointer would pass its check after that
// object was destroyed.
Base_Banner_Controller::Base_Banner_Controller(const Base_Banner_Controller& other)
    : IBannerController(),
      CurrentStatus(other.CurrentStatus),
      OldStatus(other.OldStatus),
      LeagueInfo(other.LeagueInfo),
      OldLeagueInfo(other.OldLeagueInfo),
      Listener(other.Listener) {}

// Going back to None makes the next status other than None count as a change, so the toggles run
// again. The liveness token stays, so a timer started earlier may still call back and then finds
// no league.
void Base_Banner_Controller::Reset() {
  LeagueInfo = nullptr;
  OldLeagueInfo = nullptr;
  Listener.reset();
  CurrentStatus = OldStatus = Status::None;
}

bool Base_Banner_Controller::IsCategoryChanged() const {
  if (!OldLeagueInfo || !LeagueInfo)
    return static_cast<bool>(OldLeagueInfo) != static_cast<bool>(LeagueInfo);
  return OldLeagueInfo->Category() != LeagueInfo->Category();
}

bool Base_Banner_Controller::IsEntryFeeChanged() const {
  if (!OldLeagueInfo || !LeagueInfo)
    return static_cast<bool>(OldLeagueInfo) != static_cast<bool>(LeagueInfo);
  return OldLeagueInfo->Category() != LeagueInfo->Category() ||
         OldLeagueInfo->EntryFeeCash() != LeagueInfo->EntryFeeCash() ||
         OldLeagueInfo->EntryFeeGem() != LeagueInfo->EntryFeeGem();
}

// Reports only changes that leave a price to show. A cash display price going from 10 to 8, or
// from 0 to 8, counts; going from 10 to 0 does not.
bool Base_Banner_Controller::IsSaleChanged() const {
  if (!LeagueInfo) return false;
  if (!OldLeagueInfo)
    return LeagueInfo->DisplayEntryFeeCash() > rt::Decimal::Zero ||
           LeagueInfo->DisplayEntryFeeGem() > 0;
  return (OldLeagueInfo->DisplayEntryFeeCash() != LeagueInfo->DisplayEntryFeeCash() &&
          LeagueInfo->DisplayEntryFeeCash() > rt::Decimal::Zero) ||
         (OldLeagueInfo->DisplayEntryFeeGem() != LeagueInfo->DisplayEntryFeeGem() &&
          LeagueInfo->DisplayEntryFeeGem() > 0);
}

// Compares type as well as value, so 100 of one reward type differs from 100 of another. A prize
// on one side only is a change too.
bool Base_Banner_Controller::IsPrizeChanged() const {
  const Shared::ItemTypeValue* before = PrizeOf(OldLeagueInfo.get());
  const Shared::ItemTypeValue* now = PrizeOf(LeagueInfo.get());
  if (!before || !now) return static_cast<bool>(before) != static_cast<bool>(now);
  return before->type != now->type || before->value != now->value;
}

// --- Background ---

Status BackgroundController::ToStatus(const Data::LeagueInfo* league) const {
  if (!league) return Status::None;
  const LEAGUE_CATEGORY category = league->Category();
  // Tested before the currency, so an event league with a cash fee is Event, not Cash. Spin-and-go
  // and free-roll leagues come out as Cash or Gem, and Set tells them apart by category.
  if (category == LEAGUE_CATEGORY::EVENT || category == LEAGUE_CATEGORY::TIME_GUARANTEED)
    return Status::Event;
  return league->IsCashLeague() ? Status::Cash : Status::Gem;
}

namespace {

// The name completes the asset path after PrefabPath, as in "ui_embedded_Cash", so editing a
// string changes which asset is looked up.
const char* BackgroundName(Status status) {
  switch (status) {
    case Status::Cash:
      return "Cash";
    case Status::Gem:
      return "Gem";
    case Status::Event:
      return "Event";
    default:
      return "None";
  }
}

}  // namespace

// Gives null when there is no loader, when the path has no GUID or when the load throws. The
// exception is logged and ends here, so a failed load costs the banner its picture while the rest
// of Set still runs.
std::shared_ptr<eng::Sprite> BackgroundController::EntryFeeBackground(Status status) {
  if (!ResourcesLoader::IsValidInstance()) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  const std::string guid = loader->GetPathToGUID(std::string(PrefabPath) + BackgroundName(status));
  if (guid.empty()) return nullptr;
  try {
    return loader->Load<eng::Sprite>(guid);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

// Only objects that depend on the status alone are switched here. Gem and SpinGo also need the fee
// or the category, so Set decides them.
void BackgroundController::OnUpdateStatus() {
  if (!StatusChanged()) return;
  Toggle(Event, CurrentStatus == Status::Event);
  Toggle(Cash, CurrentStatus == Status::Cash);
}

void BackgroundController::Set() {
  if (!LeagueInfo) return;
  const LEAGUE_CATEGORY category = LeagueInfo->Category();
  const bool spinOrRoll =
      category == LEAGUE_CATEGORY::SPIN_N_GO || category == LEAGUE_CATEGORY::FREE_ROLL;
  // The Gem object follows cash fees from 5 upwards, not the Gem status. A fee of 5 keeps Cash on
  // and adds Gem, while 4.99 shows Cash alone.
  const bool highCash =
      CurrentStatus == Status::Cash && LeagueInfo->EntryFeeCash() >= rt::Decimal(5);
  Toggle(Gem, highCash && !spinOrRoll);
  Toggle(SpinGo, spinOrRoll);
  if (IsCategoryChanged()) {
    const bool rules =
        category == LEAGUE_CATEGORY::PRACTICE || category == LEAGUE_CATEGORY::FRIENDS;
    for (const auto& text : TitleTexts) {
      if (!text) continue;
      eng::SceneObject* parent = text->GetSceneObject()->Parent();
      // Texts under a hidden parent are passed over. The test has to follow the toggles above to
      // see the visibility just decided.
      if (parent && !parent->ActiveInHierarchy()) continue;
      text->SetText(Util::FoundationPorts::GetString(rules ? "lobby_banner_rule_text"
                                                           : "lobby_banner_prizepool_text"));
    }
  }
  if (AnimationHolder) AnimationHolder->Play("None");
  if (bg_Enterfee) bg_Enterfee->SetSprite(EntryFeeBackground(CurrentStatus));
  // The colour row can differ from the visible objects. With status Cash and a fee of 10, a
  // spin-and-go league takes the SpinAndGo row, while a free roll takes the Gem row although the
  // Gem object is off. An event league keeps Event, because highCash needs status Cash.
  if (highCash && category != LEAGUE_CATEGORY::SPIN_N_GO) {
    _colorStatus = Status::Gem;
  } else if (spinOrRoll) {
    _colorStatus = Status::SpinAndGo;
  } else {
    _colorStatus = CurrentStatus;
  }
  const auto row =
      std::find_if(textColors.begin(), textColors.end(),
                   [this](const TextColor& each) { return each.status == _colorStatus; });
  if (row == textColors.end()) return;
  if (PrizeText) {
    PrizeText->SetEnableVertexGradient(true);
    PrizeText->SetColorGradient(
        {row->prizeColorUp, row->prizeColorUp, row->prizeColorDown, row->prizeColorDown});
  }
  for (const auto& text : Texts) {
    if (text) text->SetColor(row->textColor);
  }
  if (textMesh)
    textMesh->SetOutline(row->textMeshProOutlineColor, DX::TextMeshProOutline::kKeep, false);
}

// A new object reference in this class needs an entry here, or a cloned card would go on switching
// the template's object. The colour rows hold plain values and need none.
void BackgroundController::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto* each : {&Event, &Cash, &Gem, &SpinGo}) remap.Remap(*each);
  remap.Remap(bg_Enterfee);
  for (auto& text : TitleTexts) remap.Remap(text);
  for (auto& text : Texts) remap.Remap(text);
  remap.Remap(AnimationHolder);
  remap.Remap(PrizeText);
  remap.Remap(textMesh);
}

eng::task::Task<void> BackgroundController::coRemove(float delay) {
  // The banner view may reset this controller while the routine waits: keep what it tells.
  // Nothing of the controller is read after the first call-out: the listener may reset or
  // drop it.
  const LeagueRef league = LeagueInfo;
  const std::weak_ptr<IEventListener> listener = Listener;
  eng::ObjPtr<Holder_Animation_Clip> holder = AnimationHolder;
  if (auto live = listener.lock()) live->OnStartRemove(league);
  if (holder) {
    holder->Play("Remove");
    const float length = holder ? holder->GetLength("Remove") : 0.0f;
    if (length > 0) co_await eng::task::Delay(length);
    // The clip counts towards the delay, so the total wait is the longer of the two. A delay of
    // 2.0 with a clip of 0.8 leaves 1.2 to wait; a delay of 0.5 leaves -0.3, which is skipped.
    delay -= length;
  }
  if (delay > 0) co_await eng::task::Delay(delay);
  if (auto live = listener.lock()) live->OnRemove(league);
}

// --- Prize pool ---

const Shared::ItemTypeValue* PrizePoolController::GetPrize(const Data::LeagueInfo* league) {
  return PrizeOf(league);
}

Status PrizePoolController::ToStatus(const Data::LeagueInfo* league) const {
  if (!league) return Status::None;
  // The end is tested first, so a practice or friends league that is over shows the removing state
  // instead of its icon.
  if (league->IsEnd()) return Status::Removing;
  if (league->Category() == LEAGUE_CATEGORY::PRACTICE) return Status::Practice;
  if (league->Category() == LEAGUE_CATEGORY::FRIENDS) return Status::Friends;
  return Status::ActivePrizePool;
}

void PrizePoolController::OnUpdateStatus() {
  if (!StatusChanged()) return;
  // The four tests name different statuses, so at most one root shows. None matches no root, which
  // empties the area when the league is taken away.
  Toggle(PrizeRoot, CurrentStatus == Status::ActivePrizePool);
  Toggle(FriendsIconRoot, CurrentStatus == Status::Friends);
  Toggle(PracticeIconRoot, CurrentStatus == Status::Practice);
  Toggle(RemovingRoot, CurrentStatus == Status::Removing);
}

void PrizePoolController::Set() {
  if (!LeagueInfo || CurrentStatus != Status::ActivePrizePool) return;
  if (IsPrizeChanged() && PrizePoolText) {
    if (const Shared::ItemTypeValue* prize = GetPrize(LeagueInfo.get())) PrizePoolText->Set(prize);
  }
  if (!OldLeagueInfo || IsCategoryChanged())
    Toggle(UpToRoot, LeagueInfo->Category() == LEAGUE_CATEGORY::SPIN_N_GO);
}

void PrizePoolController::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto* each : {&PrizeRoot, &FriendsIconRoot, &PracticeIconRoot, &RemovingRoot, &UpToRoot})
    remap.Remap(*each);
  remap.Remap(PrizePoolText);
}

// --- Entry fee ---

void EntryFeeController::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  for (auto* each :
       {&EntryFeeRoot, &EntryIconRoot, &EntryFreeTextRoot, &SaleRoot, &SaleTag, &EntryFee})
    remap.Remap(*each);
  remap.Remap(EntryFreeText);
  remap.Remap(EntryFeeText);
  remap.Remap(EntryFeeSaleText);
  remap.Remap(SaleValueText);
  remap.Remap(EntryFeeGroup);
  remap.Remap(RightSideGroup);
}

Status EntryFeeController::ToStatus(const Data::LeagueInfo* league) const {
  if (!league) return Status::None;
  if (league->IsEnd()) return Status::Removing;
  switch (league->Category()) {
    case LEAGUE_CATEGORY::LEAGUE_TUTORIAL:
      return Status::Tutorial;
    case LEAGUE_CATEGORY::FRIENDS:
      return Status::Friends;
    // With freeEntryDaily at 1, a count of 0 gives FreeEntry and a count of 1 gives AdsEntry.
    // Missing entry data also gives AdsEntry.
    case LEAGUE_CATEGORY::FREE_ENTRY: {
      const auto& entry = league->Info_Free_Entry();
      return entry && entry->userFreeEntryCount < entry->freeEntryDaily ? Status::FreeEntry
                                                                        : Status::AdsEntry;
    }
    case LEAGUE_CATEGORY::FREE_ROLL:
      if (!league->HasEntryFee()) return Status::FreeRoll;
      break;
    case LEAGUE_CATEGORY::ADS_ENTRY:
      return Status::AdsEntry;
    default:
      break;
  }
  // A sale needs both a positive sale value and a display price to put beside the fee. With only
  // one of them the league counts as a plain fee.
  if (league->EntryFeeSale() <= 0) return Status::ActiveEntryFee;
  if (league->DisplayEntryFeeCash() > rt::Decimal::Zero || league->DisplayEntryFeeGem() > 0)
    return Status::HasEntryFeeSale;
  return Status::ActiveEntryFee;
}

void EntryFeeController::OnUpdateStatus() {
  if (!StatusChanged()) return;
  // Tutorial (16) lies in none of these masks, so its parts go off here and Set switches them on
  // again. The free text covers Friends, FreeEntry, FreeRoll, AdsEntry and Removing: 128 + 256 +
  // 512 + 2048 + 8 = 2952.
  const bool fee = IsShown(CurrentStatus, Status::ActiveEntryFee);
  Toggle(EntryFeeRoot, fee);
  Toggle(EntryIconRoot, fee);
  Toggle(EntryFreeTextRoot, IsShown(CurrentStatus, Status::ActiveFreeEntryText));
  Toggle(SaleRoot, IsShown(CurrentStatus, Status::HasEntryFeeSale));
  Toggle(SaleTag, IsShown(CurrentStatus, Status::HasEntryFeeSale));
}

void EntryFeeController::FillAmount() {
  if (!EntryFeeText || !LeagueInfo) return;
  EntryFeeText->Init();
  if (LeagueInfo->EntryFeeCash() > rt::Decimal::Zero)
    EntryFeeText->Append(REWARD_TYPE::CASH, LeagueInfo->EntryFeeCash());
  if (LeagueInfo->EntryFeeGem() > 0)
    EntryFeeText->Append(REWARD_TYPE::GEM, rt::Decimal(LeagueInfo->EntryFeeGem()));
  EntryFeeText->Apply();
}

void EntryFeeController::FillSale() {
  if (!LeagueInfo) return;
  if (EntryFeeSaleText) {
    EntryFeeSaleText->Init();
    if (LeagueInfo->DisplayEntryFeeCash() > rt::Decimal::Zero) {
      EntryFeeSaleText->Append(REWARD_TYPE::CASH, LeagueInfo->DisplayEntryFeeCash());
    }
    if (LeagueInfo->DisplayEntryFeeGem() > 0) {
      EntryFeeSaleText->Append(REWARD_TYPE::GEM, rt::Decimal(LeagueInfo->DisplayEntryFeeGem()));
    }
    EntryFeeSaleText->Apply();
  }
  Write(SaleValueText, Util::Extension::ToSaleRateText(LeagueInfo->EntryFeeSale()));
}

void EntryFeeController::Set() {
  if (!LeagueInfo) return;
  if (CurrentStatus == Status::Tutorial) {
    if (StatusChanged()) {
      Toggle(EntryFeeRoot, true);
      Toggle(EntryIconRoot, true);
      Toggle(EntryFreeTextRoot, true);
    }
    if (IsSaleChanged()) {
      Toggle(SaleRoot, true);
      FillSale();
    }
  }
  if (CurrentStatus == Status::ActiveEntryFee || CurrentStatus == Status::HasEntryFeeSale) {
    // The fills come before the early return below, because a price can change under the same
    // status: a fee going from 1 to 2 still has to reach the label.
    if (CurrentStatus == Status::HasEntryFeeSale && IsSaleChanged()) FillSale();
    if (IsEntryFeeChanged()) FillAmount();
  }
  if (!StatusChanged()) return;
  // Restores the usual row and inset before the switch. Without this, a banner leaving FreeEntry
  // would keep its fee row hidden and its inset of 40.
  Toggle(EntryFee, true);
  SetTopInset(RightSideGroup, 0);
  const auto& entry = LeagueInfo->Info_Free_Entry();
  switch (CurrentStatus) {
    case Status::Friends:
      Write(EntryFreeText, Util::FoundationPorts::GetString("lobby_league_banner_friends_entry"));
      break;
    case Status::FreeEntry:
      Toggle(EntryFee, false);
      SetTopInset(RightSideGroup, FreeEntryTopInset);
      break;
    case Status::AdsEntry:
      // One status serves two categories: a FREE_ENTRY league shows a single count, an ADS_ENTRY
      // league the count and the daily limit.
      if (LeagueInfo->Category() == LEAGUE_CATEGORY::FREE_ENTRY) {
        Write(EntryFreeText, Util::FoundationPorts::GetStringFormat(
                                 "ADGame_AD_Title", entry ? entry->userAdsEntryCount : 0));
      } else {
        Write(EntryFreeText, Util::FoundationPorts::GetStringFormat(
                                 "AD_GAME_DAILY_Time", entry ? entry->userAdsEntryCount : 0,
                                 entry ? entry->adsEntryDaily : 0));
      }
      break;
    case Status::FreeRoll: {
      const auto& roll = LeagueInfo->Info_Free_Roll();
      const bool plays =
          LeagueInfo->Category() == LEAGUE_CATEGORY::FREE_ROLL && roll && roll->enablePlayCount > 0;
      Write(EntryFreeText, Util::FoundationPorts::GetString(plays ? "Unlimited_AD_Title"
                                                                  : "Unlimited_Time_Title"));
      break;
    }
    case Status::Removing:
      Write(EntryFreeText, Util::FoundationPorts::GetString("lobby_banner_loading_text"));
      break;
    case Status::Tutorial:
      Write(EntryFreeText, Util::FoundationPorts::GetString("lobby_league_banner_tutorial_entry"));
      break;
    default:
      break;
  }
  if (EntryFeeGroup)
    EntryFeeGroup->SetSpacing(CurrentStatus == Status::HasEntryFeeSale ? SaleSpacing : 0.0f);
  if (Root) {
    // The banner's groups place their children in the frame after a change only.
    if (eng::LayoutGroup* group = Root->GetSceneObject()->GetComponent<eng::LayoutGroup>()) {
      eng::RebuildForOneFrame(group);
    } else {
      eng::LayoutRebuilder::ForceRebuildLayoutImmediate(Root.Get());
    }
  }
}

// --- Capacity ---

Status CapacityController::ToStatus(const Data::LeagueInfo* league) const {
  // An ended league has no status of its own here, unlike in the prize and fee controllers, so Set
  // asks IsEnd itself.
  if (!league) return Status::None;
  if (league->Category() == LEAGUE_CATEGORY::FRIENDS) return Status::Friends;
  if (league->Category() == LEAGUE_CATEGORY::FREE_ROLL) return Status::FreeRoll;
  return league->Capacity() == 2 ? Status::Capacity2Player : Status::CapacityNPlayer;
}

void CapacityController::OnUpdateStatus() {
  if (!StatusChanged()) return;
  Toggle(CapacityRoot, IsShown(CurrentStatus, Status::ActiveCapacity));
  Toggle(Button_CreateRoot, CurrentStatus == Status::Friends);
}

// Set and the end of the create timer both come through here. The click holds the league and the
// weak listener by value, so it works without this controller and reports the league it was bound
// with.
void CapacityController::SetCreatable() {
  Toggle(CreateTimer, false);
  Toggle(CreateText, true);
  if (!Button_Create) return;
  Button_Create->SetInteractable(true);
  const std::weak_ptr<IEventListener> listener = Listener;
  const LeagueRef league = LeagueInfo;
  Util::Extension::SetOnClickListener(Button_Create.Get(), [listener, league] {
    if (auto live = listener.lock()) live->OnClicked_CreateRoom(league);
  });
}

void CapacityController::Set() {
  if (!LeagueInfo) return;
  const int32_t wait = SecondsUntil(LeagueInfo->FriendLeagueEndTimeUtc);
  if (LeagueInfo->IsEnd()) {
    // An ended league with a capacity status keeps the text it has, so only a friends league goes
    // on. Its button is turned off, and the countdown has no callback, so its end does not turn
    // the button on again.
    if (IsShown(CurrentStatus, Status::ActiveCapacity)) return;
    Toggle(CreateText, wait < 1);
    Toggle(CreateTimer, wait >= 1);
    if (wait >= 1 && CreateTimer) CreateTimer->StartTimer(wait, nullptr);
    if (Button_Create) Button_Create->SetInteractable(false);
    return;
  }
  if (CurrentStatus == Status::Friends) {
    // The ready look is set first. A wait of a second or more then swaps the text for the timer,
    // whose end calls the same method to swap them back.
    SetCreatable();
    if (wait >= 1) {
      Toggle(CreateText, false);
      Toggle(CreateTimer, true);
      if (CreateTimer) {
        // The timer lives on the banner's template; the controller is reached only while its
        // own token lives.
        std::weak_ptr<int> alive = AliveToken();
        CreateTimer->StartTimer(wait, [this, alive] {
          if (alive.lock()) SetCreatable();
        });
      }
    }
    return;
  }
  switch (CurrentStatus) {
    case Status::FreeRoll:
      Write(CapacityText, Util::FoundationPorts::GetString(UnlimitedLocalizeKey));
      break;
    case Status::Capacity2Player:
      Write(CapacityText, CapacityVersusString);
      break;
    case Status::CapacityNPlayer: {
      const std::string players = Util::FoundationPorts::GetString(
          LeagueInfo->Capacity() == 1 ? "lobby_banner_player_text" : "lobby_banner_players_text");
      Write(CapacityText, rt::Format(CapacityRumbleFormat, LeagueInfo->Capacity(), players));
      break;
    }
    default:
      Write(CapacityText, std::string());
      break;
  }
}

void CapacityController::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(CapacityRoot);
  remap.Remap(Button_CreateRoot);
  remap.Remap(Button_Create);
  remap.Remap(CreateText);
  remap.Remap(CreateTimer);
  remap.Remap(CapacityText);
}

void CapacityController::OnClickedJoin() {
  if (auto live = Listener.lock()) live->OnClicked_JoinRoom(LeagueInfo);
}

}  // namespace Corvel::UI::LeagueList

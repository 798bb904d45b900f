/*
 * Builds twelve month tiles from one template and keeps them in step with the displayed year, the
 * selected month and the overview in each layout. A tap on a tile runs MonthSelected, which
 * reports to SelectMonth; a year button runs SetYear, which refreshes the tiles and picks a month
 * itself. Tiles read the manager in UpdateInformation and draw in UpdateView, which leaves the
 * trophy to the variant's ShowTrophy or HideTrophyView. Init has to come first, since it sets the
 * present date that bounds the tiles and the year buttons. Stored callbacks hold an ObjPtr and
 * test it before use, because the screen or tile may be gone by then.
 */
#include "meta/goals/daily_challenge/controller_zvm_trophy_room.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_string.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace ZVM::DailyChallenge::UI {

namespace controller_zvm_trophy_room {

namespace loc = KVX::Localization;

// May be null; callers check and fall back to zero crowns, no trophy or the present date.
Manager_ZVM_Daily_Challenge* Manager() {
  return Manager_ZVM_Daily_Challenge::instance().Get();
}

void PlayButtonTap() {
  Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr || audio->zvmAudioHooks() == nullptr) return;
  if (const auto& hook = audio->zvmAudioHooks()->defaultButtonTapSound) audio->PlayAudioHook(hook);
}

// Null without a manager or its trophy configuration, and callers pass that null on to
// SetMaterial.
std::shared_ptr<eng::Material> MaterialFor(ZVMDailyChallengeTrophyType type) {
  Manager_ZVM_Daily_Challenge* manager = Manager();
  if (manager == nullptr || !manager->trophies) return nullptr;
  return manager->trophies->GetMaterialForTrophyType(type);
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool visible) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(visible);
}

template <class C>
void ShowComponent(const eng::ObjPtr<C>& component, bool visible) {
  if (C* c = component.Get()) c->GetSceneObject()->SetActive(visible);
}

// Adds a listener and removes none, so setting a callback twice on the same button makes both run.
// A missing button or an empty callback is ignored.
void AddClick(const eng::ObjPtr<eng::Button>& button, std::function<void()> callback) {
  if (eng::Button* b = button.Get(); b != nullptr && callback)
    b->OnClick().AddListener(rt::Delegate<void()>(std::move(callback)));
}

// Without a manager the answer is the present moment, so no year before the present one counts as
// archived.
rt::DateTime OldestArchivedMonth() {
  Manager_ZVM_Daily_Challenge* manager = Manager();
  return manager != nullptr ? manager->archives().GetOldestMonth() : KVX::KVXDateTime::Now();
}

}  // namespace controller_zvm_trophy_room

namespace ctr = controller_zvm_trophy_room;

// ---- tiles ----

Button_ZVM_Trophy_Room_Month::Button_ZVM_Trophy_Room_Month(
    const Button_ZVM_Trophy_Room_Month& other)
    : eng::Behaviour(other),
      button(other.button),
      headerLabel(other.headerLabel),
      countLabel(other.countLabel),
      headerLabelColorSelected(other.headerLabelColorSelected),
      headerLabelColorNotSelected(other.headerLabelColorNotSelected),
      countLabelColorSelected(other.countLabelColorSelected),
      countLabelColorNotSelected(other.countLabelColorNotSelected),
      trophyTintColorNotSelected(other.trophyTintColorNotSelected),
      bgImage(other.bgImage),
      bgSelected(other.bgSelected),
      bgNotSelected(other.bgNotSelected),
      noTrophySelected(other.noTrophySelected),
      noTrophyNotSelected(other.noTrophyNotSelected) {}

// A copied tile still points at the template's labels and images until this runs; without it the
// copies would draw on the template. The two background sprites are shared assets and need no
// remapping. Variants call this first and then remap their own trophy reference.
void Button_ZVM_Trophy_Room_Month::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(button);
  remap.Remap(headerLabel);
  remap.Remap(countLabel);
  remap.Remap(bgImage);
  remap.Remap(noTrophySelected);
  remap.Remap(noTrophyNotSelected);
}

// The tile starts in the year of now, selected if its month is the present one. The date is kept
// as the upper limit for UpdateInformation, so this must run before SetYear.
void Button_ZVM_Trophy_Room_Month::Init(KVX::KVXMonth argMonth, const rt::DateTime& now) {
  currDateTime_ = now;
  month_ = argMonth;
  year_ = now.Year();
  selected_ = static_cast<int32_t>(argMonth) == now.Month();
  // A repeated Init must not add a second click listener, or one tap would report the month twice.
  // The flag is not copied by the copy constructor, so each tile made from the template wires its
  // own button.
  if (!wired_) {
    wired_ = true;
    const eng::ObjPtr<Button_ZVM_Trophy_Room_Month> self(this);
    ctr::AddClick(button, [self] {
      if (self) self->MonthSelected();
    });
  }
  UpdateInformation();
  UpdateView();
}

// Stores both values before refreshing, because UpdateInformation already redraws through
// SetItemMonthTileEnabled.
void Button_ZVM_Trophy_Room_Month::SetYear(int32_t argYear, bool argSelected) {
  year_ = argYear;
  selected_ = argSelected;
  UpdateInformation();
  UpdateView();
}

// Changes the look only; the callback is not run, so the controller can select and deselect tiles
// without starting another SelectMonth.
void Button_ZVM_Trophy_Room_Month::SetSelected(bool value) {
  selected_ = value;
  UpdateView();
}

void Button_ZVM_Trophy_Room_Month::SetItemMonthTileEnabled(bool value) {
  itemMonthTileEnabled_ = value;
  if (eng::Button* b = button.Get()) b->SetInteractable(value);
  UpdateView();
}

// Selects this tile before reporting, because SelectMonth only deselects the others.
void Button_ZVM_Trophy_Room_Month::MonthSelected() {
  SetSelected(true);
  if (!selectedCallback) return;
  // Runs a local copy, so the callable stays alive even if the callback replaces selectedCallback
  // or destroys the tile. Nothing of the tile is touched afterwards.
  const MonthCallback callback = selectedCallback;
  callback(month_);
}

void Button_ZVM_Trophy_Room_Month::UpdateInformation() {
  Manager_ZVM_Daily_Challenge* manager = ctr::Manager();
  // The first day stands for the whole month in the manager's queries and in the range check
  // below.
  const rt::DateTime first(year_, static_cast<int32_t>(month_), 1);
  completedDays_ = manager != nullptr ? manager->GetNumCrownsEarnedInMonth(first) : 0;
  currTrophy_ = manager != nullptr ? manager->GetTrophyTypeEarnedInMonth(first)
                                   : ZVMDailyChallengeTrophyType::None;
  // The lower limit is the earlier of the oldest archived month and the furthest playable date, so
  // a month qualifies through either one.
  rt::DateTime earliest = ctr::OldestArchivedMonth();
  if (manager != nullptr)
    earliest = std::min(earliest, manager->GetFurthestPlayableDateInThePast());
  // Only the first of the month is compared. With a present date of 10 May 2024, 1 May 2024 is
  // within the limit and May shows, while 1 June 2024 is past it and June is hidden.
  const bool enabled = earliest <= first && first <= currDateTime_;
  // Has to follow the updates of the crown count and trophy above, since it redraws the tile from
  // them.
  SetItemMonthTileEnabled(enabled);
  GetSceneObject()->SetActive(enabled);
}

void Button_ZVM_Trophy_Room_Month::UpdateView() {
  if (eng::Image* bg = bgImage.Get()) bg->SetSprite(selected_ ? bgSelected : bgNotSelected);
  if (eng::Label* header = headerLabel.Get()) {
    header->SetText(
        KVX::Localization::KVXLocalization::GetMonthName(static_cast<int32_t>(month_), true));
    header->SetColor(selected_ ? headerLabelColorSelected : headerLabelColorNotSelected);
  }
  if (eng::Label* count = countLabel.Get()) {
    count->SetColor(selected_ ? countLabelColorSelected : countLabelColorNotSelected);
    // Before Init the year is still 0, which is no valid calendar year, so year 1 stands in for it
    // when the days are counted.
    count->SetText(KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_CROWN_COUNTER"), completedDays_,
        rt::DateTime::DaysInMonth(year_ > 0 ? year_ : 1, static_cast<int32_t>(month_))));
  }
  if (currTrophy_ != ZVMDailyChallengeTrophyType::None) {
    ctr::Show(noTrophySelected, false);
    ctr::Show(noTrophyNotSelected, false);
    ShowTrophy(currTrophy_);
    return;
  }
  // Both looks may be the same object. Showing it as selected and then hiding it as not selected
  // would leave it off, so in that case the first call is skipped and the second one shows it
  // whatever the selection.
  const bool same = noTrophySelected.Get() == noTrophyNotSelected.Get();
  if (!same) ctr::Show(noTrophySelected, selected_);
  ctr::Show(noTrophyNotSelected, !selected_ || same);
  HideTrophyView();
}

void Button_ZVM_Trophy_Room_Image::HideTrophyView() {
  ctr::ShowComponent(trophyImage, false);
}

void Button_ZVM_Trophy_Room_Image::ShowTrophy(ZVMDailyChallengeTrophyType type) {
  eng::Image* image = trophyImage.Get();
  if (image == nullptr) return;
  image->GetSceneObject()->SetActive(true);
  image->SetMaterial(ctr::MaterialFor(type));
}

void Button_ZVM_Trophy_Room_Image::RemapReferences(const eng::ObjectRemap& remap) {
  Button_ZVM_Trophy_Room_Month::RemapReferences(remap);
  remap.Remap(trophyImage);
}

void Button_ZVM_Trophy_Room_Proxy::HideTrophyView() {
  ctr::ShowComponent(trophyProxy, false);
}

void Button_ZVM_Trophy_Room_Proxy::ShowTrophy(ZVMDailyChallengeTrophyType type) {
  Proxy_ZVM_Trophy_View* proxy = trophyProxy.Get();
  if (proxy == nullptr) return;
  proxy->GetSceneObject()->SetActive(true);
  // Uses the month as well as the type, since this variant shows the month's own trophy; the image
  // variant differs by material only. The tint is set after the load, and again on each redraw, so
  // it follows the selection.
  proxy->LoadTrophy(month(), type, true);
  proxy->SetTintColor(selected() ? eng::Color(1, 1, 1, 1) : trophyTintColorNotSelected);
}

void Button_ZVM_Trophy_Room_Proxy::RemapReferences(const eng::ObjectRemap& remap) {
  Button_ZVM_Trophy_Room_Month::RemapReferences(remap);
  remap.Remap(trophyProxy);
}

// ---- overview ----

ZVMDailyChallengeTrophyType Overview_ZVM_Selected_Trophy::NextTrophy(
    ZVMDailyChallengeTrophyType type) {
  // Silver and Gold both fall to the default, so Silver leads to Gold and Gold has no successor.
  switch (type) {
    case ZVMDailyChallengeTrophyType::None:
      return ZVMDailyChallengeTrophyType::Bronze;
    case ZVMDailyChallengeTrophyType::Bronze:
      return ZVMDailyChallengeTrophyType::Silver;
    default:
      return ZVMDailyChallengeTrophyType::Gold;
  }
}

// Fills the texts and switches between the trophy and the empty look. Without a manager it returns
// at once and leaves what was shown before. Each view is optional and skipped when unset.
void Overview_ZVM_Selected_Trophy::SetSelectedMonth(int32_t year, KVX::KVXMonth month) {
  Manager_ZVM_Daily_Challenge* manager = ctr::Manager();
  if (manager == nullptr) return;
  const rt::DateTime first(year, static_cast<int32_t>(month), 1);
  const ZVMDailyChallengeTrophyType trophy = manager->GetTrophyTypeEarnedInMonth(first);
  const int32_t crowns = manager->GetNumCrownsEarnedInMonth(first);
  const int32_t days = Manager_ZVM_Daily_Challenge::GetMaxNumCrownsInMonth(first);
  const ZVMDailyChallengeTrophyType next = NextTrophy(trophy);
  int32_t needed = 0;
  // The threshold is that of the next trophy, and Gold takes every crown the month can give.
  // Holding Silver with 25 crowns in a month of 30 gives 30 - 25 = 5. With Gold already won,
  // needed stays 0 and is not displayed.
  if (trophy != ZVMDailyChallengeTrophyType::Gold) {
    const int32_t threshold = trophy == ZVMDailyChallengeTrophyType::None
                                  ? Manager_ZVM_Daily_Challenge::NUM_CROWNS_FOR_BRONZE_TROPHY
                              : trophy == ZVMDailyChallengeTrophyType::Bronze
                                  ? Manager_ZVM_Daily_Challenge::NUM_CROWNS_FOR_SILVER_TROPHY
                                  : days;
    needed = threshold - crowns;
  }
  namespace loc = KVX::Localization;
  if (eng::Label* label = monthYearText.Get()) {
    label->SetText(loc::LocStringExtentions::Format(
        loc::LocKeyFromName("ZVM_TROPHY_OVERVIEW_DATE_FORMAT"),
        loc::KVXLocalization::GetMonthName(first.Month(), true), std::to_string(year)));
  }
  if (eng::Label* label = solvedText.Get()) {
    label->SetText(loc::LocStringExtentions::Format(
        loc::LocKeyFromName("ZVM_TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT"), crowns, days));
  }
  if (trophy == ZVMDailyChallengeTrophyType::None) {
    ctr::Show(trophyEmptyView, true);
    if (Proxy_ZVM_Trophy_View* view = trophyMonthView.Get()) {
      // The view may still hold the trophy of the month selected before, so its resources are
      // released before it is hidden.
      view->UnloadResources();
      view->GetSceneObject()->SetActive(false);
    }
    ctr::ShowComponent(trophyMonthImage, false);
    ctr::Show(trophyAnimVisibility, false);
  } else {
    ctr::Show(trophyEmptyView, false);
    ctr::Show(trophyAnimVisibility, true);
    if (Proxy_ZVM_Trophy_View* view = trophyMonthView.Get()) {
      view->GetSceneObject()->SetActive(true);
      view->LoadTrophy(month, trophy, true);
    }
    if (eng::Image* image = trophyMonthImage.Get()) {
      image->GetSceneObject()->SetActive(true);
      image->SetMaterial(ctr::MaterialFor(trophy));
    }
  }
  eng::Label* untilNext = numberUntilNextText.Get();
  if (untilNext == nullptr) return;
  // The last label has three outcomes. A playable month below Gold shows the crowns still needed;
  // a month that is no longer playable and has no trophy says so; in the other cases the label is
  // hidden. Both branches that show it also activate it, since an earlier selection may have
  // hidden it.
  if (manager->IsDateAvailableForPlay(first)) {
    if (trophy == ZVMDailyChallengeTrophyType::Gold) {
      untilNext->GetSceneObject()->SetActive(false);
      return;
    }
    untilNext->GetSceneObject()->SetActive(true);
    untilNext->SetText(loc::LocStringExtentions::Format(
        loc::LocKeyFromName("ZVM_TROPHY_OVERVIEW_UNTIL_NEXT_TROPHY_FORMAT"), needed,
        Config_ZVM_Trophy_Month::GetNameForTrophyType(next)));
    return;
  }
  if (trophy != ZVMDailyChallengeTrophyType::None) {
    untilNext->GetSceneObject()->SetActive(false);
    return;
  }
  untilNext->GetSceneObject()->SetActive(true);
  untilNext->SetText(loc::LocStringExtentions::Get(loc::LocKeyFromName("ZVM_NO_TROPHY")));
}

void Overview_ZVM_Selected_Trophy::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(trophyAnimVisibility);
  remap.Remap(trophyMonthView);
  remap.Remap(trophyMonthImage);
  remap.Remap(trophyEmptyView);
  remap.Remap(monthYearText);
  remap.Remap(solvedText);
  remap.Remap(numberUntilNextText);
}

// ---- elements ----

void Elements_ZVM_Trophy_Room::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(monthTrophyParent);
  remap.Remap(selectedTrophyOverview);
  remap.Remap(yearText);
  remap.Remap(previousYearButton);
  remap.Remap(nextYearButton);
  remap.Remap(closeButton);
  remap.Remap(helpButton);
  remap.Remap(scrollRect);
}

void Elements_ZVM_Trophy_Room::Init(const rt::DateTime& now) {
  // Stored first because IsNextYearButtonEnabled compares against it. For the present year that
  // check is false, so the room opens with the next-year button disabled.
  currDateTime = now;
  SetNextYearButtonEnabled(IsNextYearButtonEnabled(now.Year()));
  SetPreviousYearButtonEnabled(IsPreviousYearButtonEnabled(now.Year()));
}

void Elements_ZVM_Trophy_Room::SetTrophyRoomButtons(
    const std::array<eng::ObjPtr<Button_ZVM_Trophy_Room_Month>, 12>& tiles) {
  eng::Transform* parent = monthTrophyParent.Get();
  if (parent == nullptr) return;
  // The array runs from January to December and each tile is put in front of the earlier ones, so
  // December ends up first. A missing tile is skipped. Tiles are moved, not copied, so a layout
  // that held them before loses them.
  for (const auto& entry : tiles) {
    Button_ZVM_Trophy_Room_Month* tile = entry.Get();
    if (tile == nullptr) continue;
    tile->GetTransform()->SetParent(parent, false);
    tile->GetTransform()->SetAsFirstSibling();
  }
}

// The overview and year bar are updated here; the tiles belong to the controller and are updated
// there.
void Elements_ZVM_Trophy_Room::SetSelectedMonth(int32_t year, KVX::KVXMonth month,
                                                bool resetScrollPosition) {
  SetSelectedYear(year, resetScrollPosition);
  if (Overview_ZVM_Selected_Trophy* overview = selectedTrophyOverview.Get())
    overview->SetSelectedMonth(year, month);
}

void Elements_ZVM_Trophy_Room::SetSelectedYear(int32_t year, bool resetScrollPosition) {
  SetNextYearButtonEnabled(IsNextYearButtonEnabled(year));
  SetPreviousYearButtonEnabled(IsPreviousYearButtonEnabled(year));
  if (eng::Label* label = yearText.Get()) label->SetText(std::to_string(year));
  if (resetScrollPosition) {
    if (eng::ScrollView* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
  }
}

// Strictly less: with a present year of 2024, 2023 allows a step forward and 2024 does not. The
// buttons are the only bound on the year, as the controller's SetYear checks no range.
bool Elements_ZVM_Trophy_Room::IsNextYearButtonEnabled(int32_t year) const {
  return year < currDateTime.Year();
}

// Also strict: with an oldest archived month in 2022, 2023 allows a step back and 2022 does not.
bool Elements_ZVM_Trophy_Room::IsPreviousYearButtonEnabled(int32_t year) const {
  return ctr::OldestArchivedMonth().Year() < year;
}

bool Elements_ZVM_Trophy_Room::previousYearButtonEnabled() const {
  const eng::Button* b = previousYearButton.Get();
  return b != nullptr && b->IsInteractable();
}

void Elements_ZVM_Trophy_Room::SetPreviousYearButtonEnabled(bool value) {
  if (eng::Button* b = previousYearButton.Get()) b->SetInteractable(value);
}

bool Elements_ZVM_Trophy_Room::nextYearButtonEnabled() const {
  const eng::Button* b = nextYearButton.Get();
  return b != nullptr && b->IsInteractable();
}

void Elements_ZVM_Trophy_Room::SetNextYearButtonEnabled(bool value) {
  if (eng::Button* b = nextYearButton.Get()) b->SetInteractable(value);
}

void Elements_ZVM_Trophy_Room::SetNextYearCallback(Callback callback) {
  ctr::AddClick(nextYearButton, std::move(callback));
}

void Elements_ZVM_Trophy_Room::SetPreviousYearCallback(Callback callback) {
  ctr::AddClick(previousYearButton, std::move(callback));
}

void Elements_ZVM_Trophy_Room::SetCloseButtonCallback(Callback callback) {
  ctr::AddClick(closeButton, std::move(callback));
}

void Elements_ZVM_Trophy_Room::SetHelpButtonCallback(Callback callback) {
  ctr::AddClick(helpButton, std::move(callback));
}

// ---- controller ----

void Controller_ZVM_Trophy_Room::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Trophy_Room>::RemapReferences(remap);
  remap.Remap(monthTileTemplate);
}

// The fields are set before the shorter Init is called, because that one reads the time through
// the provider.
void Controller_ZVM_Trophy_Room::Init(const KVX::KVXLayout& currentLayout,
                                      const KVX::KVXLayout& supportedLayouts,
                                      KVX::KVXITimeProvider* timeProvider,
                                      std::shared_ptr<Archives_ZVM_Daily_Challenge> archives,
                                      Callback argDismissCallback) {
  serverTimeProvider_ = timeProvider;
  // Finds out whether the provider is an engine object, whose destruction providerObject_ can
  // detect. The flag remembers the answer, since an empty pointer alone could mean either a
  // destroyed object or a provider that never was one.
  providerObject_ = dynamic_cast<eng::Object*>(timeProvider);
  providerIsObject_ = static_cast<bool>(providerObject_);
  dailyChallengeArchives = std::move(archives);
  dismissCallback = std::move(argDismissCallback);
  Init(currentLayout, supportedLayouts);
}

// Meant to run once per screen, since it creates the tiles and adds click listeners. The repeated
// tests of self stop the set-up if a call into other code has destroyed the screen.
void Controller_ZVM_Trophy_Room::Init(const KVX::KVXLayout& currentLayout,
                                      const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Trophy_Room> self(this);
  KVX::KVXMultiLayoutUI<Elements_ZVM_Trophy_Room>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // The time is read once, so the tiles and the layouts work from the same present date even if
  // midnight passes during set-up.
  currDateTime_ = GetServerDateTime();
  currDisplayedYear_ = currDateTime_.Year();
  const rt::DateTime now = currDateTime_;
  ForEachLayout([now](Elements_ZVM_Trophy_Room* layout) { layout->Init(now); });
  if (!self) return;
  for (int32_t m = 1; m <= 12; ++m) {
    // Fetched anew for each tile, so a template that disappears midway ends the loop instead of
    // being used. Tiles start under the screen's own object, and PlaceTiles then moves them into
    // the displayed layout.
    const Button_ZVM_Trophy_Room_Month* templ = monthTileTemplate.Get();
    if (templ == nullptr) break;
    Button_ZVM_Trophy_Room_Month* tile = eng::InstantiateComponent(templ, GetSceneObject(), false);
    if (tile == nullptr) continue;
    tiles_[static_cast<std::size_t>(m - 1)] = tile;
    tile->Init(static_cast<KVX::KVXMonth>(m), now);
    tile->SetSelectedCallback([self](KVX::KVXMonth month) {
      if (self) self->SelectMonth(month);
    });
  }
  PlaceTiles();
  const auto month = static_cast<KVX::KVXMonth>(now.Month());
  // Comes after each layout's own Init, whose stored date decides whether the next-year button is
  // enabled.
  ForEachLayout([now, month](Elements_ZVM_Trophy_Room* layout) {
    layout->SetSelectedMonth(now.Year(), month, true);
  });
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Trophy_Room* layout) {
    layout->SetNextYearCallback([self] {
      // The displayed year is read at the tap, not captured, so repeated taps keep stepping: 2024,
      // 2023, 2022.
      if (self) self->SetYear(self->currDisplayedYear_ + 1);
    });
    layout->SetPreviousYearCallback([self] {
      if (self) self->SetYear(self->currDisplayedYear_ - 1);
    });
    layout->SetCloseButtonCallback([self] {
      if (self) self->Dismiss();
    });
  });
}

void Controller_ZVM_Trophy_Room::SetHelpButtonCallback(Callback callback) {
  // Each layout gets its own copy of the callback, because each has its own help button.
  ForEachLayout(
      [&callback](Elements_ZVM_Trophy_Room* layout) { layout->SetHelpButtonCallback(callback); });
}

rt::DateTime Controller_ZVM_Trophy_Room::GetServerDateTime() const {
  // Once an engine-object provider is destroyed, the raw pointer dangles and must not be called,
  // so the local clock is used. A provider of another kind cannot be checked and has to outlive
  // the screen.
  const bool gone = providerIsObject_ && !providerObject_;
  if (serverTimeProvider_ != nullptr && !gone) return serverTimeProvider_->currentTime();
  return KVX::KVXDateTime::Now();
}

// There is one set of tiles for all layouts, so it has to be moved again whenever another layout
// is displayed.
void Controller_ZVM_Trophy_Room::PlaceTiles() {
  if (Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement())
    shown->SetTrophyRoomButtons(tiles_);
}

// Shows another year and selects a month in it: the present month in the present year, otherwise
// the first month whose tile is enabled.
void Controller_ZVM_Trophy_Room::SetYear(int32_t year) {
  const eng::ObjPtr<Controller_ZVM_Trophy_Room> self(this);
  currDisplayedYear_ = year;
  ctr::PlayButtonTap();
  if (!self) return;
  std::optional<KVX::KVXMonth> remembered;
  const bool currentYear = year == currDateTime_.Year();
  for (const auto& entry : tiles_) {
    Button_ZVM_Trophy_Room_Month* tile = entry.Get();
    if (tile == nullptr) continue;
    // Clears the old selection and works out again whether the tile is enabled, which the choice
    // below reads. If the data starts in August 2022, then for 2022 the tiles of January to July
    // are disabled and August is picked.
    tile->SetYear(year, false);
    const bool pick = currentYear ? static_cast<int32_t>(tile->month()) == currDateTime_.Month()
                                  : !remembered && tile->itemMonthTileEnabled();
    if (pick) {
      tile->SetSelected(true);
      remembered = tile->month();
    }
  }
  // With no tile to pick, the overview still needs a month and gets January.
  const KVX::KVXMonth month = remembered.value_or(KVX::KVXMonth::January);
  ForEachLayout([year, month](Elements_ZVM_Trophy_Room* layout) {
    layout->SetSelectedMonth(year, month, true);
  });
}

// Expects the tapped tile to have selected itself, as MonthSelected does, and so only deselects
// the other eleven. The scroll position is kept, so the list does not jump under the player's
// finger.
void Controller_ZVM_Trophy_Room::SelectMonth(KVX::KVXMonth month) {
  const eng::ObjPtr<Controller_ZVM_Trophy_Room> self(this);
  ctr::PlayButtonTap();
  if (!self) return;
  const int32_t year = currDisplayedYear_;
  ForEachLayout([year, month](Elements_ZVM_Trophy_Room* layout) {
    layout->SetSelectedMonth(year, month, false);
  });
  if (!self) return;
  for (const auto& entry : tiles_) {
    Button_ZVM_Trophy_Room_Month* tile = entry.Get();
    if (tile != nullptr && tile->month() != month) tile->SetSelected(false);
  }
}

// Returns to the present year and month, with the time read again from the provider. Unlike
// SetYear it plays no tap sound, and it also puts the tiles back into the displayed layout.
void Controller_ZVM_Trophy_Room::ResetTrophyRoom() {
  const rt::DateTime now = GetServerDateTime();
  currDisplayedYear_ = now.Year();
  for (const auto& entry : tiles_) {
    Button_ZVM_Trophy_Room_Month* tile = entry.Get();
    if (tile == nullptr) continue;
    tile->SetYear(now.Year(), false);
    if (static_cast<int32_t>(tile->month()) == now.Month()) {
      tile->SetSelected(true);
      tile->UpdateInformation();
    }
  }
  PlaceTiles();
  const auto month = static_cast<KVX::KVXMonth>(now.Month());
  ForEachLayout([now, month](Elements_ZVM_Trophy_Room* layout) {
    layout->SetSelectedMonth(now.Year(), month, true);
  });
}

// A tablet in landscape gets no banner, whatever its layout allows; otherwise the displayed layout
// decides, and with none displayed the answer is no.
bool Controller_ZVM_Trophy_Room::ShouldShowBannerAd() {
  if (IsTabletInLandscape()) return false;
  const Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->areBannerAdsSupported();
}

void Controller_ZVM_Trophy_Room::ViewWillBeShown() {
  Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement();
  // Layouts that are not displayed are put straight into their presented state; the displayed one
  // is left out.
  ForEachLayout([shown](Elements_ZVM_Trophy_Room* layout) {
    if (layout != shown) layout->ForceElementsToPresented();
  });
}

// Destroys the whole screen object, so a dismissed trophy room cannot be shown again and a new one
// has to be created.
void Controller_ZVM_Trophy_Room::ViewWasDismissed() {
  eng::Destroy(GetSceneObject());
}

void Controller_ZVM_Trophy_Room::Dismiss() {
  if (!dismissCallback) return;
  // The callback may destroy the screen and dismissCallback with it, so a local copy is run and no
  // member is used afterwards.
  const Callback callback = dismissCallback;
  callback();
}

// Reports the press as handled even when no dismiss callback is set. After Dismiss the screen may
// be gone, so only a constant is returned.
bool Controller_ZVM_Trophy_Room::HandleBackButtonPressed() {
  Dismiss();
  return true;
}

void Controller_ZVM_Trophy_Room::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Trophy_Room> self(this);
  // The base class has to switch layouts first, since PlaceTiles asks for the displayed one; in
  // the other order the tiles would stay in the old layout.
  KVX::KVXMultiLayoutUI<Elements_ZVM_Trophy_Room>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  PlaceTiles();
}

// This and the two queries below answer for the displayed layout and give null or false when there
// is none.
const KVX::KVXPresentationParams* Controller_ZVM_Trophy_Room::GetPresentationParams() {
  Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Trophy_Room::GetPresentationTarget() {
  Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

bool Controller_ZVM_Trophy_Room::IsCovering() {
  const Elements_ZVM_Trophy_Room* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->isCovering();
}

}  // namespace ZVM::DailyChallenge::UI

/*
 * Builds generated rows for the two ranking tabs and switches between the tabs. The popup's
 * InitToggle activates the chosen tab's object and calls its OnEnter, which connects the refresh
 * scroll and fills the list. Holding the pulled list starts a countdown in the shared tab base;
 * when Update sees it run out, the tab refills itself and the scroll is released. Both tabs fill
 * through FillRows and differ only in the prefab and parent they give for an index.
 */
#include "games/session/rozed/ui_event_bingoball_ranking.h"

#include "account/profile/ui_avatar.h"
#include "appcore/services/manager_haptic.h"
#include "data/items/item_helper.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace Scripts::Event::RozedBall {

namespace {

// A row from its asset (an asset path, or its GUID) under parent; null when it does not load.
UI_Event_Bingoball_Ranking_List* MakeRow(const std::string& prefab, eng::SceneObject* parent) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader || prefab.empty()) return nullptr;
  // An empty result means the text is not a known path, so it is then tried as a GUID itself.
  std::string guid = loader->GetPathToGUID(prefab);
  if (guid.empty()) guid = prefab;
  // A failed load is logged and becomes null, so one bad asset costs one row and not the rest of
  // the list.
  try {
    return loader->Instantiate<UI_Event_Bingoball_Ranking_List>(guid, parent);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

// Releases the old rows and makes `count` new ones: rank i + 1, nickname i, i × 1000 trophies
// and i × 10000 cash, each under the parent `where` gives for its index.
void FillRows(std::vector<eng::ObjPtr<UI_Event_Bingoball_Ranking_List>>& rows, int count,
              const std::function<std::pair<std::string, eng::SceneObject*>(int)>& where) {
  for (auto& row : rows) {
    if (row) row->Release();
  }
  rows.clear();
  // Read once before the loop, so all rows of a fill show the same profile.
  const Corvel::Item::ProfileData profile = Corvel::Item::ItemHelper::GetProfile_UserData();
  for (int i = 0; i < count; ++i) {
    const auto [prefab, parent] = where(i);
    UI_Event_Bingoball_Ranking_List* row = MakeRow(prefab, parent);
    // A failed row leaves a gap in the ranks: if index 1 does not load, the ranks shown are 1, 3,
    // 4 and so on. A position in `rows` is therefore not always the rank minus one.
    if (!row) continue;
    // Index 4 gives rank 5, nickname "4", 4000 trophies and 40000 cash.
    row->Init(profile, i + 1, std::to_string(i), i * 1000, rt::Decimal(i) * rt::Decimal(10000));
    rows.emplace_back(row);
  }
}

// Null when the scroll view is unset or has no content.
eng::SceneObject* ContentOf(const eng::ObjPtr<eng::ScrollView>& scroll) {
  return scroll && scroll->Content() ? scroll->Content()->GetSceneObject() : nullptr;
}

}  // namespace

int RandomRowCount() {
  // The upper bound is left out, so a fill gets at least one row and never 20.
  return eng::Random::Range(1, 20);
}

// ---- rows ----

void UI_Event_Bingoball_Ranking_List::Init(const Corvel::Item::ProfileData& profile, int32_t rank,
                                           const std::string& nickname, int32_t trophy,
                                           const rt::Decimal& cash) {
  if (uIAvatar) uIAvatar->Set(profile);
  if (Rank) Rank->SetText(std::to_string(rank));
  if (Nick) Nick->SetText(nickname);
  if (Trophy) Trophy->SetText(std::to_string(trophy));
  if (Cash) {
    Cash->SetText(Corvel::Util::Extension::ToText_Currency(cash, Corvel::Shared::REWARD_TYPE::CASH,
                                                           true, false));
  }
}

void UI_Event_Bingoball_Ranking_List::Release() {
  eng::SceneObject* object = GetSceneObject();
  // Detached first, so the old row is out of the list's children before its replacement arrives,
  // whenever the destruction itself takes effect.
  object->SetParent(nullptr);
  eng::Destroy(eng::ObjPtr<eng::SceneObject>(object));
}

// ---- tab base ----

void UI_Event_Bingoball_Ranking_Base::InitScrollView() {
  auto* scroll = RefreshScrollView.Get();
  if (!scroll) return;
  // Connected once however often the tab is entered.
  const auto hold =
      rt::Delegate<void()>::Bind(this, &UI_Event_Bingoball_Ranking_Base::OnScrollHoldRefresh);
  const auto begin =
      rt::Delegate<void()>::Bind(this, &UI_Event_Bingoball_Ranking_Base::OnScrollBeginDrag);
  const auto drag =
      rt::Delegate<void(bool)>::Bind(this, &UI_Event_Bingoball_Ranking_Base::OnScrollDrag);
  // Removing before adding works because a delegate bound to the same object and method matches
  // the earlier one; on first entry the removal finds nothing.
  scroll->OnHoldBeginIndicator().RemoveListener(hold);
  scroll->OnHoldBeginIndicator().AddListener(hold);
  scroll->OnBeginDrag().RemoveListener(begin);
  scroll->OnBeginDrag().AddListener(begin);
  scroll->OnDrag().RemoveListener(drag);
  scroll->OnDrag().AddListener(drag);
  // The viewport is measured in the next Update and not here, where InitToggle has only just
  // switched the tab's object on.
  _updateViewPortNextFrame = true;
}

void UI_Event_Bingoball_Ranking_Base::OnScrollBeginDrag() {
  _canHold = false;
}

void UI_Event_Bingoball_Ranking_Base::OnScrollDrag(bool canHold) {
  // One haptic per drag: the reports false, true, false, true play it at the first true only,
  // because _canHold stays set until the next drag begins.
  if (!canHold || _canHold) return;
  _canHold = true;
  ::Game::Manager_Haptic::Instance().PlayHapticData(kHapticRefresh);
}

void UI_Event_Bingoball_Ranking_Base::OnScrollHoldRefresh() {
  // A second hold during the wait starts the full second again.
  _refreshLeft = kRefreshSeconds;
}

void UI_Event_Bingoball_Ranking_Base::Update() {
  if (_updateViewPortNextFrame) {
    _updateViewPortNextFrame = false;
    if (RefreshScrollView) RefreshScrollView->UpdateViewPortRect();
  }
  if (_refreshLeft < 0) return;
  _refreshLeft -= eng::Time::DeltaTime();
  // With frames of 0.4 s the wait goes 0.6, 0.2, -0.2 and ends on the third frame.
  if (_refreshLeft > 0) return;
  // Reset before the refill, so IsRefreshing is already false while the new rows are made and the
  // refill runs once per hold.
  _refreshLeft = -1.0f;
  // The refill is virtual and could destroy this tab, so members are touched afterwards only if it
  // still exists.
  eng::ObjPtr<UI_Event_Bingoball_Ranking_Base> self(this);
  OnScrollHoldRefreshDerived();
  if (self && RefreshScrollView) RefreshScrollView->Release();
}

// ---- tabs ----

void UI_Event_Bingoball_Ranking_Daily::OnEnter() {
  InitScrollView();
  Fill(RandomRowCount());
}

void UI_Event_Bingoball_Ranking_Daily::OnScrollHoldRefreshDerived() {
  Fill(RandomRowCount());
}

void UI_Event_Bingoball_Ranking_Daily::Fill(int count) {
  // The index is ignored: every row uses the same prefab and the scroll content.
  FillRows(_container, count,
           [this](int) { return std::make_pair(RankingPrefab, ContentOf(ScrollRect)); });
}

void UI_Event_Bingoball_Ranking_Total::OnEnter() {
  InitScrollView();
  Fill(RandomRowCount());
}

void UI_Event_Bingoball_Ranking_Total::OnScrollHoldRefreshDerived() {
  Fill(RandomRowCount());
}

void UI_Event_Bingoball_Ranking_Total::Fill(int count) {
  FillRows(_container, count, [this](int i) {
    // Indices 0 to 2 go to the podium, the rest to the scroll list. With a count of 5, ranks 1 to
    // 3 stand on the podium and ranks 4 and 5 are listed.
    if (i < 3) {
      // A list shorter than three yields an empty prefab, for which MakeRow gives no row, so that
      // podium place is left out.
      const std::string prefab =
          i < static_cast<int>(RankingPrefabRanker.size()) ? RankingPrefabRanker[i] : "";
      eng::SceneObject* parent =
          i < static_cast<int>(TopRankRoot.size()) ? TopRankRoot[i].Get() : nullptr;
      return std::make_pair(prefab, parent);
    }
    return std::make_pair(RankingPrefab, ContentOf(ScrollRect));
  });
}

// ---- popup ----

void UI_Event_Bingoball_Ranking::OnEnter() {
  UICorvelPopup::OnEnter();
  for (const ToggleInfo& info : Toggles) {
    if (!info.Toggle) continue;
    // Any tab type other than Daliy gets the Total handler.
    const auto handler = rt::Delegate<void(bool)>::Bind(
        this, info.tabType == TabType::Daliy
                  ? &UI_Event_Bingoball_Ranking::OnToggleChangedValueDaliy
                  : &UI_Event_Bingoball_Ranking::OnToggleChangedValueTotal);
    info.Toggle->OnValueChanged().RemoveListener(handler);
    info.Toggle->OnValueChanged().AddListener(handler);
  }
  // The popup opens on the total tab whatever CurrTabType held before; the toggles' own values are
  // not changed here.
  InitToggle(TabType::Total);
}

void UI_Event_Bingoball_Ranking::OnToggleChangedValueDaliy(bool isOn) {
  // Selecting one toggle may also report another going off, which is ignored; the comparison keeps
  // the tab already shown from being filled again.
  if (isOn && CurrTabType != TabType::Daliy) InitToggle(TabType::Daliy);
}

void UI_Event_Bingoball_Ranking::OnToggleChangedValueTotal(bool isOn) {
  if (isOn && CurrTabType != TabType::Total) InitToggle(TabType::Total);
}

void UI_Event_Bingoball_Ranking::InitToggle(TabType tab) {
  // Entering or leaving a tab runs its own code, which could destroy this popup, so the loop
  // checks before each step.
  eng::ObjPtr<UI_Event_Bingoball_Ranking> self(this);
  for (const ToggleInfo& info : Toggles) {
    if (!self) return;
    UI_Event_Bingoball_Ranking_Base* root = info.Root.Get();
    if (!root) continue;
    const bool shown = info.tabType == tab;
    // Activated before OnEnter, so the rows are made under an active object. Tabs are handled in
    // list order, so the new one may be entered before the old one is left.
    root->GetSceneObject()->SetActive(shown);
    shown ? root->OnEnter() : root->OnExit();
  }
  // Written last: during the tabs' OnEnter and OnExit it still names the previous tab.
  if (self) CurrTabType = tab;
}

}  // namespace Scripts::Event::RozedBall

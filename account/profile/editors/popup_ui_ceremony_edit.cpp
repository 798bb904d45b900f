/*
 * Runs the ceremony editor: entry turns the profile's saved indices into table entries, fills both
 * lists and opens a tab. Two pairs of entries are kept, the saved one (_selectedData) and the
 * player's pick (_nextSelectData). A row tap reaches OnSelect, which changes the pick, redraws the
 * preview and then refreshes the apply button, warnings and rows. CanApply and SetWarnings read
 * the preview widget when there is one, so it must be updated before them. OnOk saves through the
 * login process, or hands the pick to the opener while nobody is signed in.
 */
#include "account/profile/editors/popup_ui_ceremony_edit.h"

#include <algorithm>
#include <utility>

#include "account/login/process/manage_account.h"
#include "account/login/process/process_login.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/items/item_helper.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/ui_manager.h"
#include "quests/reddot/helper_red_dot.h"

namespace Corvel::Account {

namespace ceremony_edit {

using Data::eCeremonyType;
using Shared::INVENTORY;

// The saved pair, as the save call reads it.
struct CeremonyChoice final : ICeremonyProfile {
  // 0 stands for no entry, as it does wherever the popup compares or passes on indices.
  int32_t basic = 0;
  int32_t special = 0;
  int32_t CeremonyIndex() const override { return basic; }
  int32_t CeremonySpecialIndex() const override { return special; }
};

std::shared_ptr<Data::Container_Ceremony_Data> Table() {
  return Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
}

// Any type bit outside SpecialAll makes an entry basic. A type made up of SpecialAll bits alone
// masks to 0 and is special, and so is a type with no bits set.
bool IsBasic(const Data::Data_Ceremony& entry) {
  return (static_cast<int32_t>(entry.Type) & ~static_cast<int32_t>(eCeremonyType::SpecialAll)) != 0;
}

// Keeps the table's order and drops null entries along with the hidden ones, so the lists never
// receive a null from here. Entries 1, 2, 3 with 2 hidden give 1, 3. N is deduced from the array,
// so extending a hidden list needs no change here.
template <std::size_t N>
std::vector<CeremonyRef> Without(const std::vector<std::shared_ptr<Data::Data_Ceremony>>& entries,
                                 const int32_t (&hidden)[N]) {
  std::vector<CeremonyRef> kept;
  for (const auto& entry : entries) {
    if (entry && std::find(std::begin(hidden), std::end(hidden), entry->Index) == std::end(hidden))
      kept.push_back(entry);
  }
  return kept;
}

INVENTORY KindOf(eCeremonyTab tab) {
  return tab == eCeremonyTab::Special ? INVENTORY::CEREMONY_SPECIAL : INVENTORY::CEREMONY;
}

// The parameters are taken by value because the coroutine outlives the OnOk call that starts it;
// references to that call's locals would dangle after the first suspension.
eng::task::Task<void> Save(eng::ObjPtr<Popup_UI_Ceremony_Edit> popup,
                           std::shared_ptr<const CeremonyChoice> choice,
                           std::function<void(bool)> done) {
  const bool saved = co_await Process_Login::Instance().ChangeCeremony(choice);
  // Dropped with the popup: nothing runs on a popup that is gone.
  if (popup) done(saved);
}

}  // namespace ceremony_edit

// Special opens first when its inventory has at least one red dot. With a count of 0, or no red
// dot helper, the start tab is Basic.
eCeremonyTab Popup_UI_Ceremony_Edit::GetStartTab() {
  if (!RedDot::Helper_Red_Dot::IsValidInstance()) return eCeremonyTab::Basic;
  return RedDot::Helper_Red_Dot::Instance()->GetInventoryRedDotCount(
             Shared::INVENTORY::CEREMONY_SPECIAL) > 0
             ? eCeremonyTab::Special
             : eCeremonyTab::Basic;
}

int32_t Popup_UI_Ceremony_Edit::GetRandomCeremonyIndex() {
  return ManageAccount::GetRandomCeremonyIndex();
}

// The handler holds a checked pointer, so a row that outlives the popup can still call it without
// effect.
CeremonySelect Popup_UI_Ceremony_Edit::SelectHandler() {
  const eng::ObjPtr<Popup_UI_Ceremony_Edit> self(this);
  return [self](const CeremonyRef& entry) {
    if (self) self->OnSelect(entry);
  };
}

void Popup_UI_Ceremony_Edit::OnEnter() {
  using ceremony_edit::Table;
  using Data::eCeremonyType;
  _clickTab.clear();
  _saving = false;
  _selectedListener = GetParam<SelectedListener>(SELECTED_LISTENER);
  _profileData = GetParam<Item::ProfileData>(PROFILE_DATA);
  eCeremonyTab tab = eCeremonyTab::Basic;
  TryGetParam(TAB, tab);
  _currentTab = tab;

  const auto table = Table();
  // The saved index passes through GetMigration with the kind it must belong to, and the rest of
  // the popup works with the entry that comes back. Without the table both saved entries are null
  // and count as index 0.
  _selectedData_Ceremony =
      table ? table->GetMigration(_profileData.GetCeremony(), eCeremonyType::Ceremony) : nullptr;
  _selectedData_Ceremony_Speial =
      table ? table->GetMigration(_profileData.GetCeremonySpecial(), eCeremonyType::SpecialAll)
            : nullptr;
  // The pick starts equal to the saved pair, so tapping the row that is already saved returns
  // early in OnSelect.
  _nextSelectData_Ceremony = _selectedData_Ceremony;
  _nextSelectData_Ceremony_Speial = _selectedData_Ceremony_Speial;
  if (_ceremonyMessage)
    _ceremonyMessage->SetMessage(_selectedData_Ceremony, _selectedData_Ceremony_Speial, false);

  const eng::ObjPtr<Popup_UI_Ceremony_Edit> self(this);
  // A member pointer picks the field, so one lambda makes the getters for all four entries. The
  // field is read at the time of the call, so rows see later picks without another SetUp, and get
  // null once the popup is gone.
  auto getter = [self](CeremonyRef Popup_UI_Ceremony_Edit::*field) -> CeremonyGetter {
    return [self, field]() -> CeremonyRef { return self ? (*self).*field : nullptr; };
  };
  if (auto* basic = _ceremonyInfinityScrollViewBasic.Get()) {
    basic->SetUp(table ? ceremony_edit::Without(table->GetData_Ceremony({eCeremonyType::Ceremony}),
                                                HiddenBasic)
                       : std::vector<CeremonyRef>{},
                 SelectHandler(), getter(&Popup_UI_Ceremony_Edit::_selectedData_Ceremony),
                 getter(&Popup_UI_Ceremony_Edit::_nextSelectData_Ceremony));
    basic->ReLoadData(false);
    // Reloading builds rows and may end the popup, so nothing of it is touched until this test has
    // passed.
    if (!self) return;
  }
  if (auto* special = _ceremonyInfinityScrollViewSpecial.Get()) {
    special->SetUp(table ? ceremony_edit::Without(table->GetData_Ceremony(
                                                      {eCeremonyType::Special, eCeremonyType::Emoji,
                                                       eCeremonyType::SeasonalMission}),
                                                  HiddenSpecial)
                         : std::vector<CeremonyRef>{},
                   SelectHandler(), getter(&Popup_UI_Ceremony_Edit::_selectedData_Ceremony_Speial),
                   getter(&Popup_UI_Ceremony_Edit::_nextSelectData_Ceremony_Speial));
    special->ReLoadData(false);
    if (!self) return;
  }

  // The toggle is switched on before OnTabValueChanged, which returns at once for a toggle that is
  // off. It is switched without notifying, so the tab change runs once, from the call below.
  if (TabButton* current = TabOf(_currentTab); current && current->Toggle)
    current->Toggle->SetIsOnWithoutNotify(true);
  OnTabValueChanged(_currentTab);
  Refresh();
  if (_uiAvatar) _uiAvatar->Set(_profileData);
  // An index of -1 means the list has no red dot; it then keeps its position.
  if (auto* list = ListOf(_currentTab);
      list && list->FirstRedDotIdx() != -1 && list->ScrollView()) {
    list->ScrollView()->MoveIndex(list->FirstRedDotIdx(), InfinityScrollView::eMoveAnchor::FIRST,
                                  false);
  }
  UICorvelPopup::OnEnter();
}

void Popup_UI_Ceremony_Edit::OnExit() {
  // The visited kinds are moved into a local first, so the loop after the base exit uses no member
  // of the popup.
  std::map<Shared::INVENTORY, bool> shown = std::move(_clickTab);
  _clickTab.clear();
  UICorvelPopup::OnExit();
  for (const auto& [kind, visited] : shown) {
    if (visited) Item::ItemHelper::VisitInventory(kind);
  }
}

Popup_UI_Ceremony_Edit::TabButton* Popup_UI_Ceremony_Edit::TabOf(eCeremonyTab tab) {
  for (TabButton& button : TabButtons) {
    if (button.tab == tab) return &button;
  }
  return nullptr;
}

Base_UI_Ceremony_Infinity_Scroll_View* Popup_UI_Ceremony_Edit::ListOf(eCeremonyTab tab) const {
  if (tab == eCeremonyTab::Special) return _ceremonyInfinityScrollViewSpecial.Get();
  return _ceremonyInfinityScrollViewBasic.Get();
}

void Popup_UI_Ceremony_Edit::ShowList(eCeremonyTab tab) {
  if (_ceremonyInfinityScrollViewBasic)
    _ceremonyInfinityScrollViewBasic->GetSceneObject()->SetActive(tab == eCeremonyTab::Basic);
  if (_ceremonyInfinityScrollViewSpecial) {
    _ceremonyInfinityScrollViewSpecial->GetSceneObject()->SetActive(tab == eCeremonyTab::Special);
  }
}

// Switching tabs can report both the toggle going off and the one going on; the first is filtered
// out here. The tab shown is recorded for OnExit, and the tab being left is visited right away.
// Opening on Basic and moving to Special visits CEREMONY at the switch, then both kinds on exit.
// On entry the previous tab equals the new one, so nothing is visited yet.
void Popup_UI_Ceremony_Edit::OnTabValueChanged(eCeremonyTab tab) {
  const TabButton* button = TabOf(tab);
  // Without its toggle a tab counts as switched on.
  if (button && button->Toggle && !button->Toggle->IsOn()) return;
  const eCeremonyTab previous = _currentTab;
  ShowList(tab);
  _clickTab[ceremony_edit::KindOf(tab)] = true;
  if (previous != tab) Item::ItemHelper::VisitInventory(ceremony_edit::KindOf(previous));
  _currentTab = tab;
}

void Popup_UI_Ceremony_Edit::OnBasic() {
  // The current tab is compared before the toggle is touched, so tapping the open tab does not run
  // the change again.
  if (_currentTab == eCeremonyTab::Basic) return;
  if (TabButton* button = TabOf(eCeremonyTab::Basic); button && button->Toggle)
    button->Toggle->SetIsOnWithoutNotify(true);
  OnTabValueChanged(eCeremonyTab::Basic);
}

void Popup_UI_Ceremony_Edit::OnSpecial() {
  if (_currentTab == eCeremonyTab::Special) return;
  if (TabButton* button = TabOf(eCeremonyTab::Special); button && button->Toggle)
    button->Toggle->SetIsOnWithoutNotify(true);
  OnTabValueChanged(eCeremonyTab::Special);
}

void Popup_UI_Ceremony_Edit::ClearInventoryReddot(Shared::INVENTORY inventory) {
  Item::ItemHelper::VisitInventory(inventory);
}

void Popup_UI_Ceremony_Edit::OnSelect(const CeremonyRef& entry) {
  if (!entry) return;
  const bool basic = ceremony_edit::IsBasic(*entry);
  // A reference to the matching field, so the assignment below changes the popup's pick itself and
  // leaves the other kind alone.
  CeremonyRef& chosen = basic ? _nextSelectData_Ceremony : _nextSelectData_Ceremony_Speial;
  if (chosen && chosen->Index == entry->Index) return;
  chosen = entry;
  if (_ceremonyMessage) {
    // Both halves are passed every time; a half with no pick falls back to the saved entry, so
    // choosing a message does not blank the emoji.
    _ceremonyMessage->SetMessage(
        _nextSelectData_Ceremony ? _nextSelectData_Ceremony : _selectedData_Ceremony,
        _nextSelectData_Ceremony_Speial ? _nextSelectData_Ceremony_Speial
                                        : _selectedData_Ceremony_Speial,
        false);
  }
  // This has to follow SetMessage, because the button and the warnings are worked out from what
  // the preview shows.
  Refresh();
  const eng::ObjPtr<Popup_UI_Ceremony_Edit> self(this);
  for (auto* list :
       {static_cast<Base_UI_Ceremony_Infinity_Scroll_View*>(_ceremonyInfinityScrollViewBasic.Get()),
        static_cast<Base_UI_Ceremony_Infinity_Scroll_View*>(
            _ceremonyInfinityScrollViewSpecial.Get())}) {
    // Both list pointers were read before the loop, so the popup is tested on every pass; if
    // updating the first list ends it, the second is skipped.
    if (!list || !self) continue;
    list->UpdateSelect();
    list->UpdateNextSelect();
  }
}

// The preview's entry wins over the fields. The pick, then the saved entry, is used only when the
// popup has no preview widget.
CeremonyRef Popup_UI_Ceremony_Edit::ShownBasic() const {
  if (_ceremonyMessage) return _ceremonyMessage->CeremonyData();
  return _nextSelectData_Ceremony ? _nextSelectData_Ceremony : _selectedData_Ceremony;
}

int32_t Popup_UI_Ceremony_Edit::ShownSpecialIndex() const {
  if (_ceremonyMessage) return _ceremonyMessage->CeremonySpecialIndex();
  const CeremonyRef special = _nextSelectData_Ceremony_Speial ? _nextSelectData_Ceremony_Speial
                                                              : _selectedData_Ceremony_Speial;
  return special ? special->Index : 0;
}

// True when the shown pair differs from the saved one and neither shown half is locked. With 3 and
// 0 saved, showing 3 and 0 gives false; showing 3 and 7 gives true if both are unlocked. A special
// index of 0 means none and skips the lock test.
bool Popup_UI_Ceremony_Edit::CanApply() const {
  const CeremonyRef basic = ShownBasic();
  const int32_t basicIndex = basic ? basic->Index : 0;
  const int32_t savedBasic = _selectedData_Ceremony ? _selectedData_Ceremony->Index : 0;
  const int32_t savedSpecial =
      _selectedData_Ceremony_Speial ? _selectedData_Ceremony_Speial->Index : 0;
  const int32_t special = ShownSpecialIndex();
  if (basicIndex == savedBasic && special == savedSpecial) return false;
  if (Item::ItemHelper::IsLocked(basicIndex)) return false;
  return special == 0 || !Item::ItemHelper::IsLocked(special);
}

void Popup_UI_Ceremony_Edit::SetWarnings() {
  const CeremonyRef basic = ShownBasic();
  const int32_t special = ShownSpecialIndex();
  // Both tabs are checked, not just the open one, so a locked choice on the hidden tab still shows
  // its warning. A missing basic entry or a special index of 0 counts as not locked.
  for (TabButton& button : TabButtons) {
    if (!button.warning) continue;
    const bool locked = button.tab == eCeremonyTab::Basic
                            ? basic && Item::ItemHelper::IsLocked(basic->Index)
                            : special != 0 && Item::ItemHelper::IsLocked(special);
    button.warning->SetActive(locked);
  }
}

void Popup_UI_Ceremony_Edit::Refresh() {
  if (_ApplyBtn) _ApplyBtn->SetInteractable(CanApply());
  SetWarnings();
}

void Popup_UI_Ceremony_Edit::OnOk() {
  if (_saving) return;
  // An unchanged or locked choice closes the popup without a save, and the listener is not told.
  if (!CanApply()) {
    Remove();
    return;
  }
  auto choice = std::make_shared<ceremony_edit::CeremonyChoice>();
  choice->basic = _ceremonyMessage ? _ceremonyMessage->CeremonyIndex()
                                   : (ShownBasic() ? ShownBasic()->Index : 0);
  choice->special = ShownSpecialIndex();
  const CeremonyRef basic = ShownBasic();
  // The index shown decides whether there is a special entry at all; at 0 the listener gets null
  // even if a field still holds one.
  const CeremonyRef special =
      choice->special != 0 ? (_nextSelectData_Ceremony_Speial ? _nextSelectData_Ceremony_Speial
                                                              : _selectedData_Ceremony_Speial)
                           : nullptr;
  // A profile still being composed (no signed-in account yet) keeps its choice with the
  // opener, which sends it with the registration.
  if (!Process_Login::IsSignIn()) {
    // The listener is copied before Remove, since the popup's members may be gone afterwards. Its
    // owner is tested too, because the listener is a plain pointer that is good only while the
    // owner lives.
    const SelectedListener told = _selectedListener;
    Remove();
    if (told.owner && told.listener) told.listener->OnSelect(basic, special);
    return;
  }
  // Set before the task starts, so a second tap on apply returns at the top of OnOk until the
  // result is in.
  _saving = true;
  const eng::ObjPtr<Popup_UI_Ceremony_Edit> self(this);
  // The callback uses self without a test because Save calls it only while the popup is alive. A
  // failed save clears the flag and leaves the popup open, so the player can try again; a
  // successful one closes it and then tells the opener.
  eng::task::Forget(ceremony_edit::Save(self, choice, [self, basic, special](bool saved) {
    self->_saving = false;
    if (!saved) return;
    const SelectedListener told = self->_selectedListener;
    self->Remove();
    if (told.owner && told.listener) told.listener->OnSelect(basic, special);
  }));
}

void Popup_UI_Ceremony_Edit::OnGuide() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Popup_UI_Ceremony_Guide>(prefabs->Popup_UI_Ceremony_Guide,
                                                      eUILayer::BASE, nullptr);
}

void Popup_UI_Ceremony_Edit::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(_uiAvatar);
  remap.Remap(_ceremonyMessage);
  // The entries are walked by reference, so the remapped pointers land in the popup's own tab
  // buttons and not in copies.
  for (TabButton& button : TabButtons) {
    remap.Remap(button.Toggle);
    remap.Remap(button.warning);
  }
  remap.Remap(_ceremonyInfinityScrollViewBasic);
  remap.Remap(_ceremonyInfinityScrollViewSpecial);
  remap.Remap(_ApplyBtn);
}

}  // namespace Corvel::Account

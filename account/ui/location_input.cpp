/*
 * Builds the rows, lists and popups with which a player picks a country and, where the country has
 * states, a state. A selection popup reads its parameters, hands a record list, itself as listener
 * and a selection getter to its list controller, and the controller boxes these three into each
 * cell. A tapped row calls the listener, and the popup then marks the record, sets it as its
 * result and removes itself. The location popup opens these lists from coroutines and keeps one
 * country and one state, which UpdateUI reconciles before showing them. Calls that reach
 * listeners, callbacks or reloads can destroy the caller, so the popups hold an ObjPtr to
 * themselves and test it before touching members again.
 */
#include "account/ui/location_input.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture_compare.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/meta_corvel_image.h"

namespace Corvel::UI {

namespace location_input {

// An unset or destroyed object is passed over, so optional parts of a prefab need no check at the
// call.
void ShowIf(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

std::string Localized(const std::string& key) {
  return Manager_Localize::Instance().GetString(key);
}

// A recycled row must not stay the event system's selection.
void DropSelection(eng::Component& row) {
  eng::EventSystem* events = eng::EventSystem::Current();
  // The selection is dropped only when it is this very row; another object's selection stays.
  if (events && events->CurrentSelectedGameObject() == row.GetSceneObject())
    events->SetSelectedGameObject(nullptr);
}

// Reads one value of a cell's binding. A short binding or a value of another type gives T{}: a
// null record, a null listener or an empty getter, each of which the rows accept. T has to be the
// type that was boxed in AddChild, or the value reads as missing.
template <class T>
T Get(const CellDatas& datas, std::size_t index) {
  if (index >= datas.size()) return T{};
  const T* value = datas[index].TryGet<T>();
  return value ? *value : T{};
}

// Null while there is no country container, so callers test the result.
Data::Container_Country_Data* Countries() {
  return Data::Manager_Table_Data::Instance().Container_Country_Data().get();
}

}  // namespace location_input

namespace li = location_input;

std::string LocalizedName(const Data::Data_Country* country) {
  return country ? li::Localized(country->LocalizeKey()) : std::string();
}
std::string LocalizedName(const Data::StateData* state) {
  return state ? li::Localized(state->LocalizeKey()) : std::string();
}

// ----- Country row

void Code_UI_Country::RemapReferences(const eng::ObjectRemap& remap) {
  // Each reference field of the row goes through the remap after the base has done its own. A
  // reference field added to the class needs its line here too.
  InfinityCell::RemapReferences(remap);
  _countryName.Remap(remap);
  remap.Remap(_countryFlag);
  _countryDialNumber.Remap(remap);
  remap.Remap(_selectedRoot);
}

// Init comes before UpdateSelectState because the mark is decided by comparing the getter's answer
// with _data, which Init has just replaced. With the old record still in place a reused row would
// show the mark of its former country.
void Code_UI_Country::SetData(const CellDatas& datas) {
  li::DropSelection(*this);
  Init(li::Get<Record>(datas, 0), li::Get<IEventListener*>(datas, 1));
  UpdateSelectState(li::Get<SelectionGetter>(datas, 2));
  // A recycled row takes its new record's name, so that each row of the list has its own.
  if (_data) GetSceneObject()->SetName("Cell_UI_Country_" + _data->Code);
}

// SetFlagSprite runs before UpdateUI because UpdateUI sets the flag's sprite only once the image
// has its table.
void Code_UI_Country::Init(Record country, IEventListener* listener) {
  _data = std::move(country);
  _listener = location_input_detail::ListenerRef<IEventListener>(listener);
  SetFlagSprite();
  UpdateUI();
}

// Changes the record alone and keeps the listener and flag table from Init, so a form can call it
// again and again after one Init.
void Code_UI_Country::SetData_Country(Record country) {
  _data = std::move(country);
  UpdateUI();
}

// Records are compared by pointer, so an equal copy of the country does not count as selected. The
// null test matters for a row without a record: null == null would otherwise mark it while nothing
// is selected.
void Code_UI_Country::UpdateSelectState(const SelectionGetter& getter) {
  const Record selected = getter ? getter() : nullptr;
  li::ShowIf(_selectedRoot, selected != nullptr && selected == _data);
}

// The record is passed by value, so it outlives this row if the listener destroys the row during
// the call. Nothing may touch members after it.
void Code_UI_Country::OnClicked() {
  if (IEventListener* listener = _listener.Get()) listener->OnSelect(_data);
}

void Code_UI_Country::SetFlagSprite() {
  eng::Image* flag = _countryFlag.Get();
  if (!flag) return;
  // The component is looked up first, so a reused row adds it at most once, and a table already
  // set on it is kept.
  auto* meta = flag->GetSceneObject()->GetComponent<UIKit::Meta_Corvel_Image>();
  if (!meta) meta = flag->GetSceneObject()->AddComponent<UIKit::Meta_Corvel_Image>();
  // Without a table of its own the flag would look the code up among the shared icons.
  if (!meta->scriptableObject)
    meta->scriptableObject = Util::FoundationPorts::LoadCountryFlagTable();
}

// Shows _data in whichever text and image fields the prefab has. The name is set by its
// localization key rather than as finished text; without a record both texts are emptied and the
// method ends.
void Code_UI_Country::UpdateUI() {
  if (!_data) {
    if (_countryName.GetComponent()) _countryName.SetText("");
    if (_countryDialNumber.GetComponent()) _countryDialNumber.SetText("");
    return;
  }
  if (_countryName.GetComponent()) _countryName.SetLocalizeKey(_data->LocalizeKey());
  // Without its table (one that could not be loaded) the flag stays as it is; the country
  // still shows.
  eng::Image* flag = _countryFlag.Get();
  const auto* meta =
      flag ? flag->GetSceneObject()->GetComponent<UIKit::Meta_Corvel_Image>() : nullptr;
  // The sprite is looked up by the code in lower case, so "KR" asks for "kr". The invariant form
  // keeps that key the same whatever language the device uses.
  if (meta && meta->scriptableObject)
    Util::Extension::SetSprite(flag, rt::u16::ToLowerInvariant(_data->Code));
  // The plus sign is added here and is not expected in the table: a Dial of "82" shows as "+82".
  if (_countryDialNumber.GetComponent()) _countryDialNumber.SetText("+" + _data->Dial);
}

// ----- State row

void Code_UI_State::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  _stateName.Remap(remap);
  remap.Remap(_warningRoot);
  remap.Remap(_selectedRoot);
}

// Takes the same three values in the same order as the country row, and again sets the record
// before the selection mark is worked out.
void Code_UI_State::SetData(const CellDatas& datas) {
  li::DropSelection(*this);
  Init(li::Get<Record>(datas, 0), li::Get<IEventListener*>(datas, 1));
  UpdateSelectState(li::Get<SelectionGetter>(datas, 2));
  if (_data) GetSceneObject()->SetName("Cell_UI_State_" + _data->Code);
}

void Code_UI_State::Init(Record state, IEventListener* listener) {
  _data = std::move(state);
  _listener = location_input_detail::ListenerRef<IEventListener>(listener);
  UpdateUI();
}

void Code_UI_State::SetStateData(Record state) {
  _data = std::move(state);
  UpdateUI();
}

// The same pointer comparison as in the country row, with null never counting as selected.
void Code_UI_State::UpdateSelectState(const SelectionGetter& getter) {
  const Record selected = getter ? getter() : nullptr;
  li::ShowIf(_selectedRoot, selected != nullptr && selected == _data);
}

void Code_UI_State::OnClicked() {
  // A tap on a widget that is not interactable is dropped. Otherwise the listener is called even
  // with a null record, which is how a form with no state chosen yet opens the state list.
  if (!IsInteractable) return;
  if (IEventListener* listener = _listener.Get()) listener->OnSelect(_data);
}

// Reads IsInteractable as well as _data, so SetInteractable has to be called before the record is
// set for the warning to be right. The warning shows when a state can be picked and none is; an
// empty key stands for the missing name.
void Code_UI_State::UpdateUI() {
  if (_stateName.GetComponent())
    _stateName.SetLocalizeKey(_data ? _data->LocalizeKey() : std::string());
  li::ShowIf(_warningRoot, !_data && IsInteractable);
}

// ----- List controllers

template <class Row>
void Controller_UI_Code_Scroll_View<Row>::Set(List list, typename Row::IEventListener* listener,
                                              typename Row::SelectionGetter getter) {
  // A null list becomes an empty one, so _dataList is never null and Add, MoveTo and AddChild can
  // use it unchecked. The vector is shared with the caller, not copied.
  _dataList = list ? std::move(list) : std::make_shared<std::vector<Record>>();
  _selectListener = listener;
  _selectionGetter = std::move(getter);
}

template <class Row>
void Controller_UI_Code_Scroll_View<Row>::Add(const std::vector<Record>& list) {
  // Appends to the shared vector, so whoever else holds that list sees the new records too. No
  // cells are made here; AddChild does that.
  _dataList->insert(_dataList->end(), list.begin(), list.end());
}

template <class Row>
void Controller_UI_Code_Scroll_View<Row>::Clear(bool destroy) {
  // Clears the view's cells and leaves _dataList alone, so a following reload can build the rows
  // again from the same records.
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

template <class Row>
void Controller_UI_Code_Scroll_View<Row>::EndScrollCallback(std::function<void()> action) {
  if (InfinityScrollView* view = ScrollView()) view->m_EndScrollCallback = std::move(action);
}

template <class Row>
const std::map<int32_t, eng::ObjPtr<InfinityCell>>& Controller_UI_Code_Scroll_View<Row>::GetDraws()
    const {
  // The method returns a reference, so it needs an empty map that outlives the call for the case
  // without a view.
  static const std::map<int32_t, eng::ObjPtr<InfinityCell>> none;
  InfinityScrollView* view = ScrollView();
  return view ? view->DrawObject() : none;
}

// Scans from the start for the first name that does not sort before the letter. With "Austria",
// "Brazil", "Chile", the letter "B" passes "Austria" and stops at index 1; "Z" finds none and
// keeps the preset last index, 2. A full name works as well, since an equal name compares as 0.
template <class Row>
void Controller_UI_Code_Scroll_View<Row>::MoveTo(const std::string& letter) {
  InfinityScrollView* view = ScrollView();
  if (!view || _dataList->empty()) return;
  int32_t index = static_cast<int32_t>(_dataList->size()) - 1;
  for (std::size_t i = 0; i < _dataList->size(); ++i) {
    if (rt::CompareOrdinalIgnoreCase(letter, LocalizedName((*_dataList)[i].get())) <= 0) {
      index = static_cast<int32_t>(i);
      break;
    }
  }
  view->MoveIndex(index, InfinityScrollView::eMoveAnchor::FIRST, false);
}

template <class Row>
void Controller_UI_Code_Scroll_View<Row>::UpdateSelect() {
  // Copied: a row's set-up may change what is drawn.
  const auto draws = GetDraws();
  for (const auto& [index, cell] : draws) {
    // The cast gives null for a destroyed cell and for one of another type, and both are skipped.
    if (auto* row = dynamic_cast<Row*>(cell.Get())) row->UpdateSelectState(_selectionGetter);
  }
}

// Adds one cell per record. The boxed values must keep the order and types that the rows' SetData
// reads: record at 0, listener at 1, selection getter at 2.
template <class Row>
void Controller_UI_Code_Scroll_View<Row>::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // Adding a row can destroy the view, so the loop tests this pointer before each step. The prefab
  // is copied for a like reason: it no longer depends on m_Prefabs staying unchanged.
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const CellAsset prefab = view->m_Prefabs.front();
  const List list = _dataList;  // held: a row's measuring may replace it
  for (std::size_t i = 0; i < list->size() && alive; ++i) {
    view->AddChild(
        prefab, eng::Rect(),
        CellDatas{rt::Box((*list)[i]), rt::Box(_selectListener), rt::Box(_selectionGetter)});
  }
}

// The template's member bodies live in this source file, so each row type needs an explicit
// instantiation here. A new row type without one would fail to link.
template class Controller_UI_Code_Scroll_View<Code_UI_Country>;
template class Controller_UI_Code_Scroll_View<Code_UI_State>;

// ----- Index bar

void Item_UI_Location_Index::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  _textIndex.Remap(remap);
  remap.Remap(_selectStateGraphic);
}

// Can be called again on an existing item: text, object name and callback are all replaced, which
// lets the index bar reuse its items.
void Item_UI_Location_Index::Setup(const std::string& index,
                                   std::function<void(const std::string&)> onClicked) {
  _index = index;
  if (_textIndex.GetComponent()) _textIndex.SetText(index);
  GetSceneObject()->SetName(index);
  _onClicked = std::move(onClicked);
}

void Item_UI_Location_Index::UpdateSelect(const std::string& name) {
  eng::Graphic* graphic = _selectStateGraphic.Get();
  if (!graphic) return;
  // Both sides are converted to UTF-16 so that substr cuts whole code units and not UTF-8 bytes.
  // For index "b" and name "Brazil", letter is "B" and start is "B", so the item lights up. An
  // empty name gives an empty start and matches no letter.
  const std::u16string letter = rt::u16::ToUtf16(rt::u16::ToUpperInvariant(_index));
  const std::u16string start =
      rt::u16::ToUtf16(rt::u16::ToUpperInvariant(name)).substr(0, letter.size());
  // The test for an empty letter is needed because an empty prefix equals an empty letter for
  // every name.
  graphic->SetColor(!letter.empty() && letter == start ? _selectedColor : _deselectedColor);
}

void Item_UI_Location_Index::OnClicked() {
  if (!_onClicked) return;
  auto callback = _onClicked;  // the callback may destroy this item
  callback(_index);
}

void Index_UI_Location::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  remap.Remap(_itemRoot);
}

void Index_UI_Location::Init(std::function<void(const std::string&)> onItemSelected) {
  _onItemSelected = std::move(onItemSelected);
  Refresh();
}

// Hides all items first, then fills and shows as many as there are letters. Going from 26 letters
// to 14 reuses the first 14 items and leaves the other 12 hidden for later use.
void Index_UI_Location::Refresh() {
  for (const auto& item : _itemContainer) {
    if (item) item->GetSceneObject()->SetActive(false);
  }
  const std::string text = li::Localized("location_index");
  std::vector<std::string> parts;
  std::size_t from = 0;
  // Splits at each comma without trimming: "A,B,C" gives three parts, a text without a comma gives
  // one, and an empty text gives a single empty part. The last part is pushed before the loop
  // ends.
  while (true) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  const eng::ObjPtr<Index_UI_Location> self(this);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A slot whose item has been destroyed counts as empty and is refilled in place, so that item
    // i keeps matching letter i.
    Item_UI_Location_Index* item = i < _itemContainer.size() ? _itemContainer[i].Get() : nullptr;
    if (!item) {
      // If the loader or the item is not to be had, the rest of the letters are left out and the
      // items set so far stay shown.
      if (!ResourcesLoader::IsValidInstance()) return;
      item = ResourcesLoader::Instance()->Instantiate<Item_UI_Location_Index>(_guidItemPrefab,
                                                                              _itemRoot.Get());
      if (!item) return;
      if (i < _itemContainer.size()) {
        _itemContainer[i] = item;
      } else {
        _itemContainer.emplace_back(item);
      }
    }
    // The item asks the bar for its callback at the time of the tap and does nothing once the bar
    // is gone. The callback is copied before the call, because the call may destroy the bar that
    // owns it.
    item->Setup(parts[i], [self](const std::string& letter) {
      if (self && self->_onItemSelected) {
        auto callback = self->_onItemSelected;
        callback(letter);
      }
    });
    item->GetSceneObject()->SetActive(true);
  }
}

void Index_UI_Location::UpdateSelect(const std::string& name) {
  for (const auto& item : _itemContainer) {
    if (item) item->UpdateSelect(name);
  }
}

std::vector<Item_UI_Location_Index*> Index_UI_Location::ShownItems() const {
  std::vector<Item_UI_Location_Index*> shown;
  for (const auto& item : _itemContainer) {
    // Hidden surplus items stay in _itemContainer, so the active flag is what tells them from the
    // shown ones.
    if (item && item->GetSceneObject()->ActiveSelf()) shown.push_back(item.Get());
  }
  return shown;
}

// ----- Country list

void Select_UI_Common_Country::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  remap.Remap(_scrollViewController);
  remap.Remap(_locationIndex);
}

// Picks the records by popup type: the full list for All, the SMS list for SMS. Codes from the
// settings are passed along only when the runtime flag asks for them; with the flag on but no
// settings, an empty list of codes is passed.
std::vector<Select_UI_Common_Country::Record> Select_UI_Common_Country::Records() const {
  Data::Container_Country_Data* countries = li::Countries();
  if (!countries) return {};
  if (_popupType != PopupType::SMS) return countries->GetAll(true);
  if (!Data::Manager_Client_Info::Instance().Info_Runtime_Static().UseAdditionalLocationCode()) {
    return countries->GetSMSList(true);
  }
  std::vector<std::string> additional;
  if (auto settings = App::Settings_Outgame::Instance())
    additional = settings->Location.AdditionalLocationCode;
  return countries->GetSMSList(true, &additional);
}

// Fills the popup in a fixed order: type, rows, scroll position, index bar, selection, language
// listener. Records depends on _popupType, so the type has to be read first.
void Select_UI_Common_Country::OnEnter() {
  UICorvelPopupT::OnEnter();
  const eng::ObjPtr<Select_UI_Common_Country> self(this);
  _popupType = GetParam<PopupType>("PopupType");
  Controller_UI_Country_Code_Scroll_View* controller = _scrollViewController.Get();
  if (controller)
    Util::Extension::ForceRebuildLayoutImmediate(controller->GetSceneObject()->Parent());
  if (controller) {
    // The getter is copied into the rows' bindings, so it holds a guarded pointer and answers null
    // once the popup is gone.
    controller->Set(std::make_shared<std::vector<Record>>(Records()), this,
                    [self] { return self ? self->GetSelectedData() : nullptr; });
    controller->Clear(true);
    Util::Extension::ReloadAndMoveCenter(controller, true);
    if (!self) return;
  }
  const Record given = GetParam<Record>("SelectedData_Country");
  // The given record becomes the result straight away. OnBackButton sets none of its own, so
  // backing out leaves the earlier choice as the result.
  if (given) {
    if (controller) controller->MoveTo(LocalizedName(given.get()));
    if (!self) return;
    SetResult(given);
  }
  // The letters serve the full list only; the SMS list hides the bar, and SetSelectedData and
  // Refresh test this flag before they use it.
  _useLocationIndex = _popupType != PopupType::SMS;
  if (Index_UI_Location* index = _locationIndex.Get()) {
    index->GetSceneObject()->SetActive(_useLocationIndex);
    if (_useLocationIndex) {
      const eng::ObjPtr<Controller_UI_Country_Code_Scroll_View> list(controller);
      index->Init([list](const std::string& letter) {
        if (list) list->MoveTo(letter);
      });
    }
  }
  // Comes after the index bar is set up, because it lights the letter of the selected name and the
  // items have to exist by then. A null record clears the marks.
  SetSelectedData(given);
  // Removing before adding keeps a second OnEnter from registering Refresh twice.
  Manager_Localize::Instance().RemoveChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_Country::Refresh));
  Manager_Localize::Instance().AddChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_Country::Refresh));
}

void Select_UI_Common_Country::SetSelectedData(Record country) {
  _selectedData = std::move(country);
  if (auto* controller = _scrollViewController.Get()) controller->UpdateSelect();
  if (_useLocationIndex) {
    if (Index_UI_Location* index = _locationIndex.Get())
      index->UpdateSelect(LocalizedName(_selectedData.get()));
  }
}

// The result is set before the callback and the popup is removed last, so the callback runs while
// the list is still open. The callback is a local copy and the record a value, so both survive if
// the callback destroys the popup.
void Select_UI_Common_Country::OnSelect(Record country) {
  const eng::ObjPtr<Select_UI_Common_Country> self(this);
  SetSelectedData(country);
  SetResult(country);
  if (auto onSelect = GetParam<std::function<void(Record)>>("OnSelect")) {
    onSelect(country);
    if (!self) return;
  }
  Remove();
}

// Builds a new record list because names and their order depend on the language. _selectedData is
// kept, and the new getter still answers it.
void Select_UI_Common_Country::Refresh() {
  Controller_UI_Country_Code_Scroll_View* controller = _scrollViewController.Get();
  const eng::ObjPtr<Select_UI_Common_Country> self(this);
  if (controller) {
    controller->Set(std::make_shared<std::vector<Record>>(Records()), this,
                    [self] { return self ? self->GetSelectedData() : nullptr; });
    controller->ReLoadData(false);
    if (!self) return;
  }
  if (_useLocationIndex) {
    if (Index_UI_Location* index = _locationIndex.Get()) index->Refresh();
  }
}

// Remove can destroy the popup at once, so the base is called only if the popup still exists.
bool Select_UI_Common_Country::OnBackButton() {
  const eng::ObjPtr<Select_UI_Common_Country> self(this);
  Remove();
  if (!self) return true;
  return UICorvelPopupT::OnBackButton();
}

void Select_UI_Common_Country::OnExit() {
  // Unregisters Refresh so that a later language change does not call into a closed popup.
  Manager_Localize::Instance().RemoveChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_Country::Refresh));
  // Releases the "OnSelect" function held in the parameters, together with whatever it captured.
  Params.reset();
  UICorvelPopupT::OnExit();
}

// ----- State list

void Select_UI_Common_State::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  remap.Remap(_scrollViewController);
  remap.Remap(_locationIndex);
}

// Lists the states of _countryData sorted by localized name; without a country the list is empty.
// Each name is looked up once before the sort instead of in every comparison.
std::vector<Select_UI_Common_State::Record> Select_UI_Common_State::Records() const {
  if (!_countryData) return {};
  const auto& states = Data::Manager_Table_Data::Instance().Container_State_Data();
  if (!states) return {};
  std::vector<Record> list = states->GetCountryStateList(_countryData->Code);
  std::vector<std::pair<std::string, Record>> named;
  for (const Record& state : list) named.emplace_back(LocalizedName(state.get()), state);
  const auto culture = Util::FoundationPorts::LanguageCulture();
  // The stable sort keeps names that compare equal in the order the table gave them. Without a
  // culture for the language, the invariant order is used.
  std::stable_sort(named.begin(), named.end(), [&culture](const auto& x, const auto& y) {
    return rt::CompareCulture(x.first, y.first, culture ? *culture : rt::Culture::Invariant()) < 0;
  });
  list.clear();
  for (auto& [name, state] : named) list.push_back(std::move(state));
  return list;
}

void Select_UI_Common_State::OnEnter() {
  UICorvelPopupT::OnEnter();
  const eng::ObjPtr<Select_UI_Common_State> self(this);
  // Has to be read before Records is called below, which filters by this country's code.
  _countryData = GetParam<Code_UI_Country::Record>("Data_Country");
  Controller_UI_State_Code_Scroll_View* controller = _scrollViewController.Get();
  if (controller) {
    controller->Set(std::make_shared<std::vector<Record>>(Records()), this,
                    [self] { return self ? self->GetSelectedData() : nullptr; });
    controller->Clear(true);
    Util::Extension::ReloadAndMoveCenter(controller, true);
    if (!self) return;
  }
  // As in the country list, the state given at opening is the result until another row is tapped.
  const Record given = GetParam<Record>("StateData");
  if (given) {
    if (controller) controller->MoveTo(LocalizedName(given.get()));
    if (!self) return;
    SetResult(given);
  }
  if (Index_UI_Location* index = _locationIndex.Get()) {
    const eng::ObjPtr<Controller_UI_State_Code_Scroll_View> list(controller);
    index->Init([list](const std::string& letter) {
      if (list) list->MoveTo(letter);
    });
  }
  SetSelectedData(given);
  Manager_Localize::Instance().RemoveChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_State::Refresh));
  Manager_Localize::Instance().AddChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_State::Refresh));
}

void Select_UI_Common_State::SetSelectedData(Record state) {
  _selectedData = std::move(state);
  if (auto* controller = _scrollViewController.Get()) controller->UpdateSelect();
  if (Index_UI_Location* index = _locationIndex.Get())
    index->UpdateSelect(LocalizedName(_selectedData.get()));
}

// There is no callback parameter here as in the country list; the opener learns the choice from
// the result alone.
void Select_UI_Common_State::OnSelect(Record state) {
  SetSelectedData(state);
  SetResult(state);
  Remove();
}

// The country stays the same; its states are fetched and sorted anew under the current language.
void Select_UI_Common_State::Refresh() {
  const eng::ObjPtr<Select_UI_Common_State> self(this);
  if (auto* controller = _scrollViewController.Get()) {
    controller->Set(std::make_shared<std::vector<Record>>(Records()), this,
                    [self] { return self ? self->GetSelectedData() : nullptr; });
    controller->ReLoadData(false);
    if (!self) return;
  }
  if (Index_UI_Location* index = _locationIndex.Get()) index->Refresh();
}

bool Select_UI_Common_State::OnBackButton() {
  const eng::ObjPtr<Select_UI_Common_State> self(this);
  Remove();
  if (!self) return true;
  return UICorvelPopupT::OnBackButton();
}

void Select_UI_Common_State::OnExit() {
  Manager_Localize::Instance().RemoveChangeLanguageListener(
      rt::Bind(this, &Select_UI_Common_State::Refresh));
  UICorvelPopupT::OnExit();
}

// ----- Openers

Select_UI_Common_Country* OpenCountryList(Code_UI_Country::Record selected, int32_t popupType,
                                          std::function<void(Code_UI_Country::Record)> onSelect) {
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return nullptr;
  UIParams params;
  if (selected) params.Set("SelectedData_Country", selected);
  // Zero is PopupType::All, the popup's default, so it is not sent; 1 is sent as PopupType::SMS.
  if (popupType != 0)
    params.Set("PopupType", static_cast<Select_UI_Common_Country::PopupType>(popupType));
  if (onSelect) params.Set("OnSelect", std::move(onSelect));
  return UIManager::Instance()->Add<Select_UI_Common_Country>(
      paths->m_Account.Select_UI_Common_Country, eUILayer::BASE, &params);
}

Select_UI_Common_State* OpenStateList(Code_UI_Country::Record country,
                                      Code_UI_State::Record selected) {
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return nullptr;
  UIParams params;
  // The country is set even when null, and the list is then empty.
  params.Set("Data_Country", country);
  if (selected) params.Set("StateData", selected);
  return UIManager::Instance()->Add<Select_UI_Common_State>(paths->m_Account.Select_UI_Common_State,
                                                            eUILayer::BASE, &params);
}

// ----- Location input popup

void Popup_UI_Location_Input::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  remap.Remap(_uiCountryCode);
  remap.Remap(_uiStateCode);
  for (auto& root : _stateRequiredRoots) remap.Remap(root);
  remap.Remap(_stateEnableRoot);
  remap.Remap(_stateDisableRoot);
}

// Works out the starting country and state, then hands the popup to both widgets as their
// listener. A "CountryCode" parameter wins over the default constant, even if it is empty.
void Popup_UI_Location_Input::OnEnter() {
  UICorvelPopupT::OnEnter();
  std::string code;
  if (!TryGetParam<std::string>("CountryCode", code)) {
    const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
    code = constants ? constants->GetString("Outgame_Default_Country", rt::NStr("")).Value()
                     : std::string();
  }
  Data::Container_Country_Data* countries = li::Countries();
  _countryData = countries ? countries->GetData(code) : nullptr;
  if (Code_UI_Country* widget = _uiCountryCode.Get()) widget->Init(_countryData, this);
  // Cleared first so that a popup entered again without "StateCode" does not keep the state of its
  // last use.
  _stateData = nullptr;
  std::string stateCode;
  if (TryGetParam<std::string>("StateCode", stateCode)) {
    const auto& states = Data::Manager_Table_Data::Instance().Container_State_Data();
    _stateData = states ? states->GetData(stateCode) : nullptr;
  }
  if (Code_UI_State* widget = _uiStateCode.Get()) widget->Init(_stateData, this);
  UpdateUI();
}

// Drops a state that does not fit the country before anything is shown. With a country "US" that
// has states, a state whose CountryCode is "CA" is reset to null, while one of "US" stays; a
// country without states always ends with none. Call it after each change of either record.
void Popup_UI_Location_Input::UpdateUI() {
  const bool hasState = _countryData && _countryData->HasState;
  if (!hasState || (_stateData && _stateData->CountryCode != _countryData->Code))
    _stateData = nullptr;
  if (Code_UI_Country* widget = _uiCountryCode.Get()) widget->SetData_Country(_countryData);
  if (Code_UI_State* widget = _uiStateCode.Get()) {
    // Set before SetStateData, whose redraw reads the flag to decide on the warning.
    widget->SetInteractable(hasState);
    widget->SetStateData(_stateData);
  }
  // These roots show while a state is still to be picked: the country has states and none is
  // chosen.
  for (const auto& root : _stateRequiredRoots) li::ShowIf(root, hasState && !_stateData);
  li::ShowIf(_stateEnableRoot, hasState);
  li::ShowIf(_stateDisableRoot, !hasState);
}

// The tap starts a coroutine that runs on by itself; it gets a guarded pointer because the popup
// may close while the list is open.
void Popup_UI_Location_Input::OnSelect(Code_UI_Country::Record country) {
  eng::task::Forget(PickCountry(eng::ObjPtr<Popup_UI_Location_Input>(this), std::move(country)));
}

void Popup_UI_Location_Input::OnSelect(Code_UI_State::Record state) {
  Code_UI_Country::Record country =
      _uiCountryCode ? _uiCountryCode->GetData_Country() : _countryData;
  eng::task::Forget(
      PickState(eng::ObjPtr<Popup_UI_Location_Input>(this), std::move(country), std::move(state)));
}

// Runs inside the list's own OnSelect, while that list is still open. If the new country has
// states and the kept state does not fit, the state list opens at once. Choosing the same country
// again keeps its state, so no second list opens.
void Popup_UI_Location_Input::OnCountryChosen(Code_UI_Country::Record country) {
  if (!country) return;
  _countryData = std::move(country);
  UpdateUI();
  if (_countryData->HasState && !_stateData) {
    eng::task::Forget(PickState(eng::ObjPtr<Popup_UI_Location_Input>(this), _countryData, nullptr));
  }
}

// Static, with the popup passed as a guarded value: parameters are kept in the coroutine's frame,
// whereas a member coroutine would hold a bare this across the wait.
eng::task::Task<void> Popup_UI_Location_Input::PickCountry(
    eng::ObjPtr<Popup_UI_Location_Input> self, Code_UI_Country::Record current) {
  Select_UI_Common_Country* list =
      OpenCountryList(current, 0, [self](Code_UI_Country::Record chosen) {
        if (self) self->OnCountryChosen(std::move(chosen));
      });
  if (!list) co_return;
  Code_UI_Country::Record chosen = co_await list->GetResultAsync();
  // After the wait the popup may be gone, and a null answer leaves the country as it was. After a
  // tap the answer is the record OnCountryChosen already took, and UpdateUI keeps a state that
  // belongs to it, so applying it twice does no harm.
  if (!self || !chosen) co_return;
  self->_countryData = std::move(chosen);
  self->UpdateUI();
}

eng::task::Task<void> Popup_UI_Location_Input::PickState(eng::ObjPtr<Popup_UI_Location_Input> self,
                                                         Code_UI_Country::Record country,
                                                         Code_UI_State::Record current) {
  Select_UI_Common_State* list = OpenStateList(std::move(country), current);
  if (!list) co_return;
  Code_UI_State::Record chosen = co_await list->GetResultAsync();
  // Backing out answers the state given at opening, or null if there was none; when that equals
  // the current state there is nothing to redraw.
  if (!self || chosen == self->_stateData) co_return;
  self->_stateData = std::move(chosen);
  self->UpdateUI();
}

// Answers codes rather than records, with an empty string where there is no country or state. The
// result object itself is never null here.
void Popup_UI_Location_Input::OnClicked_Confirm() {
  auto result = std::make_shared<Result>();
  result->CountryCode = _countryData ? _countryData->Code : std::string();
  result->StateCode = _stateData ? _stateData->Code : std::string();
  SetResult(std::move(result));
  Remove();
}

bool Popup_UI_Location_Input::OnBackButton() {
  const eng::ObjPtr<Popup_UI_Location_Input> self(this);
  // A null result tells a cancelled popup from a confirmed one, which answers an object even when
  // its codes are empty.
  SetResult(nullptr);
  Remove();
  if (!self) return true;
  return UICorvelPopupT::OnBackButton();
}

}  // namespace Corvel::UI

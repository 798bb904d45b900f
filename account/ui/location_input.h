// Picking a country and, for countries split into states, a state: the country and state rows
// (list cells and the tappable widgets inside forms), the recycling list controllers feeding
// them, the index bar of initial letters, the two full-screen selection popups answering the
// chosen record, and the popup asking for a country and a state together.
//
//   auto* list = UIManager::Instance()->Add<Select_UI_Common_Country>(guid, eUILayer::BASE,
//   &params); Select_UI_Common_Country::Record chosen = co_await list->GetResultAsync();
//
// Names are the records' localized texts; lists sort them in the current language's order
// and re-sort when the language changes. A row's listener may destroy the list or the form:
// rows call it last and a listener that is a destroyed component is not called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_country.h"
#include "data/tables/location_tables.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Graphic;
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

namespace location_input_detail {

// A listener pointer that knows when the component behind it has gone.
template <class L>
class ListenerRef {
 public:
  ListenerRef() = default;
  explicit ListenerRef(L* listener)
      : _listener(listener), _component(dynamic_cast<eng::Component*>(listener)) {
    _isComponent = _component.Get() != nullptr;
  }
  L* Get() const { return (_isComponent && !_component.IsAlive()) ? nullptr : _listener; }

 private:
  L* _listener = nullptr;
  eng::ObjPtr<eng::Component> _component;
  bool _isComponent = false;
};

}  // namespace location_input_detail

class Code_UI_Country : public eng::Cloneable<Code_UI_Country, InfinityCell> {
 public:
  using Record = std::shared_ptr<Data::Data_Country>;
  using SelectionGetter = std::function<Record()>;
  class IEventListener {
   public:
    virtual ~IEventListener() = default;
    virtual void OnSelect(Record country) = 0;
  };

  UIText _countryName;
  eng::ObjPtr<eng::Image> _countryFlag;
  UIText _countryDialNumber;
  eng::ObjPtr<eng::SceneObject> _selectedRoot;

  // The list's binding: (record, listener, selection getter).
  void SetData(const CellDatas& datas) override;
  void Init(Record country, IEventListener* listener);
  void SetData_Country(Record country);
  Record GetData_Country() const { return _data; }
  // The selected mark shows when the getter answers this very record.
  void UpdateSelectState(const SelectionGetter& getter);
  // The row's button.
  void OnClicked();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateUI();
  void SetFlagSprite();

  Record _data;
  location_input_detail::ListenerRef<IEventListener> _listener;
};

class Code_UI_State : public eng::Cloneable<Code_UI_State, InfinityCell> {
 public:
  using Record = std::shared_ptr<Data::StateData>;
  using SelectionGetter = std::function<Record()>;
  class IEventListener {
   public:
    virtual ~IEventListener() = default;
    virtual void OnSelect(Record state) = 0;
  };

  UIText _stateName;
  eng::ObjPtr<eng::SceneObject> _warningRoot;
  eng::ObjPtr<eng::SceneObject> _selectedRoot;
  bool IsInteractable = true;

  bool HasData() const { return _data != nullptr; }
  void SetData(const CellDatas& datas) override;
  void Init(Record state, IEventListener* listener);
  void SetStateData(Record state);
  Record GetStateData() const { return _data; }
  void UpdateSelectState(const SelectionGetter& getter);
  // The look follows at the next show.
  void SetInteractable(bool value) { IsInteractable = value; }
  // Only while interactable; the record may be none.
  void OnClicked();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateUI();

  Record _data;
  location_input_detail::ListenerRef<IEventListener> _listener;
};

// The recycling list of country or state rows: one row per record of the list it was given.
template <class Row>
class Controller_UI_Code_Scroll_View : public InfinityScrollViewController {
 public:
  using Record = typename Row::Record;
  using List = std::shared_ptr<std::vector<Record>>;

  // Keeps the list object itself.
  void Set(List list, typename Row::IEventListener* listener, typename Row::SelectionGetter getter);
  void Add(const std::vector<Record>& list);
  void Clear(bool destroy);
  void EndScrollCallback(std::function<void()> action);
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>& GetDraws() const;
  // Brings the first row whose name sorts at or after the letter (ordinal, ignoring case) to
  // the top; the last row when none does; nothing for an empty list.
  void MoveTo(const std::string& letter);
  void UpdateSelect();
  const List& DataList() const { return _dataList; }

  void AddChild() override;

 private:
  List _dataList = std::make_shared<std::vector<Record>>();
  typename Row::IEventListener* _selectListener = nullptr;
  typename Row::SelectionGetter _selectionGetter;
};

using Controller_UI_Country_Code_Scroll_View = Controller_UI_Code_Scroll_View<Code_UI_Country>;
using Controller_UI_State_Code_Scroll_View = Controller_UI_Code_Scroll_View<Code_UI_State>;

class Item_UI_Location_Index : public eng::Cloneable<Item_UI_Location_Index, eng::Behaviour> {
 public:
  UIText _textIndex;
  eng::ObjPtr<eng::Graphic> _selectStateGraphic;
  eng::Color _selectedColor = eng::Color(1, 1, 1, 1);
  eng::Color _deselectedColor = eng::Color(0.5f, 0.5f, 0.5f, 1);

  void Setup(const std::string& index, std::function<void(const std::string&)> onClicked);
  const std::string& Index() const { return _index; }
  // Lights the item whose letter starts the name (ignoring case).
  void UpdateSelect(const std::string& name);
  // The item's button.
  void OnClicked();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string _index;
  std::function<void(const std::string&)> _onClicked;
};

class Index_UI_Location : public eng::Cloneable<Index_UI_Location, eng::Behaviour> {
 public:
  eng::ObjPtr<eng::SceneObject> _itemRoot;
  std::string _guidItemPrefab;

  void Init(std::function<void(const std::string&)> onItemSelected);
  // The letters of "location_index", split at ","; surplus items are hidden.
  void Refresh();
  void UpdateSelect(const std::string& name);
  // The items shown, in order.
  std::vector<Item_UI_Location_Index*> ShownItems() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<eng::ObjPtr<Item_UI_Location_Index>> _itemContainer;
  std::function<void(const std::string&)> _onItemSelected;
};

class Select_UI_Common_Country : public UIKit::UICorvelPopupT<std::shared_ptr<Data::Data_Country>>,
                                 public Code_UI_Country::IEventListener {
 public:
  using Record = Code_UI_Country::Record;
  enum class PopupType : int32_t { All = 0, SMS = 1 };

  eng::ObjPtr<Controller_UI_Country_Code_Scroll_View> _scrollViewController;
  eng::ObjPtr<Index_UI_Location> _locationIndex;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  void OnSelect(Record country) override;
  // The language changed: the records again, in the new order.
  void Refresh();
  Record GetSelectedData() const { return _selectedData; }
  bool UsesLocationIndex() const { return _useLocationIndex; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Record> Records() const;
  void SetSelectedData(Record country);

  Record _selectedData;
  PopupType _popupType = PopupType::All;
  bool _useLocationIndex = false;
};

class Select_UI_Common_State : public UIKit::UICorvelPopupT<std::shared_ptr<Data::StateData>>,
                               public Code_UI_State::IEventListener {
 public:
  using Record = Code_UI_State::Record;

  eng::ObjPtr<Controller_UI_State_Code_Scroll_View> _scrollViewController;
  eng::ObjPtr<Index_UI_Location> _locationIndex;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  void OnSelect(Record state) override;
  void Refresh();
  Record GetSelectedData() const { return _selectedData; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Record> Records() const;
  void SetSelectedData(Record state);

  Code_UI_Country::Record _countryData;
  Record _selectedData;
};

// The country and state codes the player confirmed.
struct Popup_UI_Location_Input_Result {
  std::string CountryCode;
  std::string StateCode;
};

class Popup_UI_Location_Input
    : public UIKit::UICorvelPopupT<std::shared_ptr<Popup_UI_Location_Input_Result>>,
      public Code_UI_Country::IEventListener,
      public Code_UI_State::IEventListener {
 public:
  using Result = Popup_UI_Location_Input_Result;

  eng::ObjPtr<Code_UI_Country> _uiCountryCode;
  eng::ObjPtr<Code_UI_State> _uiStateCode;
  std::vector<eng::ObjPtr<eng::SceneObject>> _stateRequiredRoots;
  eng::ObjPtr<eng::SceneObject> _stateEnableRoot;
  eng::ObjPtr<eng::SceneObject> _stateDisableRoot;

  void OnEnter() override;
  bool OnBackButton() override;
  // The confirm button.
  void OnClicked_Confirm();
  // The widgets' taps.
  void OnSelect(Code_UI_Country::Record country) override;
  void OnSelect(Code_UI_State::Record state) override;
  // Called by the country list before it closes.
  void OnCountryChosen(Code_UI_Country::Record country);

  Code_UI_Country::Record CountryData() const { return _countryData; }
  Code_UI_State::Record StateData() const { return _stateData; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateUI();
  static eng::task::Task<void> PickCountry(eng::ObjPtr<Popup_UI_Location_Input> self,
                                           Code_UI_Country::Record current);
  static eng::task::Task<void> PickState(eng::ObjPtr<Popup_UI_Location_Input> self,
                                         Code_UI_Country::Record country,
                                         Code_UI_State::Record current);

  Code_UI_Country::Record _countryData;
  Code_UI_State::Record _stateData;
};

// The localized name of a record ("" for none).
std::string LocalizedName(const Data::Data_Country* country);
std::string LocalizedName(const Data::StateData* state);
// Opens a selection popup on the base layer from the account paths; null without one.
Select_UI_Common_Country* OpenCountryList(
    Code_UI_Country::Record selected, int32_t popupType,
    std::function<void(Code_UI_Country::Record)> onSelect = {});
Select_UI_Common_State* OpenStateList(Code_UI_Country::Record country,
                                      Code_UI_State::Record selected);

}  // namespace Corvel::UI

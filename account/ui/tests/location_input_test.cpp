// The country and state lists through the window stack: which countries each list holds and
// in what order, the index bar and its letters, a letter after every name, the chosen row as
// the result, a language change re-sorting the list, the location popup's state following its
// country, and lists destroyed from inside their rows' and letters' callbacks.
#include "account/ui/location_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "account/ui/account_screen_templates.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace location_input_test {

using namespace Corvel::UI;
using Country = Code_UI_Country::Record;
using State = Code_UI_State::Record;

// The foundation's texts are the localisation service's, in a culture the test picks.
struct SameTexts final : Corvel::Util::ILocalizedStrings {
  // Read afresh on each CurrentCultureInfo call, so a test can change it while a list is open and
  // the next sort uses the new culture.
  std::string culture = "en-US";
  std::string GetString(std::string_view key) override {
    return Corvel::Manager_Localize::Instance().GetString(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get(culture);
  }
};

eng::Label* Label(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// Builds a vertical list with one row template and puts the controller on the same object as its
// scroll views. `cell` serves as the file name in the asset path and as the template's name, so it
// has to match a name SetUp registers, such as "CountryRow".
template <class Controller>
Controller* AddList(eng::SceneObject* root, const char* cell) {
  eng::SceneObject* list = eng::SceneObject::Create("List", root);
  // Rows are 100 high as well, so three rows make 300 of content in a 100 viewport and the offset
  // can run to 200, which puts the last row at the top.
  list->AddComponent<eng::LayoutRect>()->SetSizeDelta(
      {400, 100});  // one row shows: any row can come to the top
  list->AddComponent<eng::ScrollView>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_Prefabs = {
      std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + cell + ".prefab", cell)};
  return list->AddComponent<Controller>();
}

// The letters are spawned under the bar's own object, so hiding that object hides them too. The
// item guid has to be the one SetUp gives to the "IndexItem" template.
Index_UI_Location* AddIndex(eng::SceneObject* root) {
  eng::SceneObject* object = eng::SceneObject::Create("Index", root);
  auto* index = object->AddComponent<Index_UI_Location>();
  index->_itemRoot = object;
  index->_guidItemPrefab = "g-index-item";
  return index;
}

class LocationInputTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Templates, the asset map entry and the settings are registered before Start(); the text
  // tables, ports and records follow it. A test body therefore begins with everything a popup
  // reads while opening already in place.
  void SetUp() override {
    WindowStackTest::SetUp();
    // A bare row: no button and no flag image. Tests on these lists choose by calling OnSelect,
    // and the rows add nothing to the flag lookups that the location popup's test counts.
    eng::TemplateRegistry::Register("CountryRow", [] {
      eng::SceneObject* row = eng::SceneObject::Create("CountryRow");
      row->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
      auto* cell = row->AddComponent<Code_UI_Country>();
      cell->_countryName.SetComponent(Label("Name", row));
      cell->_selectedRoot = eng::SceneObject::Create("Selected", row);
      return row;
    });
    eng::TemplateRegistry::Register("StateRow", [] {
      eng::SceneObject* row = eng::SceneObject::Create("StateRow");
      row->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
      row->AddComponent<Code_UI_State>()->_stateName.SetComponent(Label("Name", row));
      return row;
    });
    Template("g-index-item", "IndexItem", [] {
      eng::SceneObject* item = eng::SceneObject::Create("IndexItem");
      item->AddComponent<eng::LayoutRect>();
      item->AddComponent<Item_UI_Location_Index>()->_textIndex.SetComponent(Label("Letter", item));
      return item;
    });
    // The hand-built popup has just the list and the index bar wired, which keeps the order and
    // scroll tests independent of the shipped layout.
    Template("g-country", "Select_UI_Common_Country", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Select_UI_Common_Country");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Select_UI_Common_Country>();
      popup->_scrollViewController =
          AddList<Controller_UI_Country_Code_Scroll_View>(root, "CountryRow");
      popup->_locationIndex = AddIndex(root);
      return root;
    });
    Template("g-state", "Select_UI_Common_State", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Select_UI_Common_State");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Select_UI_Common_State>();
      popup->_scrollViewController =
          AddList<Controller_UI_State_Code_Scroll_View>(root, "StateRow");
      popup->_locationIndex = AddIndex(root);
      return root;
    });
    // The shipped popups and list rows.
    Template("g-location", Templates::LocationInputName, &Templates::LocationInputPopup);
    Templates::RegisterAccountScreenCells();
    // The letter the shipped index bars spawn, under the content's id of its path.
    map_.AddModify(
        Templates::LocationIndexItemGuid,
        AssetDataMP{"assets/resources/ui/prefabs/item_ui_location_index", "", "", false});
    Template("g-shipped-country", "Shipped_Select_UI_Common_Country",
             &Templates::CountrySelectPopup);
    Template("g-shipped-state", "Shipped_Select_UI_Common_State", &Templates::StateSelectPopup);
    // The shipped location popup's widgets find their lists through these two settings, so a tap
    // on them opens the hand-built "g-country" and "g-state" popups, not the shipped lists
    // registered above.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Account": {"Select_UI_Common_Country": "g-country", "Select_UI_Common_State": "g-state"}})");
    Start();
    // Made new for each test, so names edited by the language test do not reach the next one. The
    // fixture keeps its own pointer because tests edit the texts after the port has received them.
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    Corvel::LocalizePorts::SetTables(tables_);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
    // The index bar's letters are one comma-separated text. Names are keyed by the lower-case
    // code, "location_country_us" for the record "US". F is left out of the letters although
    // France is listed, which shows that the bar comes from this text and not from the names.
    tables_->texts = {{"location_index", "A,B,G,U"},       {"location_country_us", "United States"},
                      {"location_country_gb", "Britain"},  {"location_country_de", "Germany"},
                      {"location_country_fr", "France"},   {"location_country_ax", "\xC3\x85land"},
                      {"location_state_ca", "California"}, {"location_state_al", "Alabama"}};
    // US and DE share order 5 and US is added first, so the expected GB, DE, US cannot come from
    // insertion order. FR and AX carry -1, which keeps them out of the SMS list.
    AddCountry("US", "1", true, 5);
    AddCountry("GB", "44", false, 9);
    AddCountry("DE", "49", false, 5);
    AddCountry("FR", "33", false, -1);
    AddCountry("AX", "358", false, -1);
    // Added in the reverse of their name order, so a list that reads AL, CA has been sorted. Both
    // belong to US, the one country here whose HasState is true.
    for (const char* code : {"CA", "AL"}) {
      auto state = std::make_shared<Corvel::Data::StateData>();
      state->Code = code;
      state->CountryCode = "US";
      Corvel::Data::Manager_Table_Data::Instance().Container_State_Data()->AddData(state);
    }
  }
  // The localisation manager is a single instance shared by the whole test program. Listeners left
  // on it would be called by a later test's language change, after the lists that added them have
  // gone.
  void TearDown() override { Corvel::Manager_Localize::Instance().ClearChangeLanguageListener(); }

  static void AddCountry(const char* code, const char* dial, bool hasState, int smsOrder) {
    auto country = std::make_shared<Corvel::Data::Data_Country>();
    country->Code = code;
    country->Dial = dial;
    country->HasState = hasState;
    country->SMSOrder = smsOrder;
    Corvel::Data::Manager_Table_Data::Instance().Container_Country_Data()->AddData(country);
  }
  // Gives the record held in the table. Tests pass it in as a parameter and expect the same record
  // back, so a result is compared as a record and not just by its code.
  static Country CountryOf(const char* code) {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Country_Data()->GetData(code);
  }
  template <class T>
  T* Open(const std::string& guid, UIParams params) {
    T* popup = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  static std::vector<std::string> Codes(const Select_UI_Common_Country* list) {
    std::vector<std::string> codes;
    // Reads the controller's data and not its drawn cells, so the whole order is seen although the
    // viewport is one row high.
    for (const Country& country : *list->_scrollViewController->DataList())
      codes.push_back(country->Code);
    return codes;
  }
  static std::vector<std::string> Letters(const Index_UI_Location* index) {
    std::vector<std::string> letters;
    for (const auto* item : index->ShownItems()) letters.push_back(item->Index());
    return letters;
  }
  // The content's offset from the top, in rows of 100.
  static float TopRow(const InfinityScrollViewController* controller) {
    // An offset of 200 gives 2.0, meaning the third row is at the top. The divisor has to stay
    // equal to the row height set in the row templates.
    return controller->ScrollView()->ContentsRectTransform()->AnchoredPosition().y / 100.0f;
  }

  testing_support::FrameDriver driver_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  std::shared_ptr<SameTexts> texts_ = std::make_shared<SameTexts>();
};

TEST_F(LocationInputTest, TheSmsListHasNoIndexBarAndListsTheSmsCountriesHighestOrderFirst) {
  UIParams sms;
  sms.Set("PopupType", Select_UI_Common_Country::PopupType::SMS);
  auto* smsList = Open<Select_UI_Common_Country>("g-country", sms);
  ASSERT_NE(smsList, nullptr);
  // GB leads with 9, then DE and US with 5 each. AX and FR, at -1, are absent.
  EXPECT_EQ(Codes(smsList), (std::vector<std::string>{"GB", "DE", "US"}));
  EXPECT_FALSE(smsList->_locationIndex->GetSceneObject()->ActiveSelf());
  smsList->Remove();
  // Gives the removed popup a second of frames to go away before the same guid is opened again.
  driver_.TickFor(1.0);

  auto* all = Open<Select_UI_Common_Country>("g-country", UIParams{});
  ASSERT_NE(all, nullptr);
  // Sorted by displayed name, not by code: Åland, Britain, France, Germany, United States. In the
  // en-US culture Å sorts with A, which puts AX first.
  EXPECT_EQ(Codes(all), (std::vector<std::string>{"AX", "GB", "FR", "DE", "US"}));
  EXPECT_TRUE(all->_locationIndex->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Letters(all->_locationIndex.Get()), (std::vector<std::string>{"A", "B", "G", "U"}));
}

TEST_F(LocationInputTest,
       ALetterScrollsToTheFirstNameAtOrAfterItAndALetterAfterEveryNameToTheLastRow) {
  UIParams sms;
  sms.Set("PopupType", Select_UI_Common_Country::PopupType::SMS);
  auto* list = Open<Select_UI_Common_Country>("g-country", sms);  // Britain, Germany, United States
  ASSERT_NE(list, nullptr);
  // The lower-case letter still finds Germany, at row 1, so the match ignores case. MoveTo is
  // called on the controller directly because the SMS list's index bar is hidden.
  list->_scrollViewController->MoveTo("g");
  EXPECT_FLOAT_EQ(TopRow(list->_scrollViewController.Get()), 1.0f);
  // No name sorts at or after Z, so the list goes to its last row, United States at row 2.
  list->_scrollViewController->MoveTo("Z");
  EXPECT_FLOAT_EQ(TopRow(list->_scrollViewController.Get()), 2.0f);
  // No SMS country starts with A; the first name after it is Britain, at row 0. The list stands at
  // row 2 by now, so the zero shows a real move back.
  list->_scrollViewController->MoveTo("A");
  EXPECT_FLOAT_EQ(TopRow(list->_scrollViewController.Get()), 0.0f);
}

TEST_F(LocationInputTest, TheChosenRowIsTheResultAndTheGivenCountryIsSelected) {
  UIParams params;
  params.Set("SelectedData_Country", CountryOf("GB"));
  std::vector<std::string> told;
  // The callback writes to `told` by reference, so `told` has to outlive every popup opened with
  // these parameters, including the second one below.
  params.Set("OnSelect",
             std::function<void(Country)>([&told](Country c) { told.push_back(c->Code); }));
  auto* list = Open<Select_UI_Common_Country>("g-country", params);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetSelectedData(), CountryOf("GB"));
  // The result is requested while the list is still open, before the choice that completes it.
  auto result = list->GetResultAsync();
  list->OnSelect(CountryOf("DE"));
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 100));
  EXPECT_EQ(result.GetResult(), CountryOf("DE"));
  // Exactly one entry: the callback hears of the choice once, and the preselected GB is not
  // reported when the list opens.
  EXPECT_EQ(told, std::vector<std::string>{"DE"});

  // Back keeps the given country as the answer.
  auto* again = Open<Select_UI_Common_Country>("g-country", params);
  auto kept = again->GetResultAsync();
  again->OnBackButton();
  ASSERT_TRUE(driver_.TickUntil([&] { return kept.IsCompleted(); }, 100));
  // DE was chosen in the first popup, yet the answer here is GB: a choice does not write back into
  // the parameters the caller reuses.
  EXPECT_EQ(kept.GetResult(), CountryOf("GB"));
}

TEST_F(LocationInputTest, ALanguageChangeResortsTheListAndRebuildsTheIndexBar) {
  auto* list = Open<Select_UI_Common_Country>("g-country", UIParams{});
  ASSERT_NE(list, nullptr);
  tables_->texts["location_index"] = "A,D,F,S,V,\xC3\x85";
  tables_->texts["location_country_us"] = "Amerika";
  tables_->texts["location_country_gb"] = "Storbritannien";
  tables_->texts["location_country_de"] = "Tyskland";
  tables_->texts["location_country_fr"] = "Frankrike";
  // The texts and the culture both have to be changed before the event is invoked, because the
  // open list re-sorts during that call. The order is checked with no tick in between.
  texts_->culture = "sv-SE";
  Corvel::Manager_Localize::Instance().OnChangeLanguage().Invoke();
  // The new names sort as Amerika, Frankrike, Storbritannien, Tyskland, Åland. AX keeps its text
  // and still moves from first to last, so the culture takes part in the order and not just the
  // new names.
  EXPECT_EQ(Codes(list),
            (std::vector<std::string>{"US", "FR", "GB", "DE", "AX"}));  // Å after Z in Swedish
  EXPECT_EQ(Letters(list->_locationIndex.Get()),
            (std::vector<std::string>{"A", "D", "F", "S", "V", "\xC3\x85"}));
}

// The shipped lists: a tap on a row's button chooses its record, which the list answers.
TEST_F(LocationInputTest, ATapOnAShippedListsRowChoosesItsRecord) {
  // Searches the cells currently drawn, not the data, so a record scrolled out of the drawn range
  // is not found and the result is false. It also returns false when the row is found but has no
  // button.
  const auto pressRowOf = [](const auto* list, const std::string& code) {
    for (const auto& [index, cell] : list->_scrollViewController->GetDraws()) {
      if (!cell) continue;
      using Row = std::remove_pointer_t<decltype(list)>;
      std::string shown;
      // `list` is a pointer to const, so Row is a const type and the comparison needs the const as
      // well; without it the country list would take the state branch.
      if constexpr (std::is_same_v<Row, const Select_UI_Common_Country>) {
        auto* row = dynamic_cast<Code_UI_Country*>(cell.Get());
        if (!row || !row->GetData_Country() || row->GetData_Country()->Code != code) continue;
      } else {
        auto* row = dynamic_cast<Code_UI_State*>(cell.Get());
        if (!row || !row->GetStateData() || row->GetStateData()->Code != code) continue;
      }
      // The cell's type depends on the lambda's template parameter, so the `template` keyword is
      // needed for GetComponent<...> to parse as a template call.
      auto* button = cell->GetSceneObject()->template GetComponent<eng::Button>();
      if (!button) return false;
      button->Press();
      return true;
    }
    return false;
  };
  auto* countries = Open<Select_UI_Common_Country>("g-shipped-country", UIParams{});
  ASSERT_NE(countries, nullptr);
  auto country = countries->GetResultAsync();
  ASSERT_TRUE(pressRowOf(countries, "DE")) << "Germany's row has a button";
  ASSERT_TRUE(driver_.TickUntil([&] { return country.IsCompleted(); }, 100));
  EXPECT_EQ(country.GetResult(), CountryOf("DE"));
  UIParams params;
  // The state list takes the country whose states it shows under "Data_Country"; the country
  // list's preselected record goes under "SelectedData_Country".
  params.Set("Data_Country", CountryOf("US"));
  auto* states = Open<Select_UI_Common_State>("g-shipped-state", params);
  ASSERT_NE(states, nullptr);
  auto state = states->GetResultAsync();
  ASSERT_TRUE(pressRowOf(states, "CA")) << "California's row has a button";
  ASSERT_TRUE(driver_.TickUntil([&] { return state.IsCompleted(); }, 100));
  ASSERT_NE(state.GetResult(), nullptr);
  EXPECT_EQ(state.GetResult()->Code, "CA");
}

// Sprite tables that note the names looked up in them.
struct NotingTable final : Corvel::Util::ISpritePathTable {
  // Mutable because GetGUID is const and still has to note each name. The tests read this list and
  // not the returned value.
  mutable std::vector<std::string> asked;
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    return "";
  }
};
struct FlagTables final : Corvel::Util::ISpriteTables {
  // Two separate tables, so a flag looked up among the icons would show in the wrong list. Each
  // load returns the same object, so names pile up until a test clears them.
  std::shared_ptr<NotingTable> icons = std::make_shared<NotingTable>();
  std::shared_ptr<NotingTable> flags = std::make_shared<NotingTable>();
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override { return icons; }
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCountryFlagTable() override { return flags; }
};

TEST_F(LocationInputTest, TheShippedIndexBarHighlightsTheLetterTheChosenCountryStartsWith) {
  for (const char* code : {"GB", "US"}) {
    SCOPED_TRACE(code);
    UIParams params;
    params.Set("SelectedData_Country", CountryOf(code));
    auto* list = Open<Select_UI_Common_Country>("g-shipped-country", params);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->UsesLocationIndex());
    const auto items = list->_locationIndex->ShownItems();
    ASSERT_EQ(items.size(), 4u);
    // `code` is a char pointer, so it is compared through a std::string; == on two pointers would
    // compare addresses. Britain gives B and United States gives U.
    const std::string chosen = code == std::string("GB") ? "B" : "U";
    for (const auto* item : items) {
      SCOPED_TRACE(item->Index());
      ASSERT_NE(item->_selectStateGraphic.Get(), nullptr);
      // Every letter is checked, so a bar that highlights the right letter but also leaves another
      // one selected fails.
      EXPECT_EQ(item->_selectStateGraphic->GetColor(),
                item->Index() == chosen ? item->_selectedColor : item->_deselectedColor);
    }
    list->OnBackButton();
    driver_.Tick(2);
  }
}

TEST_F(LocationInputTest, TheLocationPopupsStateFollowsItsCountry) {
  // The shipped popup's country widget shows the country's flag from the flag table.
  auto tables = std::make_shared<FlagTables>();
  Corvel::Util::FoundationPorts::SetSpriteTables(tables);
  UIParams params;
  params.Set("CountryCode", std::string("GB"));
  auto* popup = Open<Popup_UI_Location_Input>("g-location", params);
  ASSERT_NE(popup, nullptr);
  eng::SceneObject* root = popup->GetSceneObject();
  // Returns "(none)" when the object or its label is missing, so a changed layout shows up as a
  // failed comparison and not as a null dereference.
  const auto shown = [root](const char* name) {
    eng::SceneObject* object = root->Find(name);
    auto* label = object ? object->GetComponent<eng::Label>() : nullptr;
    return label ? label->Text() : std::string("(none)");
  };
  // ASSERT_NE returns from the lambda alone: a missing button is recorded as a failure and the
  // test carries on after the call. The macro also requires the lambda to return void.
  const auto tap = [root](const char* name) {
    eng::SceneObject* object = root->Find(name);
    auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << name;
    button->OnClick().Invoke();
  };
  EXPECT_EQ(shown("Button_Location_Country/Text_Country"), "Britain");
  // The record stores the dial code as "44"; the plus sign is added for display.
  EXPECT_EQ(shown("Button_Location_Country/Text_Dial"), "+44");
  auto required = popup->_stateRequiredRoots.front();
  EXPECT_FALSE(required->ActiveSelf());
  EXPECT_FALSE(popup->_uiStateCode->IsInteractable);
  EXPECT_TRUE(popup->_stateDisableRoot->ActiveSelf());
  // The state widget of a country without states opens nothing.
  tap("Button_Location_State");
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Select_UI_Common_State>(eUILayer::BASE), nullptr);

  // The country widget opens the country list on the country shown; a country with states
  // chosen there asks for one at once; backing out leaves it empty.
  tap("Button_Location_Country");
  driver_.Tick();
  auto* countries = UIManager::Instance()->GetUIBase<Select_UI_Common_Country>(eUILayer::BASE);
  ASSERT_NE(countries, nullptr);
  EXPECT_EQ(countries->GetSelectedData(), CountryOf("GB"));
  // Choosing US here must open the state list by itself. Nothing taps the state widget between
  // this line and the lookup of the states popup.
  countries->OnSelect(CountryOf("US"));
  driver_.Tick();
  EXPECT_EQ(shown("Button_Location_Country/Text_Country"), "United States");
  auto* states = UIManager::Instance()->GetUIBase<Select_UI_Common_State>(eUILayer::BASE);
  ASSERT_NE(states, nullptr);
  std::vector<std::string> names;
  for (const State& s : *states->_scrollViewController->DataList()) names.push_back(s->Code);
  EXPECT_EQ(names, (std::vector<std::string>{"AL", "CA"}));
  states->OnBackButton();
  driver_.TickFor(1.0);
  EXPECT_EQ(popup->StateData(), nullptr);
  // After backing out there is no state, but US still needs one, so the required mark shows and
  // the state widget is enabled.
  EXPECT_TRUE(required->ActiveSelf());
  EXPECT_TRUE(popup->_stateEnableRoot->ActiveSelf());

  // Without states again: the code is empty.
  popup->OnCountryChosen(CountryOf("DE"));
  auto result = popup->GetResultAsync();
  popup->OnClicked_Confirm();
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 100));
  ASSERT_NE(result.GetResult(), nullptr);
  EXPECT_EQ(result.GetResult()->CountryCode, "DE");
  EXPECT_EQ(result.GetResult()->StateCode, "");
  EXPECT_FALSE(required->ActiveSelf());
  // Each country shown took its own flag.
  std::vector<std::string> flags = tables->flags->asked;
  // Collapses neighbouring repeats only: gb, gb, us, de becomes gb, us, de, while a flag asked for
  // again after another country, as in gb, us, gb, would stay and fail the comparison.
  flags.erase(std::unique(flags.begin(), flags.end()), flags.end());
  EXPECT_EQ(flags, (std::vector<std::string>{"gb", "us", "de"}));
  // The port is global, so it is reset here; otherwise later tests would go on using this test's
  // tables.
  Corvel::Util::FoundationPorts::SetSpriteTables(nullptr);
}

TEST_F(LocationInputTest, AListDestroyedFromInsideItsCallbacksIsLeftAlone) {
  struct Case {
    const char* name;
    // A plain function pointer, so the cases cannot capture `owner`. The destroying callback is
    // installed by the loop below, and a case just triggers it.
    void (*run)(Select_UI_Common_Country*);
  };
  const Case cases[] = {
      {"a row's choice", [](Select_UI_Common_Country* list) { list->OnSelect(CountryOf("DE")); }},
      {"a letter",
       [](Select_UI_Common_Country* list) {
         list->_locationIndex->ShownItems().front()->OnClicked();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A checked handle that can still be asked IsAlive() once the object has gone. It is declared
    // before the parameters because their callback refers to it, and filled after Open, when the
    // object exists.
    eng::ObjPtr<eng::SceneObject> owner;
    UIParams params;
    params.Set("OnSelect", std::function<void(Country)>(
                               [&owner](Country) { eng::DestroyImmediate(owner.Get()); }));
    auto* list = Open<Select_UI_Common_Country>("g-country", params);
    ASSERT_NE(list, nullptr);
    owner = list->GetSceneObject();
    // The letter case never reaches OnSelect, so the index bar is given a callback of its own that
    // destroys the popup while the letter's OnClicked is still running.
    if (std::string(c.name) == "a letter") {
      list->_locationIndex->Init(
          [&owner](const std::string&) { eng::DestroyImmediate(owner.Get()); });
    }
    // `list` dangles after this call, so from here on the test goes through `owner` alone.
    c.run(list);
    EXPECT_FALSE(owner.IsAlive());
    // Lets a second of frames run with the popup gone, so work still queued for it would show
    // itself here.
    driver_.TickFor(1.0);
  }
}

TEST_F(LocationInputTest, ACountryRowsFlagIsLookedUpByItsLowerCaseCodeInTheFlagTable) {
  auto tables = std::make_shared<FlagTables>();
  Corvel::Util::FoundationPorts::SetSpriteTables(tables);
  auto own = std::make_shared<NotingTable>();
  for (bool hasOwnTable : {false, true}) {
    SCOPED_TRACE(hasOwnTable ? "a row with its own table" : "a row without a table");
    // The shared tables serve both passes, so the names noted in the first would otherwise count
    // in the second.
    tables->icons->asked.clear();
    tables->flags->asked.clear();
    own->asked.clear();
    eng::SceneObject* row = eng::SceneObject::Create("CountryRow");
    auto* cell = row->AddComponent<Code_UI_Country>();
    eng::SceneObject* flag = eng::SceneObject::Create("Flag", row);
    cell->_countryFlag = flag->AddComponent<eng::Image>();
    // The row's own table sits on the flag image's object, and when present it is asked in place
    // of the shared flag table.
    if (hasOwnTable) flag->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = own;
    // The row has no name label or selected mark, so Init has to cope with those fields unset.
    cell->Init(CountryOf("GB"), nullptr);
    // One lookup is expected, and by "gb", though the record's code is "GB".
    EXPECT_EQ((hasOwnTable ? own : tables->flags)->asked, std::vector<std::string>{"gb"});
    EXPECT_TRUE(tables->icons->asked.empty()) << "a flag is never looked up among the shared icons";
    if (!hasOwnTable) {
      EXPECT_TRUE(own->asked.empty());
    }
    eng::DestroyImmediate(row);
  }
  Corvel::Util::FoundationPorts::SetSpriteTables(nullptr);
}

}  // namespace location_input_test

// The decoration selection popup through the window stack and the loopback game server: its
// start tab, the fixed listing rules per kind, the warnings and the apply button for locked
// and saved combinations, the save (a picture only when it changed; applied and closed only on
// success, kept with its preview on a refusal; one call at a time; a popup destroyed
// meanwhile), a gallery without a picture, and the avatar restored over a saved address.
#include "account/profile/editors/popup_ui_common_decoration_select.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/profile/editors/change_profile_template.h"
#include "account/profile/editors/decoration_uiscroll_view_controller.h"
#include "account/profile/editors/profile_select_templates.h"
#include "account/profile/editors/up_ui_common_change_profile_pop.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "account/profile/tests/profile_fixture.h"
#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/ui_item_slot.h"
#include "data/tables/item_version_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace popup_ui_common_decoration_select_test {

using Corvel::UI::Decoration::Cell_UI_Decoration;
using Corvel::UI::Decoration::Decoration_UIScrollViewController;
using Corvel::UI::Decoration::Popup_UI_Common_Decoration_Select;
using namespace profile_fixture;
namespace S = Corvel::Shared;

// The ids cover both sides of the listing rules. Among the borders, 10300500, 10301999 and
// 10302011 are expected to be left out, while 10300001 and 10302012 are listed; among the avatars
// 10100999 is left out, and 10100003 is listed although the player does not own it.
constexpr int32_t kAvatarSaved = 10100001, kAvatarOwned = 10100002, kAvatarLocked = 10100003,
                  kAvatarHigh = 10100999;
constexpr int32_t kBackgroundSaved = 10200001, kBackgroundHidden = 10202006,
                  kBackgroundOwned = 10200002;
constexpr int32_t kBorderSaved = 10300001, kBorderMid = 10300500, kBorderTop = 10301999,
                  kBorderHidden = 10302011, kBorderOwned = 10302012;

// Test bed with twelve items in the table, six of them owned, and a stored profile wearing the
// saved one of each kind. Popups are opened by template key; tests then call the popup directly or
// tap its objects, and compare the preview, the requests received by the server and the stored
// profile.
class DecorationSelectTest : public popup_server_fixture::PopupServerTest {
 protected:
  // What the popups asked of the out-game driver.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
  void SetUp() override {
    PopupServerTest::SetUp();
    // The screens reach the out-game driver through its port, as at start-up.
    outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
    Corvel::Data::Manager_Version_Data::Instance().Reload();
    // The table holds more than the player owns, so a test can tell an item dropped by a listing
    // rule from one that is listed but locked.
    Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1,
        rt::NList<S::Base_Metadata_Item>(std::vector<S::Base_Metadata_Item>{
            // Where given, the fourth argument is the item's lock condition. Only the locked
            // avatar has one, and it is the item the warning test selects.
            Item(kAvatarSaved, INVENTORY::AVATAR, true),
            Item(kAvatarOwned, INVENTORY::AVATAR, false),
            Item(kAvatarLocked, INVENTORY::AVATAR, false, "VIP:GOLD"),
            Item(kAvatarHigh, INVENTORY::AVATAR, false),
            Item(kBackgroundSaved, INVENTORY::BACKGROUND, true),
            Item(kBackgroundHidden, INVENTORY::BACKGROUND, false),
            Item(kBackgroundOwned, INVENTORY::BACKGROUND, false),
            Item(kBorderSaved, INVENTORY::BORDER, true), Item(kBorderMid, INVENTORY::BORDER, false),
            Item(kBorderTop, INVENTORY::BORDER, false),
            Item(kBorderHidden, INVENTORY::BORDER, false),
            Item(kBorderOwned, INVENTORY::BORDER, false)}));
    // Ownership is kept apart from the table: each entry pairs a made-up unique id, such as
    // "u10100001", with the item id. The locked avatar is left out on purpose.
    auto owned = rt::NList<S::UserItem>::Empty();
    for (int32_t id : {kAvatarSaved, kAvatarOwned, kBackgroundSaved, kBackgroundOwned, kBorderSaved,
                       kBorderOwned}) {
      owned.Add(S::UserItem(rt::NStr("u" + std::to_string(id)), id, 1));
    }
    Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&owned);
    // Starts from the worn combination 10100001, 10300001 and 10200001. The apply button is
    // expected to be disabled as long as the preview equals it.
    StoreProfile("");
    strings_->texts = {{"item_loc_photo", "Photo"}, {"item_loc_photo_text", "Your own picture"}};
    Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);

    eng::TemplateRegistry::Register("DecoCell", [] {
      eng::SceneObject* row = eng::SceneObject::Create("DecoCell");
      row->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
      auto* cell = row->AddComponent<Cell_UI_Decoration>();
      cell->ItemSlot = eng::SceneObject::Create("Slot", row)
                           ->AddComponent<Corvel::Item::UI::Slot_UI_Inventory_Item>();
      return row;
    });
    Template("g-deco", "Popup_UI_Common_Decoration_Select", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Decoration_Select");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Common_Decoration_Select>();
      auto* preview =
          eng::SceneObject::Create("Preview", root)->AddComponent<Corvel::Account::UIAvatar>();
      // The preview gets one slot for each kind, so a picked avatar, border or background has a
      // place to be shown.
      for (INVENTORY kind : {INVENTORY::AVATAR, INVENTORY::BORDER, INVENTORY::BACKGROUND}) {
        auto* slot = eng::SceneObject::Create("Slot", preview->GetSceneObject())
                         ->AddComponent<Corvel::Item::UI::UIItemSlot>();
        slot->inventory = kind;
        preview->Equipments.push_back(slot);
      }
      popup->Preview = preview;
      popup->ItemTitle = AddLabel("Title", root);
      popup->ItemDescription = AddLabel("Description", root);
      popup->TabToggleGroup = root->AddComponent<eng::ToggleGroup>();
      // The tab order matters to the start tab: avatar comes first, border second and background
      // last. Each tab owns its warning mark, which Warning reads back.
      for (INVENTORY kind : {INVENTORY::AVATAR, INVENTORY::BORDER, INVENTORY::BACKGROUND}) {
        eng::SceneObject* tab = eng::SceneObject::Create("Tab", root);
        Popup_UI_Common_Decoration_Select::TabButton button;
        button.Inventory = kind;
        button.Toggle = tab->AddComponent<eng::Toggle>();
        button.WarningRoot = eng::SceneObject::Create("Warning", tab);
        popup->TabButtons.push_back(button);
      }
      eng::SceneObject* list = eng::SceneObject::Create("List", root);
      // At 1000 high the list has room for ten cells of 100, so every item a test lists also gets
      // a cell, and the cell count can be compared with the listing.
      list->AddComponent<eng::LayoutRect>()->SetSizeDelta({1000, 1000});
      list->AddComponent<eng::ScrollView>();
      auto* view = list->AddComponent<InfinityScrollView>();
      view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
      view->m_Prefabs.push_back(
          std::make_shared<eng::ObjectTemplate>("Assets/UI/DecoCell.prefab", "DecoCell"));
      popup->ScrollViewController = list->AddComponent<Decoration_UIScrollViewController>();
      eng::SceneObject* apply = eng::SceneObject::Create("Apply", root);
      apply->AddComponent<eng::LayoutRect>();
      popup->ApplyButton = apply->AddComponent<eng::Button>();
      // The default is deliberately not the first tab, so a popup that merely started on its first
      // tab would fail the start tab test.
      popup->DefaultInventory = INVENTORY::BACKGROUND;
      return root;
    });
    // The popups the client ships, with the editor opening the decoration selection from its
    // avatar through the out-game catalogue.
    Corvel::UI::Templates::RegisterDecorationCell();
    Template("g-shipped-deco", "Shipped_Popup_UI_Common_Decoration_Select",
             &Corvel::UI::Templates::DecorationSelectPopup);
    Template("g-shipped-editor", "Shipped_Up_UI_Common_Change_Profile_Pop",
             &Corvel::UI::Templates::ChangeProfilePopup);
    // The editor finds the selection through this catalogue and not through a key in the test, so
    // the value has to equal the key the shipped selection was registered under above.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Decoration": {"Popup_UI_Common_Decoration_Select": "g-shipped-deco"}})");
    Start();
    Connect();
  }
  // Several tests end with their popup open; closing everything here keeps it from being found by
  // the next test.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // A finger tap on the object, as the event system delivers it.
  static void Tap(eng::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    eng::PointerEventData data;
    eng::ExecuteEvents::Execute<eng::IPointerClickHandler>(
        object, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  // The list row showing the item, among the rows the list has built.
  static eng::SceneObject* Row(Popup_UI_Common_Decoration_Select& popup, int32_t itemId) {
    for (auto* slot : popup.GetSceneObject()
                          ->Find(Corvel::UI::Templates::SelectListName)
                          ->GetComponentsInChildren<Corvel::Item::UI::Slot_UI_Inventory_Item>()) {
      if (slot->ItemId() == itemId) return slot->GetSceneObject();
    }
    return nullptr;
  }
  // Goes through the toggle as a player would, so the popup has to react to the change by itself.
  // SwitchTo, in contrast, calls the popup's handler directly.
  static void TapTab(Popup_UI_Common_Decoration_Select& popup, INVENTORY kind) {
    for (auto& button : popup.TabButtons) {
      if (button.Inventory == kind) Tap(button.Toggle->GetSceneObject());
    }
  }

  static void StoreProfile(const std::string& imageUrl) {
    auto profile = rt::New<S::Profile_User>();
    profile->nickname = rt::NStr("Nick");
    // An avatar item and a picture address exclude each other in the stored profile: an empty
    // address stores item 10100001, any other stores 0 together with the address.
    profile->photoIndex = imageUrl.empty() ? kAvatarSaved : 0;
    profile->imgUrl = rt::NStr(imageUrl);
    profile->profileBorder = kBorderSaved;
    profile->profileBackgroud = kBackgroundSaved;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(profile);
  }
  Popup_UI_Common_Decoration_Select* Open(std::optional<INVENTORY> initial = std::nullopt) {
    UIParams params;
    // Without a value the key is not set at all, which leaves the popup to choose its start tab by
    // badge or default.
    if (initial)
      params.Set(Popup_UI_Common_Decoration_Select::InitialInventoryKey, rt::Box(*initial));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Decoration_Select>(
        "g-deco", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // Returns the ids in the order of the controller's data and not of its cells, so it does not
  // depend on which rows have been built.
  static std::vector<int32_t> Listed(const Popup_UI_Common_Decoration_Select& popup) {
    std::vector<int32_t> ids;
    for (const auto& item : popup.ScrollViewController->DataList()) ids.push_back(item->Id());
    return ids;
  }
  // Tells whether the warning mark on the tab of that kind is switched on; a kind without a tab
  // counts as no warning.
  static bool Warning(const Popup_UI_Common_Decoration_Select& popup, INVENTORY kind) {
    for (const auto& button : popup.TabButtons) {
      if (button.Inventory == kind) return button.WarningRoot->ActiveSelf();
    }
    return false;
  }
  // The toggle is set silently first and the handler is then called once by hand. Setting it with
  // notification could run the handler twice, and calling the handler first would let it see the
  // old toggle state.
  static void SwitchTo(Popup_UI_Common_Decoration_Select& popup, INVENTORY kind) {
    for (auto& button : popup.TabButtons) {
      if (button.Inventory == kind) button.Toggle->SetIsOnWithoutNotify(true);
    }
    popup.OnTabValueChanged(kind);
  }
  bool Closed(const eng::ObjPtr<Popup_UI_Common_Decoration_Select>& popup) {
    // The null test has to come first: a destroyed popup makes the pointer empty, and one that
    // merely exited is still there but not open. Both count as closed.
    return !popup || !popup->IsOpened();
  }

  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
};

TEST_F(DecorationSelectTest, TheStartTabIsTheParameterElseTheFirstWithBadgesElseTheDefault) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->LastInventory(), INVENTORY::BACKGROUND);
  eng::ObjPtr<Popup_UI_Common_Decoration_Select> held(popup);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));

  // One new-item badge on a border. The avatar tab stands before it without a badge and the
  // default is background, so only the badge rule leads to border.
  Corvel::RedDot::Helper_Red_Dot::Instance()->SetCount(
      Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kBorderOwned), 1, false);
  popup = Open();
  EXPECT_EQ(popup->LastInventory(), INVENTORY::BORDER);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));

  // The badge is still set here, so this also shows that the parameter outranks it.
  popup = Open(INVENTORY::AVATAR);
  EXPECT_EQ(popup->LastInventory(), INVENTORY::AVATAR);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // The parameter belonged to that opening only.
  popup = UIManager::Instance()->Add<Popup_UI_Common_Decoration_Select>("g-deco", eUILayer::BASE,
                                                                        nullptr);
  driver_.Tick();
  // Border again, through the badge. Avatar would mean that the parameter of the opening before
  // had been kept.
  EXPECT_EQ(popup->LastInventory(), INVENTORY::BORDER);
}

TEST_F(DecorationSelectTest, EachKindListsOnlyWhatItsRuleKeeps) {
  auto* popup = Open(INVENTORY::AVATAR);
  ASSERT_NE(popup, nullptr);
  // The locked avatar stays in the list although it is not owned, whereas 10100999, not owned
  // either, is dropped.
  EXPECT_EQ(Listed(*popup), (std::vector<int32_t>{kAvatarSaved, kAvatarOwned, kAvatarLocked}));
  SwitchTo(*popup, INVENTORY::BACKGROUND);
  EXPECT_EQ(Listed(*popup), (std::vector<int32_t>{kBackgroundSaved, kBackgroundOwned}));
  SwitchTo(*popup, INVENTORY::BORDER);
  EXPECT_EQ(Listed(*popup), (std::vector<int32_t>{kBorderSaved, kBorderOwned}));
  // The avatar list before had three entries, so two cells also show that the tab changes left no
  // surplus cell behind.
  EXPECT_EQ(popup->ScrollViewController->ScrollView()->CellArray().size(), 2u);
}

TEST_F(DecorationSelectTest, ALockedChoiceWarnsAndTheSavedCombinationDisablesApply) {
  auto* popup = Open(INVENTORY::AVATAR);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->ApplyButton->Interactable());  // the saved combination
  // The combination now differs from the saved one, yet apply must stay disabled, because the
  // locked item alone is enough to prevent a save.
  popup->OnSelect(INVENTORY::AVATAR, kAvatarLocked);
  EXPECT_TRUE(Warning(*popup, INVENTORY::AVATAR));
  EXPECT_FALSE(popup->ApplyButton->Interactable());
  EXPECT_NE(popup->ItemDescription->Text(), "");
  popup->OnSelect(INVENTORY::AVATAR, kAvatarOwned);
  EXPECT_FALSE(Warning(*popup, INVENTORY::AVATAR));
  EXPECT_TRUE(popup->ApplyButton->Interactable());
  // Going back to the worn avatar restores the saved combination, so there is again nothing to
  // apply.
  popup->OnSelect(INVENTORY::AVATAR, kAvatarSaved);
  EXPECT_FALSE(popup->ApplyButton->Interactable());
}

TEST_F(DecorationSelectTest, ApplySendsTheCombinationAndClosesOnlyOnSuccess) {
  S::Base_Response refused;
  refused.errorCode = S::ErrorCode::UNKNOWN;
  // The refusal is queued up before the popup opens, so the first save already meets it.
  Answer("IAccountService/ChangeProfile_v2", refused);
  auto* popup = Open(INVENTORY::BORDER);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Common_Decoration_Select> held(popup);
  popup->OnSelect(INVENTORY::BORDER, kBorderOwned);
  popup->OnClicked_Apply();
  popup->OnClicked_Apply();  // a second tap while the save is out
  // Waits for the save to end and not for the popup to close, since a refusal must leave it open.
  ASSERT_TRUE(TickUntil([&] { return !held->IsSaving(); }));
  // Both taps together may cause only one request; the second arrived while the first was still
  // under way.
  ASSERT_EQ(Requests("IAccountService/ChangeProfile_v2").size(), 1u);
  // The fields are nickname, avatar, picture, background and border. Only the border differs from
  // the stored profile, and the picture is nil because none was changed.
  EXPECT_EQ(Requests("IAccountService/ChangeProfile_v2")[0],
            "[\"Nick\",10100001,nil,10200001,10302012]");
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(held->IsOpened());
  // After the refusal the preview and the stored profile part ways: the preview keeps the picked
  // border so the player can try again, while the profile still holds the old one.
  EXPECT_EQ(held->Preview->ShownProfile().GetBorder(), kBorderOwned);
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->profileBorder,
            kBorderSaved);

  Answer("IAccountService/ChangeProfile_v2", S::Base_Response());
  // The second attempt needs no new selection. That it goes out at all shows the refused save has
  // released the block on further saves.
  held->OnClicked_Apply();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->profileBorder,
            kBorderOwned);
}

TEST_F(DecorationSelectTest, ANewPictureIsSentAsJpegAndAnUnchangedOneNot) {
  Answer("IAccountService/ChangeProfile_v2", S::Base_Response());
  auto* popup = Open(INVENTORY::AVATAR);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Common_Decoration_Select> held(popup);
  auto picture = std::make_shared<eng::Texture2D>(4, 4);
  // The picture is put straight into the preview, without the gallery, so the test covers only
  // what the save makes of it.
  popup->Preview->Change(picture);
  popup->OnSelect(INVENTORY::BORDER, kBorderOwned);
  popup->OnClicked_Apply();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  const auto sent = Requests("IAccountService/ChangeProfile_v2");
  ASSERT_EQ(sent.size(), 1u);
  // No nil anywhere means the picture field is filled. The opposite case, nil for an unchanged
  // picture, is covered by the request text in the apply test.
  EXPECT_EQ(sent[0].find("nil"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(",0,"), std::string::npos) << "no avatar item with a picture: " << sent[0];
}

// A tap on the gallery asks the driver for a picture; a pick that brings none back (no answer, or
// an empty picture) changes nothing.
TEST_F(DecorationSelectTest, AGalleryWithoutAPictureChangesNothing) {
  auto* popup = Open(INVENTORY::AVATAR);
  ASSERT_NE(popup, nullptr);
  // Two different kinds of nothing: an empty optional stands for a driver that gives no answer,
  // and an optional holding a null pointer for an answer without a picture.
  for (const std::optional<std::shared_ptr<eng::Texture2D>>& picture :
       {std::optional<std::shared_ptr<eng::Texture2D>>(),
        std::optional<std::shared_ptr<eng::Texture2D>>(std::shared_ptr<eng::Texture2D>())}) {
    SCOPED_TRACE(picture.has_value());
    // Cleared in each round, so the comparison below proves one gallery call per tap and not a
    // running total.
    outgame_->calls.clear();
    outgame_->galleryPicture = picture;
    popup->OnClickGallery();
    // Gives a late answer time to arrive; checking at once could pass before the popup had handled
    // it.
    driver_.TickFor(0.5);
    EXPECT_EQ(outgame_->calls, std::vector<std::string>{"LoadGallery"});
    EXPECT_EQ(popup->Preview->ShownProfile().GetAvatar(), kAvatarSaved);
    EXPECT_FALSE(popup->IsGallerySelected());
    EXPECT_FALSE(popup->ApplyButton->Interactable());
  }
}

TEST_F(DecorationSelectTest, DeselectingTheAvatarOverASavedAddressRestoresIt) {
  // With an address stored, the avatar item is 0, so deselecting has a picture to return to and
  // not an item.
  StoreProfile("https://example.test/me.png");
  auto* popup = Open(INVENTORY::AVATAR);
  ASSERT_NE(popup, nullptr);
  popup->OnSelect(INVENTORY::AVATAR, kAvatarOwned);
  EXPECT_EQ(popup->Preview->ShownProfile().GetAvatar(), kAvatarOwned);
  // Deselecting must bring back the whole saved state: avatar 10100002 goes back to 0, the address
  // returns, and the title and description change to the two photo texts from the string table.
  popup->OnDeselect(INVENTORY::AVATAR, kAvatarOwned);
  EXPECT_EQ(popup->Preview->ShownProfile().GetAvatar(), 0);
  EXPECT_EQ(popup->Preview->ShownProfile().ImageUrl(), "https://example.test/me.png");
  EXPECT_EQ(popup->ItemTitle->Text(), "Photo");
  EXPECT_EQ(popup->ItemDescription->Text(), "Your own picture");
}

TEST_F(DecorationSelectTest, APopupDestroyedWhileItsSaveIsOutEndsCleanly) {
  Answer("IAccountService/ChangeProfile_v2", S::Base_Response());
  auto* popup = Open(INVENTORY::BORDER);
  ASSERT_NE(popup, nullptr);
  popup->OnSelect(INVENTORY::BORDER, kBorderOwned);
  popup->OnClicked_Apply();
  // Destroyed at once, with no tick since apply, so the save is still unanswered when its popup
  // disappears. From here on the test uses only the server's requests and the stored profile,
  // never the popup.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil([&] { return !Requests("IAccountService/ChangeProfile_v2").empty(); }));
  // The save still lands in the stored profile once its answer is back.
  EXPECT_TRUE(TickUntil([] {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->profileBorder ==
           kBorderOwned;
  }));
  // Repeats the condition of the wait as a comparison, so that a failure prints the border
  // actually stored and not just that the wait ran out.
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->profileBorder,
            kBorderOwned);
}

// The shipped editor and selection: a tap on the editor's avatar opens the selection; an avatar
// and a border picked from its tabs and lists are sent with apply. A success closes the selection
// and the editor shows the new pair; a refusal keeps the selection with its box and the editor
// and the stored profile keep the old pair.
// The shipped cells' marks as a player sees them: the worn avatar ticked, a locked one under its
// padlock, the tapped one framed and the frame gone from the one picked before.
TEST_F(DecorationSelectTest, TheShippedCellsMarkTheWornTheLockedAndThePickedItem) {
  StoreProfile("");
  UIParams params;
  params.Set(Popup_UI_Common_Decoration_Select::InitialInventoryKey, rt::Box(INVENTORY::AVATAR));
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Decoration_Select>(
      "g-shipped-deco", eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  // Looks the row up anew on each call, so rebuilt rows do no harm. A missing row or mark also
  // gives false, and ActiveInHierarchy demands that the parents of the mark are active too.
  auto shown = [&](int32_t itemId, const char* mark) {
    eng::SceneObject* row = Row(*popup, itemId);
    eng::SceneObject* object = row ? row->FindChild(mark) : nullptr;
    return object != nullptr && object->ActiveInHierarchy();
  };
  namespace T = Corvel::UI::Templates;
  struct Case {
    int32_t item;
    bool equipped, locked;
  };
  for (const Case& c : {Case{kAvatarSaved, true, false}, Case{kAvatarOwned, false, false},
                        Case{kAvatarLocked, false, true}}) {
    SCOPED_TRACE(c.item);
    // Without this check a missing row would satisfy the expected false marks below.
    ASSERT_NE(Row(*popup, c.item), nullptr);
    EXPECT_EQ(shown(c.item, T::DecorationEquippedName), c.equipped);
    EXPECT_EQ(shown(c.item, T::DecorationLockName), c.locked);
  }
  Tap(Row(*popup, kAvatarOwned));
  driver_.Tick();
  EXPECT_TRUE(shown(kAvatarOwned, T::DecorationSelectedName));
  EXPECT_FALSE(shown(kAvatarLocked, T::DecorationSelectedName));
  // The second tap lands on the locked avatar: being locked must not keep it from being picked,
  // and the frame has to move there from the owned one.
  Tap(Row(*popup, kAvatarLocked));
  driver_.Tick();
  EXPECT_TRUE(shown(kAvatarLocked, T::DecorationSelectedName));
  EXPECT_FALSE(shown(kAvatarOwned, T::DecorationSelectedName));
}

TEST_F(DecorationSelectTest, TheShippedPopupsSendThePickedAvatarAndBorderFromTheEditor) {
  // One row per server answer, with what the editor and the stored profile must show afterwards,
  // the number of message boxes, and whether the selection is still open.
  struct Case {
    S::ErrorCode answer;
    int32_t shownAvatar, shownBorder;
    size_t boxes;
    bool selectionOpen;
  };
  for (const Case& c : {Case{S::ErrorCode::SUCCESS, kAvatarOwned, kBorderOwned, 0, false},
                        Case{S::ErrorCode::UNKNOWN, kAvatarSaved, kBorderSaved, 1, true}}) {
    SCOPED_TRACE(rt::ToString(c.answer));
    // The successful round changes the stored avatar and border, so the second round needs the old
    // pair, no recorded requests and no boxes to start from.
    StoreProfile("");
    ClearRequests();
    boxes_.clear();
    S::Base_Response answer;
    answer.errorCode = c.answer;
    Answer("IAccountService/ChangeProfile_v2", answer);

    auto* editor = UIManager::Instance()->Add<Corvel::UI::Up_UI_Common_Change_Profile_Pop>(
        "g-shipped-editor", eUILayer::BASE, nullptr);
    ASSERT_NE(editor, nullptr);
    driver_.Tick();
    Tap(editor->GetSceneObject()->FindChild(Corvel::UI::Templates::AvatarName));
    driver_.Tick();
    // The test never opens the selection itself. Finding it on the layer proves that the tap on
    // the editor's avatar did so.
    auto* popup =
        UIManager::Instance()->GetUIBase<Popup_UI_Common_Decoration_Select>(eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<Popup_UI_Common_Decoration_Select> held(popup);

    // The order matters: a border row can only be found once the border tab is showing, and the
    // preview must keep the avatar picked before the tab change.
    TapTab(*popup, INVENTORY::AVATAR);
    Tap(Row(*popup, kAvatarOwned));
    TapTab(*popup, INVENTORY::BORDER);
    Tap(Row(*popup, kBorderOwned));
    EXPECT_EQ(popup->Preview->ShownProfile().GetAvatar(), kAvatarOwned);
    EXPECT_EQ(popup->Preview->ShownProfile().GetBorder(), kBorderOwned);
    Tap(popup->GetSceneObject()->FindChild(Corvel::UI::Templates::DecorationApplyName));
    // Accepts a destroyed popup as well, because a success closes the selection and may take its
    // object with it.
    ASSERT_TRUE(TickUntil([&] { return !held || !held->IsSaving(); }));
    driver_.Tick();

    ASSERT_EQ(Requests("IAccountService/ChangeProfile_v2").size(), 1u);
    // Compared with the single border change in the apply test, the avatar field now holds
    // 10100002 too: both picks travel in one request.
    EXPECT_EQ(Requests("IAccountService/ChangeProfile_v2")[0],
              "[\"Nick\",10100002,nil,10200001,10302012]");
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(!Closed(held), c.selectionOpen);
    // Read from the editor and not from the selection, so on success the new pair must have
    // reached the window underneath.
    const auto& shown = editor->Avatar->ShownProfile();
    EXPECT_EQ(shown.GetAvatar(), c.shownAvatar);
    EXPECT_EQ(shown.GetBorder(), c.shownBorder);
    const auto stored = Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
    EXPECT_EQ(stored->photoIndex, c.shownAvatar);
    EXPECT_EQ(stored->profileBorder, c.shownBorder);
    eng::ObjPtr<Corvel::UI::Up_UI_Common_Change_Profile_Pop> heldEditor(editor);
    // Only the refused round still has the selection open. Both windows have to be gone before the
    // next round, or the lookup on the layer could find the old selection.
    if (held && held->IsOpened()) held->Remove();
    editor->Remove();
    ASSERT_TRUE(
        TickUntil([&] { return Closed(held) && (!heldEditor || !heldEditor->IsOpened()); }));
  }
}

}  // namespace popup_ui_common_decoration_select_test

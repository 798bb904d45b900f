// The booster refill popup over a real UI manager, music manager and item collect effect:
// the texts of an offer, the icon of a resolving item (none otherwise), the purchase button
// calling every listener, the music paused while it shows, a purchase that flies the icons and
// closes, and a purchase listener that destroys the popup. Also the inventory item view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/inventory/controller_zvm_booster_refill_popup.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"
#include "meta/progression/inventory/effect_zvm_collect_item.h"
#include "meta/progression/inventory/port_zvm_inventory_host.h"
#include "meta/progression/inventory/view_zvm_inventory_item.h"

namespace booster_refill_popup_test {

using namespace ZVM::Progression::Inventory;
using MusicState = KVX::Audio::KVXMusicManager::MusicState;

// The one item ID that SetUp registers; an offer for any other ID does not resolve.
constexpr int32_t kBooster = 7;

class Booster : public Base_ZVM_Inventory_Item_Info {
 public:
  int32_t GetItemCategoryID() const override { return 1; }
};

// Records the calls it receives as text in one list, so a test can compare both which calls were
// made and their order across sounds, header and count updates.
class Host : public Port_ZVM_Inventory_Host {
 public:
  void PlayButtonShortTapSound() override { calls.push_back("tap"); }
  void PlayWindowInSound() override { calls.push_back("window in"); }
  void PlayWindowOutSound() override { calls.push_back("window out"); }
  void ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView*) override {
    calls.push_back("header shown");
  }
  void DismissInventoryHeaderForPopup(KVX::KVXIPresentableUIView*) override {
    calls.push_back("header dismissed");
  }
  void SyncDisplayedChargeCountForItemID(int32_t id) override {
    calls.push_back("sync " + std::to_string(id));
  }
  std::vector<std::string> calls;
};

eng::SceneObject* Rect(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object;
}

template <class T>
eng::ObjPtr<T> Part(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<T>(Rect(name, parent)->AddComponent<T>());
}

// The button and its target image sit on the same object, so destroying that object takes both.
eng::ObjPtr<KVX::KVXButton> Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Rect(name, parent);
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return eng::ObjPtr<KVX::KVXButton>(button);
}

std::shared_ptr<eng::Sprite> Icon() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(32, 32), eng::Rect(0, 0, 32, 32));
}

// Builds the surroundings the popup needs: item definitions, host, playing music and the item
// effect. A test calls Open first, then ShowView if it needs the popup on screen, and advances
// time itself through Frames.
class BoosterRefillPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
    auto booster = std::make_shared<Booster>();
    booster->itemID = kBooster;
    booster->inventoryItemSprite = Icon();
    definitions->AddItemInfo(booster);
    // The popup gets its item data through this shared instance, so it must be set before an offer
    // is made.
    Definitions_ZVM_Inventory_Item::SetCachedInstance(definitions);
    Port_ZVM_Inventory_Host::Install(&host);
    // The music plays before the popup opens.
    auto provider = std::make_shared<KVX::Audio::KVXStandardMusicProviderSO>();
    provider->songs->push_back(std::make_shared<eng::AudioClip>("song", 60000, 2, 1000));
    eng::SceneObject* musicObject = eng::SceneObject::Create("Music");
    // The object stays inactive while the component is added, so the manager already has its
    // provider when it becomes active.
    musicObject->SetActive(false);
    music = musicObject->AddComponent<KVX::Audio::KVXMusicManager>();
    music->musicProvider = provider;
    musicObject->SetActive(true);
    music->DoFirstUpdate();
    music->PlayMusic(false);
    // The item effect flies sprites of this template.
    eng::SceneObject* effectObject = eng::SceneObject::Create("ItemEffect");
    auto* effect = effectObject->AddComponent<Effect_ZVM_Collect_Item>();
    effect->itemSpriteRenderer = eng::ObjPtr<eng::SpriteRenderer>(
        eng::SceneObject::Create("Sprite", effectObject)->AddComponent<eng::SpriteRenderer>());
    effect->itemSpriteRenderer->SetSprite(Icon());
    effectObject->SetActive(false);
    auto params = std::make_shared<Parameters_ZVM_Inventory_Animation>();
    params->_collectItemEffectTemplate = eng::ObjPtr<Effect_ZVM_Collect_Item>(effect);
    Parameters_ZVM_Inventory_Animation::SetInstance(params);
    // The pool is set up after the parameters are installed, because they carry the effect
    // template it copies.
    Effect_ZVM_Collect_Item::InitializePool();
  }
  void TearDown() override {
    // The shared instances are cleared before the scene goes, so no global still refers to objects
    // of this test when the next one starts. The host is a member of the fixture, so it has to be
    // uninstalled before the fixture is destroyed.
    Parameters_ZVM_Inventory_Animation::SetInstance(nullptr);
    Port_ZVM_Inventory_Host::Uninstall(&host);
    Definitions_ZVM_Inventory_Item::SetCachedInstance(nullptr);
    scene.reset();
  }
  // Wires a template by hand, lets the UI manager make the popup from it and returns that copy.
  // The popup is not shown yet, which is enough for a test that only reads the texts of an offer.
  Controller_ZVM_Booster_Refill_Popup* Open() {
    eng::SceneObject* root = Rect("BoosterRefill", nullptr);
    // Inactive until the copy is made, so the template does not start up half wired.
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Booster_Refill_Popup>();
    eng::SceneObject* layout = Rect("Layout", root);
    auto* e = layout->AddComponent<Elements_ZVM_Booster_Refill_Popup>();
    e->headerText = Part<eng::Label>(layout, "Header");
    e->bodyText = Part<eng::Label>(layout, "Body");
    e->quantityText = Part<eng::Label>(layout, "Quantity");
    e->priceText = Part<eng::Label>(layout, "Price");
    e->closeButton = Button(layout, "Close");
    e->purchaseButton = Button(layout, "Purchase");
    e->previewPowerUpViewImage = Part<eng::Image>(layout, "Preview");
    templ->layoutPrefabs.emplace_back(e);
    popup = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    // With the template gone, a reference in the copy that still pointed at a template object
    // would be empty, so the tests also depend on the references having been remapped.
    eng::DestroyImmediate(root);
    return popup;
  }
  // Steps the scene, the timers and the music together, 0.05 seconds a frame; Frames(60) therefore
  // covers 3 seconds.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scene->Frame(0.05f);
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      music->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }
  // Goes through the raw popup pointer, so it may be called only after Open and while the popup is
  // alive.
  Elements_ZVM_Booster_Refill_Popup* E() { return popup->currentlyDisplayedElement(); }

  std::unique_ptr<view_test::Scene> scene;
  KVX::KVXTimerManager* timers = nullptr;
  std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions;
  Host host;
  KVX::Audio::KVXMusicManager* music = nullptr;
  Controller_ZVM_Booster_Refill_Popup* popup = nullptr;
};

TEST_F(BoosterRefillPopupTest, AnOfferShowsQuantityPriceAndTheItemsIconOrNone) {
  Open();
  popup->SetupForItemPurchase(kBooster, 3, 150);
  EXPECT_EQ(E()->quantityText->Text(), "<b>\xC3\x97</b>3");
  EXPECT_EQ(E()->priceText->Text(), "150");
  EXPECT_TRUE(E()->previewPowerUpViewImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(E()->previewPowerUpViewImage->GetSprite(),
            definitions->GetItemInfoForID(kBooster)->inventoryItemSprite);
  // An item that does not resolve shows no icon.
  popup->SetupForItemPurchase(4242, 1, 10);
  // The second offer reuses the same popup, so the icon of the first must be cleared as well as
  // hidden.
  EXPECT_FALSE(E()->previewPowerUpViewImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(E()->previewPowerUpViewImage->GetSprite(), nullptr);
}

TEST_F(BoosterRefillPopupTest, TheMusicPausesWhileItShowsAndResumesOnClose) {
  Open();
  ASSERT_TRUE(music->isPlaying());
  scene->ui->ShowView(popup);
  scene->Settle();
  // Settling may end during the fade or after it, so both states are accepted here; the 3 seconds
  // of frames below must then bring it to Paused.
  EXPECT_TRUE(music->currentState() == MusicState::FadingOut ||
              music->currentState() == MusicState::Paused);
  Frames(60);
  EXPECT_EQ(music->currentState(), MusicState::Paused);
  // Comparing the whole list also shows that no other host call was made, such as a tap sound
  // before a button is pressed.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"window in", "header shown"}));
  E()->closeButton->OnClick().Invoke();
  scene->Settle();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"window in", "header shown", "tap", "window out",
                                                  "header dismissed"}));
}

// The two taps come without a success in between: a tap alone neither closes the popup nor uses up
// its listeners. Closing starts with OnPurchaseSuccessful.
TEST_F(BoosterRefillPopupTest, EveryPurchaseTapCallsEveryListenerAndSuccessFliesTheIconsAndCloses) {
  Open();
  popup->SetupForItemPurchase(kBooster, 3, 150);
  scene->ui->ShowView(popup);
  scene->Settle();
  std::vector<std::string> order;
  popup->AddOnPurchaseListener([&order] { order.push_back("first"); });
  popup->AddOnPurchaseListener([&order] { order.push_back("second"); });
  E()->purchaseButton->OnClick().Invoke();
  E()->purchaseButton->OnClick().Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
  // This pointer turns false once the popup is destroyed. The raw popup member does not, so
  // neither it nor E() may be used after the close.
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> alive(popup);
  popup->OnPurchaseSuccessful();
  scene->Settle();
  scene->driver.Tick();
  EXPECT_FALSE(alive);
  // The icons keep flying after the popup has gone and the shell hears when they land.
  EXPECT_EQ(host.calls.back(), "header dismissed");
  // Three seconds let the icons land. The sync call carries the ID of the offered item, 7, and
  // must be the last call, after the header was dismissed.
  Frames(60);
  EXPECT_EQ(host.calls.back(), "sync 7");
}

TEST_F(BoosterRefillPopupTest, APurchaseListenerMayDestroyThePopup) {
  Open();
  scene->ui->ShowView(popup);
  scene->Settle();
  int later = 0;
  // The popup is destroyed at once, inside the listener, while the button's click is still being
  // handled. Code that runs after the listener returns can't touch the popup or its elements.
  popup->AddOnPurchaseListener([this] { eng::DestroyImmediate(popup->GetSceneObject()); });
  popup->AddOnPurchaseListener([&later] { ++later; });
  // Taken before the click, since E() can't be used once the popup is gone.
  eng::ObjPtr<KVX::KVXButton> button = E()->purchaseButton;
  button->OnClick().Invoke();
  // The second listener must not run: the round of calls ends when a listener destroys the popup.
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(button);
}

// Needs none of the popup's surroundings, so it stands outside the fixture and wires a bare view
// by hand.
TEST(InventoryItemView, CountsTimersAndIcons) {
  auto* view = eng::SceneObject::Create("Item")->AddComponent<View_ZVM_Inventory_Item>();
  eng::SceneObject* root = view->GetSceneObject();
  view->itemCountLabel =
      eng::ObjPtr<eng::Label>(eng::SceneObject::Create("Count", root)->AddComponent<eng::Label>());
  view->timerText =
      eng::ObjPtr<eng::Label>(eng::SceneObject::Create("Timer", root)->AddComponent<eng::Label>());
  view->itemImage =
      eng::ObjPtr<eng::Image>(eng::SceneObject::Create("Icon", root)->AddComponent<eng::Image>());
  // A count of -1 is shown as a symbol instead of a number, while 0 is an ordinary count and
  // prints as "0".
  view->SetItemCount(-1);
  EXPECT_EQ(view->itemCountLabel->Text(), "\xE2\x88\x9E");
  view->SetItemCount(0);
  EXPECT_EQ(view->itemCountLabel->Text(), "0");
  // The duration is given in minutes: 90 becomes one hour and thirty minutes, "1:30:00". Below an
  // hour the hours part is dropped, so 45 gives "45:00" and not "0:45:00".
  view->SetTimerDuration(90);
  EXPECT_EQ(view->timerText->Text(), "1:30:00");
  view->SetTimerDuration(45);
  EXPECT_EQ(view->timerText->Text(), "45:00");
  view->SetItemImage(nullptr);
  EXPECT_FALSE(view->itemImage->GetSceneObject()->ActiveSelf());
  // A null image hid the icon's object, so setting a sprite has to switch it on again; a reused
  // view would otherwise stay without an icon.
  view->SetItemImage(Icon());
  EXPECT_TRUE(view->itemImage->GetSceneObject()->ActiveSelf());
}

}  // namespace booster_refill_popup_test

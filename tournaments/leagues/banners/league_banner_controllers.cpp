/*
 * Builds the scene objects of a league banner card in code and binds them to the card's banner
 * controllers, which live together as members of one component. FindOrAdd is the way in: it reuses
 * the component a card already has, or adds one and runs BuildParts, then hands out pointers to
 * the controllers. WithBannerParts does the same for a card and also points its lobby list entry
 * at some of the new texts. RegisterLeagueBannerControllers installs FindOrAdd as the lobby's
 * factory, so it has to run before the lobby asks for controllers.
 */
#include "tournaments/leagues/banners/league_banner_controllers.h"

#include <initializer_list>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "lobby/list_ui_lobby_league.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/text_ui_currency.h"
#include "ui/kit/windows/gradient_controller.h"

namespace Corvel::UI::LeagueList {

namespace league_banner_controllers {

// Gives each part its own layout rect, which later code relies on: the entry fee's Root is read
// back with GetComponent rather than added. Parts start shown unless the caller passes false.
eng::SceneObject* Part(eng::SceneObject* parent, const char* name, bool active = true) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  object->SetActive(active);
  return object;
}
eng::Label* TextPart(eng::SceneObject* parent, const char* name) {
  return Part(parent, name)->AddComponent<eng::Label>();
}
// The label goes onto the same object as the currency text. BuildParts and WithBannerParts both
// fetch that label from the currency text's object, so it must stay there and not move to a child.
UIKit::Text_UI_Currency* CurrencyPart(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Part(parent, name);
  object->AddComponent<eng::Label>();
  return object->AddComponent<UIKit::Text_UI_Currency>();
}
eng::Button* ButtonPart(eng::SceneObject* parent, const char* name) {
  return Part(parent, name)->AddComponent<eng::Button>();
}
// A button with the caption a user reads on it.
eng::Button* CaptionedPart(eng::SceneObject* parent, const char* name, const char* caption) {
  eng::Button* button = ButtonPart(parent, name);
  TextPart(button->GetSceneObject(), "Caption")->SetText(caption);
  return button;
}

// A countdown whose remaining time its own label shows.
Component_Corvel_Timer* TimerPart(eng::SceneObject* parent, const char* name, bool active) {
  eng::SceneObject* object = Part(parent, name, active);
  auto* timer = object->AddComponent<Component_Corvel_Timer>();
  // Timer and label share one object, so activating or hiding that object switches the countdown
  // and its digits together.
  timer->_RemainTime = object->AddComponent<eng::Label>();
  return timer;
}

// An animator whose states are the keys' clips (looping, empty: which one plays is what
// shows) and the holder that plays them by key.
Holder_Animation_Clip* Looks(eng::SceneObject* object, std::initializer_list<const char*> keys) {
  // Each key serves three times: as state name, as clip name and as both halves of the holder's
  // pair. For the lock, "PushLock", "Paused" and "Unlock" give three states and three pairs, and
  // asking for "Unlock" leads to the state "Unlock". A key spelled differently from the one a
  // controller plays would have no state here.
  auto controller = std::make_shared<eng::AnimatorController>(object->Name());
  auto* holder = object->AddComponent<Holder_Animation_Clip>();
  for (const char* key : keys) {
    controller->AddState(key, std::make_shared<eng::AnimationClip>(key), true);
    holder->ClipPairContainer.push_back({key, key});
  }
  object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
  return holder;
}

}  // namespace league_banner_controllers

using namespace league_banner_controllers;

// The set holds plain addresses of this component's members, so they are valid only while the
// component lives. Owner names that component, for the holder of the set to tell whose members
// they are.
Lobby::LeagueList::BannerControllers League_Banner_Controllers::Controllers() {
  Lobby::LeagueList::BannerControllers set;
  set.Owner = eng::ObjPtr<eng::Component>(this);
  set.m_Background = &m_Background;
  set.m_PrizePool = &m_PrizePool;
  set.m_EntryFee = &m_EntryFee;
  set.m_Capacity = &m_Capacity;
  set.m_PlayButton = &m_PlayButton;
  set.m_Lock = &m_Lock;
  set.m_Badge = &m_Badge;
  set.m_MultiEvent = &m_MultiEvent;
  return set;
}

// Runs once per card, from FindOrAdd, when the component has just been added. A second run would
// create another set of objects under the card and rebind the controllers to them, leaving the
// first set behind. Most optional parts start hidden, so a new card shows little until its
// controllers are set.
void League_Banner_Controllers::BuildParts(eng::SceneObject& card) {
  eng::SceneObject* root = &card;
  m_Background.Cash = Part(root, "Background_Cash", false);
  m_Background.Gem = Part(root, "Background_Gem", false);
  m_Background.Event = Part(root, "Background_Event", false);
  m_Background.SpinGo = Part(root, "Background_SpinGo", false);
  m_Background.TitleTexts = {eng::ObjPtr<eng::Label>(TextPart(root, "PrizePoolTitle"))};
  m_Background.AnimationHolder =
      Looks(Part(root, "BackgroundLooks"), {"None", "Paused", "Idle", "Pumping", "Remove"});

  eng::SceneObject* prize = Part(root, "PrizeRoot", false);
  m_PrizePool.PrizeRoot = prize;
  m_PrizePool.PrizePoolText = CurrencyPart(prize, "PrizePoolText");
  // The prize pool is drawn in the status's gradient and outline colours.
  eng::SceneObject* prizeText = m_PrizePool.PrizePoolText->GetSceneObject();
  // The background and prize pool controllers work on the same text object: one writes the amount,
  // the other colours it. Replacing the prize text means rebinding both.
  m_Background.PrizeText = prizeText->GetComponent<eng::Label>();
  m_Background.textMesh = prizeText->AddComponent<DX::TextMeshProOutline>();
  m_PrizePool.UpToRoot = Part(prize, "UpTo", false);
  m_PrizePool.FriendsIconRoot = Part(root, "FriendsIcon", false);
  m_PrizePool.PracticeIconRoot = Part(root, "PracticeIcon", false);
  m_PrizePool.RemovingRoot = Part(root, "Removing", false);

  eng::SceneObject* fee = Part(root, "EntryFee");
  m_EntryFee.EntryFee = fee;
  // The same object is held twice, as a scene object and as its layout rect. It stays active
  // itself, while the amount, icon and free text below it start hidden and can be switched
  // separately.
  m_EntryFee.Root = fee->GetComponent<eng::LayoutRect>();
  m_Background.bg_Enterfee = Part(fee, "EntryFeeBg")->AddComponent<eng::Image>();
  m_EntryFee.EntryFeeRoot = Part(fee, "EntryFeeRoot", false);
  m_EntryFee.EntryFeeText = CurrencyPart(m_EntryFee.EntryFeeRoot.Get(), "EntryFeeText");
  m_EntryFee.EntryIconRoot = Part(fee, "EntryIcon", false);
  m_EntryFee.EntryFreeTextRoot = Part(fee, "EntryFreeTextRoot", false);
  m_EntryFee.EntryFreeText = TextPart(m_EntryFee.EntryFreeTextRoot.Get(), "EntryFreeText");
  m_EntryFee.SaleValueText = TextPart(fee, "SaleValueText");

  m_Capacity.CapacityRoot = Part(root, "CapacityRoot", false);
  m_Capacity.CapacityText = TextPart(m_Capacity.CapacityRoot.Get(), "CapacityText");
  m_Capacity.CapacityVersusString = "1 vs 1";
  m_Capacity.CapacityRumbleFormat = "{0} {1}";
  m_Capacity.UnlimitedLocalizeKey = "Unlimited_Time_Title";
  // A friends league's room making: its caption while rooms can be made, else the countdown.
  m_Capacity.Button_CreateRoot = Part(root, "Button_CreateRoot", false);
  m_Capacity.Button_Create = ButtonPart(m_Capacity.Button_CreateRoot.Get(), "Button_Create");
  eng::SceneObject* create = m_Capacity.Button_Create->GetSceneObject();
  eng::Label* createText = TextPart(create, "CreateText");
  createText->SetText("Create a room");
  // Kept as a scene object, not a label, so the caption can be shown or hidden as a whole in
  // exchange for CreateTimer, which starts hidden.
  m_Capacity.CreateText = createText->GetSceneObject();
  m_Capacity.CreateTimer = TimerPart(create, "CreateTimer", false);

  eng::SceneObject* play = Part(root, "PlayButton");
  m_PlayButton.Root = play;
  // The gem, cash, free and friends roots all start hidden under an active play root, so no button
  // shows until one of these roots is activated.
  m_PlayButton.GemButtonRoot = Part(play, "GemButtonRoot", false);
  m_PlayButton.GemButton = ButtonPart(m_PlayButton.GemButtonRoot.Get(), "GemButton");
  // A gem or cash button shows its caption while it opens, else the wait until it does.
  eng::SceneObject* gem = m_PlayButton.GemButton->GetSceneObject();
  // Starts hidden like GemTimer, so the gem button shows neither until one is switched on. The
  // cash caption below starts shown instead.
  m_PlayButton.GemButtonTextRoot = Part(gem, "GemButtonTextRoot", false);
  TextPart(m_PlayButton.GemButtonTextRoot.Get(), "GemButtonText")->SetText("Play");
  m_PlayButton.GemTimer = TimerPart(gem, "GemTimer", false);
  m_PlayButton.CashButtonRoot = Part(play, "CashButtonRoot", false);
  m_PlayButton.CashButton = ButtonPart(m_PlayButton.CashButtonRoot.Get(), "CashButton");
  eng::SceneObject* cash = m_PlayButton.CashButton->GetSceneObject();
  // The cash button's caption, shown while the button takes a press.
  m_PlayButton.CashButtonTextRoot = Part(cash, "CashButtonTextRoot");
  TextPart(m_PlayButton.CashButtonTextRoot.Get(), "CashCaption")->SetText("Play");
  m_PlayButton.CashTimer = TimerPart(cash, "CashTimer", false);
  // A spin-and-go button waiting for its next opening counts down on its own panel.
  m_PlayButton.SpinGoCashTimerPanel = Part(cash, "SpinGoCashTimerPanel", false);
  // The timer is active inside a hidden panel, so activating the panel alone is enough to show the
  // countdown.
  m_PlayButton.SpinGoCashTimer =
      TimerPart(m_PlayButton.SpinGoCashTimerPanel.Get(), "SpinGoCashTimer", true);
  // An advert-entry league's button: the advert mark with the entry fee it stands for.
  m_PlayButton.CashWatchAdButton = Part(cash, "CashWatchAdButton", false);
  m_PlayButton.CashWatchAdPrice =
      TextPart(m_PlayButton.CashWatchAdButton.Get(), "CashWatchAdPrice");
  m_PlayButton.FreeButtonRoot = Part(play, "FreeButtonRoot", false);
  m_PlayButton.FreeButton = ButtonPart(m_PlayButton.FreeButtonRoot.Get(), "FreeButton");
  // A free button with no play left counts down to the next one.
  m_PlayButton.FreeTimer = TimerPart(m_PlayButton.FreeButton->GetSceneObject(), "FreeTimer", true);
  // The VIP mark of a free entry the player's rank grants.
  m_PlayButton.VipBenefitRoot = Part(play, "VipBenefitRoot", false);
  m_PlayButton.FriendsButtonRoot = Part(play, "FriendsButtonRoot", false);
  m_PlayButton.FriendsButton =
      CaptionedPart(m_PlayButton.FriendsButtonRoot.Get(), "FriendsButton", "Join a room");

  eng::SceneObject* lock = Part(root, "Lock", false);
  m_Lock.Root = lock;
  // A press on the lock plays its push.
  m_Lock.RootButton = lock->AddComponent<eng::Button>();
  m_Lock.AnimationHolder = Looks(lock, {"PushLock", "Paused", "Unlock"});
  m_Lock.Text = TextPart(lock, "LockText");
  // The lock's icon draws its level or maintenance sprite by name from the shared icon table.
  eng::SceneObject* lockIcon = Part(lock, "LockIcon");
  lockIcon->AddComponent<UIKit::Meta_Corvel_Image>();
  m_Lock.Icon = lockIcon->AddComponent<eng::Image>();

  eng::SceneObject* badge = Part(root, "Badge", false);
  m_Badge.Root = badge;
  m_Badge.NormalRoot = Part(badge, "NormalRoot", false);
  m_Badge.NormalText = TextPart(m_Badge.NormalRoot.Get(), "NormalText");

  eng::SceneObject* mark = Part(root, "MultiEvent", false);
  m_MultiEvent.Root = mark;
  m_MultiEvent.Text = TextPart(mark, "MultiEventText");
  // The button sits on the mark's root, so hiding the mark also takes the press away.
  m_MultiEvent.OpenEventPopupButton = mark->AddComponent<eng::Button>();
}

// Safe to repeat on one card: an existing component is returned without building parts again. If
// the component can't be added, the result is a default set with no owner.
Lobby::LeagueList::BannerControllers League_Banner_Controllers::FindOrAdd(eng::SceneObject& card) {
  League_Banner_Controllers* owner = card.GetComponent<League_Banner_Controllers>();
  if (!owner) {
    owner = card.AddComponent<League_Banner_Controllers>();
    if (!owner) return {};
    owner->BuildParts(card);
  }
  return owner->Controllers();
}

eng::SceneObject* WithBannerParts(eng::SceneObject* card) {
  if (!card) return card;
  auto* list = card->GetComponent<Lobby::List_UI_Lobby_League>();
  League_Banner_Controllers::FindOrAdd(*card);
  // Looked up again because FindOrAdd returns the controller set, not the component whose parts
  // are needed here.
  auto* owner = card->GetComponent<League_Banner_Controllers>();
  // A card without a lobby list entry still keeps the parts added above; only the wiring of its
  // texts is skipped.
  if (!list || !owner) return card;
  if (UIKit::Text_UI_Currency* prize = owner->m_PrizePool.PrizePoolText.Get()) {
    eng::SceneObject* object = prize->GetSceneObject();
    auto* gradient = object->AddComponent<GradientController>();
    gradient->targetText = object->GetComponent<eng::Label>();
    list->PrizeText = gradient;
  }
  // Calling front() on an empty vector is undefined, so the description text is left as it was
  // when there is no title.
  if (!owner->m_Background.TitleTexts.empty())
    list->GameDescText = owner->m_Background.TitleTexts.front();
  list->GamePlayerText = owner->m_Capacity.CapacityText;
  return card;
}

// Passes the remap on to each controller held here, so that their references can follow the
// objects it maps. A controller added to this component needs its own line here, or its references
// would keep pointing at the old objects.
void League_Banner_Controllers::RemapReferences(const eng::ObjectRemap& remap) {
  m_Background.RemapReferences(remap);
  m_PrizePool.RemapReferences(remap);
  m_EntryFee.RemapReferences(remap);
  m_Capacity.RemapReferences(remap);
  m_PlayButton.RemapReferences(remap);
  m_Lock.RemapReferences(remap);
  m_Badge.RemapReferences(remap);
  m_MultiEvent.RemapReferences(remap);
}

void RegisterLeagueBannerControllers() {
  Lobby::LeagueList::LeagueBannerControllerPorts::SetFactory(&League_Banner_Controllers::FindOrAdd);
}

}  // namespace Corvel::UI::LeagueList

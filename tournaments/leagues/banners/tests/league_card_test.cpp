// The league card's parts as the league list's controllers draw them on a lobby card: a locked
// and an unlocked league, a second binding and a copy, the removal an ended league starts, the
// pause when the tab is left, the spin-and-go button event it follows, a released card, and the
// card destroyed from inside the controllers' callbacks.
#include <gtest/gtest.h>

#include "cash/missions/lobby_spin_go_button_port_cash.h"
#include "cash/missions/manager_cash_mission.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_templates.h"
#include "lobby/tests/league_banner_fixture.h"
#include "tournaments/leagues/banners/league_banner_controllers.h"

namespace league_card_test {

using namespace league_banner_fixture;

// The card with its eight controllers, made by the league list's factory on first use.
class LeagueCardTest : public LeagueBannerTest {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = data_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    S::Info_Account account;
    account.accountUlid = "01CARD";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    Corvel::UI::LeagueList::RegisterLeagueBannerControllers();
    Corvel::Cash::RegisterLobbySpinGoButtonPort();
    LeagueBannerTest::SetUp();
    Game::Manager_Time::Instance().SetTimeStamp(clock_->now, clock_->now.AddHours(-8));
  }

  // A gem league of `capacity` players opening at `unlockLevel`.
  std::shared_ptr<Corvel::Data::LeagueInfo> Versus(
      int32_t id, int32_t unlockLevel, int32_t capacity,
      S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC) {
    auto record = rt::New<S::League>();
    record->Id = id;
    record->RemainSec = 100;
    record->Category = category;
    record->Capacity = capacity;
    record->UnlockLevel = unlockLevel;
    record->EntryFeeGem = 10;
    record->IsAvailableEntry = true;
    return Corvel::Data::LeagueInfo::Create(record, clock_->now);
  }
  // The card's parts named so, anywhere below it.
  static void Collect(eng::SceneObject* object, const std::string& name,
                      std::vector<eng::SceneObject*>& out) {
    for (eng::SceneObject* child : object->Children()) {
      if (child->Name() == name) out.push_back(child);
      Collect(child, name, out);
    }
  }
  static std::vector<eng::SceneObject*> Parts(L::List_UI_Lobby_League* card,
                                              const std::string& name) {
    std::vector<eng::SceneObject*> found;
    Collect(card->GetSceneObject(), name, found);
    return found;
  }
  static eng::SceneObject* Part(L::List_UI_Lobby_League* card, const std::string& name) {
    const auto found = Parts(card, name);
    return found.empty() ? nullptr : found.front();
  }
  static bool Shown(L::List_UI_Lobby_League* card, const std::string& name) {
    eng::SceneObject* part = Part(card, name);
    return part && part->ActiveInHierarchy();
  }
  static std::string TextOf(L::List_UI_Lobby_League* card, const std::string& name) {
    eng::SceneObject* part = Part(card, name);
    eng::Label* label = part ? part->GetComponent<eng::Label>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  static Corvel::UI::LeagueList::League_Banner_Controllers* Owner(L::List_UI_Lobby_League* card) {
    card->Controllers();
    return card->GetSceneObject()
        ->GetComponent<Corvel::UI::LeagueList::League_Banner_Controllers>();
  }
  // The animation holder on `object` (the one its part was built with, or a new one) whose
  // keys now play clips of those names and lengths.
  static Corvel::Holder_Animation_Clip* Clips(
      eng::SceneObject* object, std::initializer_list<std::pair<const char*, float>> clips) {
    auto* animator = object->GetOrAddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Card");
    auto* holder = object->GetOrAddComponent<Corvel::Holder_Animation_Clip>();
    holder->ClipPairContainer.clear();
    for (const auto& [name, length] : clips) {
      auto clip = std::make_shared<eng::AnimationClip>(name);
      clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                     eng::AnimationCurve::Linear(0, 1, length, 1));
      controller->AddState(name, clip, false);
      holder->ClipPairContainer.push_back({name, name});
    }
    animator->SetRuntimeAnimatorController(controller);
    return holder;
  }

  testing_support::TempDataFolder data_;
};

// A cash league's open play button shows its caption; a league on sale shows its sale rate.
TEST_F(LeagueCardTest, ACashButtonShowsItsCaptionAndASaleItsRate) {
  auto cash = Versus(5, 1, 4);
  cash->Value()->EntryFeeGem = 0;
  cash->Value()->EntryFeeCash = rt::Decimal(2);
  card_->SetData(cash, recorder_, 3);
  ASSERT_TRUE(Shown(card_, "CashButtonRoot"));
  EXPECT_TRUE(Shown(card_, "CashButtonTextRoot"));
  EXPECT_EQ(TextOf(card_, "CashCaption"), "Play");

  auto sale = Versus(6, 1, 4);
  sale->Value()->EntryFeeSale = 30;
  sale->Value()->DisplayEntryFeeGem = 14;
  card_->SetData(sale, recorder_, 3);
  EXPECT_EQ(TextOf(card_, "SaleValueText"), "30%");
}

// Only the play button gives way to the lock: the badge keeps showing as its label says.
TEST_F(LeagueCardTest, ALockedLeagueShowsItsLockAndHidesThePlayButtonOnly) {
  struct Case {
    const char* name;
    int32_t userLevel;
    bool locked;
  };
  for (const Case& c :
       {Case{"below the league's level", 3, true}, Case{"at the league's level", 5, false}}) {
    SCOPED_TRACE(c.name);
    recorder_->calls.clear();
    haptics_->asked.clear();
    auto league = Versus(5, 5, 4);
    league->Value()->LableUi = 2;
    card_->SetData(league, recorder_, c.userLevel);
    EXPECT_EQ(card_->IsLocked(), c.locked);
    EXPECT_EQ(Shown(card_, "Lock"), c.locked);
    EXPECT_EQ(Shown(card_, "PlayButton"), !c.locked);
    EXPECT_TRUE(Shown(card_, "Badge")) << "a rookie badge, locked or not";
    EXPECT_TRUE(Shown(card_, "GemButtonRoot") || c.locked) << "a gem league's button";
    EXPECT_FALSE(Shown(card_, "CashButtonRoot"));
    if (c.locked) {
      EXPECT_EQ(TextOf(card_, "LockText"), "Level 5");
    }
    EXPECT_EQ(TextOf(card_, "CapacityText"), "4 players");
    EXPECT_EQ(TextOf(card_, "NormalText"), "lobby_banner_rookie_text");
    EXPECT_EQ(TextOf(card_, "PrizePoolTitle"), "lobby_banner_prizepool_text");
    // A tap opens the league popup only while the lock does not show.
    eng::PointerEventData tap;
    card_->OnPointerClick(tap);
    EXPECT_EQ(recorder_->calls, c.locked ? std::vector<std::string>{}
                                         : std::vector<std::string>{"OpenLeaguePopup 5"});
    EXPECT_EQ(haptics_->asked.size(), c.locked ? 0u : 1u);
  }
}

// A friends league's card: no capacity, the create button (its caption while rooms can be made,
// its countdown while they cannot, bound either way) and the join button, each handing the league
// to the list.
// The card's lock icon draws its sprite by name from the shared icon table.
struct IconTables final : Corvel::Util::ISpriteTables {
  struct Table final : Corvel::Util::ISpritePathTable {
    std::string GetGUID(std::string_view name) const override {
      asked.emplace_back(name);
      return "";
    }
    mutable std::vector<std::string> asked;
  };
  std::shared_ptr<Table> common = std::make_shared<Table>();
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override { return common; }
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCountryFlagTable() override {
    return nullptr;
  }
};

TEST_F(LeagueCardTest, TheLockIconAsksTheSharedIconTableForItsLevelOrMaintenanceSprite) {
  auto tables = std::make_shared<IconTables>();
  Corvel::Util::FoundationPorts::SetSpriteTables(tables);
  auto league = Versus(5, 5, 4);
  card_->SetData(league, recorder_, 3);
  ASSERT_NE(Part(card_, "LockIcon"), nullptr);
  EXPECT_TRUE(Shown(card_, "LockIcon"));
  league->Value()->IsMaintenance = true;
  card_->SetData(league, recorder_, 3);
  EXPECT_EQ(tables->common->asked,
            (std::vector<std::string>{"Lock_Common_Icon", "Common_Icon_Maintenance"}));
  Corvel::Util::FoundationPorts::SetSpriteTables(nullptr);
}

TEST_F(LeagueCardTest, AFriendsLeaguesCardOffersToCreateAndToJoinARoom) {
  for (int32_t closesIn : {-1, 90}) {
    SCOPED_TRACE(closesIn);
    recorder_->calls.clear();
    auto record = rt::New<S::League>();
    record->Id = 7;
    record->Category = S::LEAGUE_CATEGORY::FRIENDS;
    record->Capacity = 4;
    record->EntryFeeGem = 50;
    record->IsAvailableEntry = true;
    record->FriendLeagueTimer = closesIn;
    card_->SetData(Corvel::Data::LeagueInfo::Create(record, clock_->now), recorder_, 1);
    EXPECT_FALSE(Shown(card_, "CapacityRoot"));
    EXPECT_TRUE(Shown(card_, "Button_Create"));
    EXPECT_EQ(Shown(card_, "CreateText"), closesIn < 1);
    EXPECT_EQ(Shown(card_, "CreateTimer"), closesIn >= 1);
    EXPECT_EQ(TextOf(card_, "CreateText"), "Create a room");
    ASSERT_TRUE(Shown(card_, "FriendsButton"));
    EXPECT_EQ(TextOf(card_, "Caption"), "Join a room");
    Part(card_, "Button_Create")->GetComponent<eng::Button>()->Press();
    Part(card_, "FriendsButton")->GetComponent<eng::Button>()->Press();
    Pass(0.5);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"CreateRoom 7", "JoinRoom 7"}));
  }
}

// Bound twice, the card shows the second league only and keeps one set of controllers.
TEST_F(LeagueCardTest, ASecondBindingShowsTheNewLeagueWithTheSameParts) {
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  ASSERT_TRUE(Shown(card_, "Lock"));
  auto cash = Versus(8, 1, 2);
  cash->Value()->EntryFeeGem = 0;
  cash->Value()->EntryFeeCash = rt::Decimal(1);
  card_->SetData(cash, recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_8");
  EXPECT_FALSE(Shown(card_, "Lock"));
  EXPECT_TRUE(Shown(card_, "PlayButton"));
  EXPECT_TRUE(Shown(card_, "CashButtonRoot"));
  EXPECT_FALSE(Shown(card_, "GemButtonRoot"));
  EXPECT_TRUE(Shown(card_, "Background_Cash"));
  EXPECT_EQ(TextOf(card_, "CapacityText"), "1 vs 1");
  int owners = 0;
  for (eng::Component* component : card_->GetSceneObject()->GetComponents<eng::Component>()) {
    if (dynamic_cast<Corvel::UI::LeagueList::League_Banner_Controllers*>(component)) ++owners;
  }
  EXPECT_EQ(owners, 1);
  EXPECT_EQ(Parts(card_, "PlayButton").size(), 1u) << "the parts are built once";
}

// A copy of a card that has its controllers draws its own parts, not the original's.
TEST_F(LeagueCardTest, ACopiedCardDrawsItsOwnParts) {
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  eng::SceneObject* copy = eng::Instantiate(card_->GetSceneObject());
  auto* twin = copy->GetComponent<L::List_UI_Lobby_League>();
  ASSERT_NE(twin, nullptr);
  twin->SetData(Versus(6, 1, 2), recorder_, 1);
  EXPECT_FALSE(Shown(twin, "Lock"));
  EXPECT_EQ(TextOf(twin, "CapacityText"), "1 vs 1");
  EXPECT_TRUE(Shown(card_, "Lock")) << "the original keeps its lock";
  EXPECT_EQ(TextOf(card_, "CapacityText"), "5 players");
  EXPECT_EQ(Parts(twin, "PlayButton").size(), 1u);
  eng::DestroyImmediate(copy);
}

// An ended league's removal runs through the background: its remove clip, then the rest of the
// delay; it tells the league just bound.
TEST_F(LeagueCardTest, AnEndedLeagueStartsItsRemovalWhileBinding) {
  struct Case {
    const char* name;
    float clip;
    double gap;
  };
  for (const Case c :
       {Case{"a short clip waits out the delay", 0.4f, 1.0}, Case{"a long clip", 1.5f, 1.5}}) {
    SCOPED_TRACE(c.name);
    auto* card = eng::SceneObject::Create("Card")->AddComponent<L::List_UI_Lobby_League>();
    Corvel::Holder_Animation_Clip* holder = Clips(
        Part(card, "Background_Cash") ? Part(card, "Background_Cash") : card->GetSceneObject(),
        {{"None", 1.0f}, {"Remove", c.clip}});
    Owner(card)->m_Background.AnimationHolder = holder;
    recorder_->calls.clear();
    recorder_->at.clear();
    card->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
    EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Remove")
        << "not redrawn over";
    Pass(3.0);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5", "OnRemove 5"}));
    EXPECT_NEAR(recorder_->at[1] - recorder_->at[0], c.gap, 0.11);
    eng::DestroyImmediate(card->GetSceneObject());
    EXPECT_EQ(recorder_->calls.size(), 2u) << "a removed card is not removed again when destroyed";
  }
}

// The card's parts carry the background's and the lock's clip holders, each with its keys.
TEST_F(LeagueCardTest, TheCardsBackgroundAndLockPlayTheirClipsByKey) {
  const auto* owner = Owner(card_);
  ASSERT_NE(owner->m_Background.AnimationHolder, nullptr);
  ASSERT_NE(owner->m_Lock.AnimationHolder, nullptr);
  for (const char* key : {"None", "Paused", "Idle", "Pumping", "Remove"})
    EXPECT_EQ(owner->m_Background.AnimationHolder->GetClipName(key), key);
  for (const char* key : {"PushLock", "Paused", "Unlock"})
    EXPECT_EQ(owner->m_Lock.AnimationHolder->GetClipName(key), key);
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  card_->OnReleased();
  frames_.Tick();
  EXPECT_EQ(owner->m_Lock.AnimationHolder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name,
            "Paused");
}

// Leaving the tab pauses the controllers: the lock holds its clip.
TEST_F(LeagueCardTest, LeavingTheTabPausesTheCardsControllers) {
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  Corvel::Holder_Animation_Clip* holder =
      Clips(Part(card_, "Lock"), {{"Idle", 1.0f}, {"Paused", 1.0f}});
  Owner(card_)->m_Lock.AnimationHolder = holder;
  frames_.Tick();
  EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Idle");
  card_->OnReleased();
  frames_.Tick();
  EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Paused");
}

// Unlocking shows the play button at once; the background's and badge's turn comes after the
// lock's clip, shown only when the lock has gone (here the list binds the new level on OnUnlock).
TEST_F(LeagueCardTest, AnUnlockShowsThePlayButtonAtOnceAndLeavesTheBadgeAsItWas) {
  for (const bool rebinds : {true, false}) {
    SCOPED_TRACE(rebinds ? "the list binds the new level" : "the lock stays");
    recorder_->calls.clear();
    auto league = Versus(5, 3, 5);
    league->Value()->LableUi = 2;
    card_->SetData(league, recorder_, 1);
    ASSERT_TRUE(card_->CanUnlock(3));
    ASSERT_TRUE(Shown(card_, "Badge"));
    ASSERT_FALSE(Shown(card_, "PlayButton"));
    Owner(card_)->m_Lock.AnimationHolder = Clips(Part(card_, "Lock"), {{"Unlock", 0.5f}});
    recorder_->onUnlock = [this, league, rebinds] {
      if (rebinds) card_->SetData(league, recorder_, 3);
    };
    eng::task::Forget(card_->coUnlock(3));
    EXPECT_TRUE(Shown(card_, "PlayButton"));
    EXPECT_TRUE(recorder_->calls.empty()) << "the clip plays first";
    Pass(0.7);
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"OnUnlock 5"});
    EXPECT_EQ(Shown(card_, "Lock"), !rebinds);
    EXPECT_TRUE(Shown(card_, "Badge"));
    recorder_->onUnlock = nullptr;
  }
}

// Pooled, the card forgets its league: a tap does nothing until it is bound again.
TEST_F(LeagueCardTest, AReleasedCardForgetsItsLeague) {
  card_->SetData(Versus(5, 1, 5), recorder_, 1);
  card_->OnRelease();
  EXPECT_EQ(card_->League(), nullptr);
  EXPECT_EQ(Owner(card_)->m_PlayButton.LeagueInfo, nullptr);
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  EXPECT_TRUE(recorder_->calls.empty());
}

// While the lobby shows a spin-and-go button, an enabled card redraws a spin-and-go league's
// play button when the cash missions announce it; a disabled card does not follow.
TEST_F(LeagueCardTest, ASpinAndGoCardsPlayButtonFollowsTheCashMissionsAnnouncement) {
  auto& keys = Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  const int lobbyButton = missions->AddRefreshSpinGoButtonEvent([] {});
  auto* card = eng::SceneObject::Create("SpinGo")->AddComponent<L::List_UI_Lobby_League>();
  auto league = Versus(2001016, 1, 3, S::LEAGUE_CATEGORY::SPIN_N_GO);
  league->Value()->EntryFeeGem = 0;
  league->Value()->EntryFeeCash = rt::Decimal(2);
  card->SetData(league, recorder_, 1);
  auto* button = Part(card, "CashButton")->GetComponent<eng::Button>();
  ASSERT_TRUE(button->Interactable());
  EXPECT_TRUE(card->FollowsSpinGoButton());
  EXPECT_FALSE(card_->FollowsSpinGoButton()) << "bound before any spin-and-go button showed";
  // Both games of the cycle played, both adverts watched: the button waits for the next opening.
  keys.SetLeagueSpinGoBattleCountID1001016(1);
  keys.SetLeagueSpinGoWatchAdCountID1001016(2);
  keys.SetLeagueSpinGoNextOpenTimeID1001016(clock_->now.AddMinutes(10));
  card->GetSceneObject()->SetActive(false);
  missions->RefreshLobbySpinGoButtonInfo();
  card->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(button->Interactable()) << "not followed while disabled";
  missions->RefreshLobbySpinGoButtonInfo();
  EXPECT_FALSE(button->Interactable());
  eng::DestroyImmediate(card->GetSceneObject());
  missions->RemoveRefreshSpinGoButtonEvent(lobbyButton);
  EXPECT_FALSE(missions->HasLobbySpinGoButton()) << "the destroyed card follows no more";
}

// The card destroyed from inside each call-out of its controllers and of the spin-and-go
// announcement: nothing of it is touched afterwards.
TEST_F(LeagueCardTest, ACardDestroyedInsideItsCallbacksStopsThere) {
  enum class Inside { StartRemove, Remove, Unlock, EnterGame, SpinGoBefore, SpinGoAfter };
  struct Case {
    const char* name;
    Inside inside;
  };
  const Case cases[] = {{"the removal's start", Inside::StartRemove},
                        {"the removal's end", Inside::Remove},
                        {"the unlock", Inside::Unlock},
                        {"the free play button", Inside::EnterGame},
                        {"a spin-and-go follower before the card", Inside::SpinGoBefore},
                        {"a spin-and-go follower after the card", Inside::SpinGoAfter}};
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_->calls.clear();
    eng::ObjPtr<eng::SceneObject> object(eng::SceneObject::Create("Doomed"));
    auto destroy = [object] {
      if (eng::SceneObject* live = object.Get()) eng::DestroyImmediate(live);
    };
    const int before = missions->AddRefreshSpinGoButtonEvent(
        c.inside == Inside::SpinGoBefore ? std::function<void()>(destroy) : [] {});
    auto* card = object->AddComponent<L::List_UI_Lobby_League>();
    recorder_->onStartRemove =
        c.inside == Inside::StartRemove ? std::function<void()>(destroy) : nullptr;
    recorder_->onRemove = c.inside == Inside::Remove ? std::function<void()>(destroy) : nullptr;
    recorder_->onUnlock = c.inside == Inside::Unlock ? std::function<void()>(destroy) : nullptr;
    recorder_->onEnterGame =
        c.inside == Inside::EnterGame ? std::function<void()>(destroy) : nullptr;
    switch (c.inside) {
      case Inside::StartRemove:
      case Inside::Remove:
        card->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
        Pass(2.0);
        break;
      case Inside::Unlock: {
        card->SetData(Versus(5, 3, 5), recorder_, 1);
        card->SetUserLevel(3);
        ASSERT_TRUE(card->CanUnlock(3));
        Owner(card)->m_Lock.AnimationHolder = Clips(Part(card, "Lock"), {{"Unlock", 0.3f}});
        eng::task::Forget(card->coUnlock(3));
        Pass(1.0);
        break;
      }
      case Inside::EnterGame: {
        auto league = Versus(5, 1, 5, S::LEAGUE_CATEGORY::FREE_ROLL);
        league->Value()->EntryFeeGem = 0;
        league->Value()->Info_Free_Roll = rt::New<S::Info_Free_Roll>();
        league->Value()->Info_Free_Roll->enablePlayCount = 1;
        card->SetData(league, recorder_, 1);
        Part(card, "FreeButton")->GetComponent<eng::Button>()->Press();
        break;
      }
      case Inside::SpinGoBefore:
      case Inside::SpinGoAfter: {
        card->SetData(Versus(2001016, 1, 3, S::LEAGUE_CATEGORY::SPIN_N_GO), recorder_, 1);
        const int after = missions->AddRefreshSpinGoButtonEvent(
            c.inside == Inside::SpinGoAfter ? std::function<void()>(destroy) : [] {});
        missions->RefreshLobbySpinGoButtonInfo();
        missions->RefreshLobbySpinGoButtonInfo();
        missions->RemoveRefreshSpinGoButtonEvent(after);
        break;
      }
    }
    EXPECT_FALSE(object.IsAlive());
    missions->RemoveRefreshSpinGoButtonEvent(before);
    EXPECT_FALSE(missions->HasLobbySpinGoButton()) << "the card's following ended with it";
    const std::string expected = c.inside == Inside::StartRemove ? "OnStartRemove 5"
                                 : c.inside == Inside::Remove    ? "OnRemove 5"
                                 : c.inside == Inside::Unlock    ? "OnUnlock 5"
                                 : c.inside == Inside::EnterGame ? "EnterGame 5"
                                                                 : "";
    if (!expected.empty()) {
      // After the call that destroyed it, only the destruction's own removal notice, once.
      const auto at = std::find(recorder_->calls.begin(), recorder_->calls.end(), expected);
      ASSERT_NE(at, recorder_->calls.end());
      const std::vector<std::string> after(at + 1, recorder_->calls.end());
      EXPECT_EQ(after, c.inside == Inside::Remove ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"OnRemove 5"});
    }
  }
}

// The shipped card: its prize pool amount takes the green gradient for a cash prize and the gold
// one for any other, the prize pool's title and the capacity text their colours with it.
TEST_F(LeagueCardTest, TheShippedCardColoursItsPrizeAmountByThePrizesKind) {
  eng::SceneObject* object =
      Corvel::UI::LeagueList::WithBannerParts(Corvel::Lobby::Templates::LeagueCard());
  auto* card = object->GetComponent<L::List_UI_Lobby_League>();
  ASSERT_NE(card->PrizeText, nullptr);
  ASSERT_EQ(card->PrizeText->targetText.Get(),
            Part(card, "PrizePoolText")->GetComponent<eng::Label>())
      << "the gradient lies over the prize pool amount";
  ASSERT_EQ(card->GameDescText.Get(), Part(card, "PrizePoolTitle")->GetComponent<eng::Label>());
  ASSERT_EQ(card->GamePlayerText.Get(), Part(card, "CapacityText")->GetComponent<eng::Label>());
  struct Case {
    S::REWARD_TYPE type;
    eng::Color32 top, bottom, title;
  };
  const Case cases[] = {
      {S::REWARD_TYPE::CASH, {215, 246, 219, 255}, {143, 225, 191, 255}, {8, 66, 42, 255}},
      {S::REWARD_TYPE::GEM, {254, 242, 200, 255}, {252, 207, 155, 255}, {137, 100, 48, 255}},
  };
  int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto league = League(id++, 100, clock_->now);
    league->PrizePool = S::ItemTypeValue(c.type, rt::Decimal(5));
    card->SetData(league, recorder_, 1);
    const auto& gradient = card->PrizeText->targetText->ColorGradient();
    EXPECT_EQ(eng::Color32(gradient.topLeft), c.top);
    EXPECT_EQ(eng::Color32(gradient.bottomRight), c.bottom);
    EXPECT_EQ(eng::Color32(card->GameDescText->GetColor()), c.title);
  }
  eng::DestroyImmediate(object);
}

// The shipped card's play button: an open gem league shows the button's caption, one that opens
// later the countdown to its opening in the caption's place, and an advert-entry cash league
// the advert mark with the entry fee it stands for.
TEST_F(LeagueCardTest, TheShippedCardsPlayButtonShowsItsCaptionItsCountdownOrItsAdvertPrice) {
  eng::SceneObject* object =
      Corvel::UI::LeagueList::WithBannerParts(Corvel::Lobby::Templates::LeagueCard());
  auto* card = object->GetComponent<L::List_UI_Lobby_League>();
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    int32_t opensInSeconds;  // a time-guaranteed league's end
    bool cash;
    const char* caption;  // the part showing in the button's place
    const char* hidden;   // the part it stands for
    std::string text;     // what the shown part reads
    std::string orText;   // or, a countdown read as its first second goes
  };
  const Case cases[] = {
      {"open gem league", S::LEAGUE_CATEGORY::BASIC, 0, false, "GemButtonTextRoot", "GemTimer",
       "Play", ""},
      {"gem league opening later", S::LEAGUE_CATEGORY::TIME_GUARANTEED, 90, false, "GemTimer",
       "GemButtonTextRoot", Corvel::Util::Extension::GetTextTime(91),
       Corvel::Util::Extension::GetTextTime(90.5)},
      {"advert-entry cash league", S::LEAGUE_CATEGORY::ADS_ENTRY, 0, true, "CashWatchAdButton",
       "SpinGoCashTimerPanel", Corvel::Util::Extension::ToCashText(rt::Decimal(2), true), ""},
  };
  int32_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto league = Versus(id++, 1, 2, c.category);
    if (c.cash) {
      league->Value()->EntryFeeGem = 0;
      league->Value()->EntryFeeCash = rt::Decimal(2);
    }
    if (c.opensInSeconds > 0)
      league->FriendLeagueEndTimeUtc = clock_->now.AddSeconds(c.opensInSeconds);
    card->SetData(league, recorder_, 1);
    eng::SceneObject* shown = Part(card, c.caption);
    ASSERT_NE(shown, nullptr) << c.caption;
    EXPECT_TRUE(shown->ActiveSelf()) << c.caption;
    ASSERT_NE(Part(card, c.hidden), nullptr) << c.hidden;
    EXPECT_FALSE(Part(card, c.hidden)->ActiveSelf()) << c.hidden;
    eng::Label* label = shown->GetComponentInChildren<eng::Label>(true);
    ASSERT_NE(label, nullptr);
    if (c.orText.empty() || label->Text() != c.orText) {
      EXPECT_EQ(label->Text(), c.text);
    }
  }
  eng::DestroyImmediate(object);
}

}  // namespace league_card_test

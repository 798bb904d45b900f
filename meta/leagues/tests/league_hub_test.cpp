// The leagues hub over a real UI manager, tween clock and audio manager: opened plainly or at
// the end of a league game, its end-of-game sequence step by step (badge flight, point ticks,
// landing, climb, fade, footer), promotion through the popup, rotation, back, and owners
// destroyed from inside their own call-outs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"
#include "meta/leagues/tests/participant_names.h"

namespace league_hub_test {

using KVX::KVXLayout;
using KVX::Localization::LocKeyFromName;
using KVX::Localization::LocString;
using namespace ZVM::Leagues;  // NOLINT: the screens under test
using Row = View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

// Only the orientation is pinned; device and aspect ratio match any, so rotating is all it takes
// to change layout.
const KVXLayout kPortrait(KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Portrait,
                          KVXLayout::LayoutAspectRatios::Any);
const KVXLayout kLandscape(KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Landscape,
                           KVXLayout::LayoutAspectRatios::Any);

// Deals are only counted, and frames do nothing here, so the tier moves on only through the hub's
// own sequence.
class HubLeagues final : public Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
  void DealNextLeaguesGame() override {
    ++deals;
    if (onDeal) onDeal();
  }
  int deals = 0;
  std::function<void()> onDeal;
};

// Plays nothing but keeps what it was asked to play, and may run an action on a sound.
class HubAudio final : public KVX::Audio::KVXAudioManager {
 public:
  bool isAudioEnabled() const override { return true; }
  // Requests sit in one list while active and in another until they are added, so both are read.
  // Disposed ones are left out.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const auto* list : {&activeRequests(), &requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) played.push_back(request->requestedHook->clip()->Name());
      }
    }
    return played;
  }
};

class Shell final : public Port_ZVM_Leagues_Shell {
 public:
  void SetToolbarFarLeftButtonInteractable(bool value) override { toolbar.push_back(value); }
  void ShowLeaguesHelpPopup(const eng::Component* popup, const KVX::KVXStringBackedTextureAsset&,
                            const KVX::KVXStringBackedTextureAsset&,
                            const LocString& body) override {
    // True needs both a popup template and a valid body text; the length of the list counts how
    // often help was asked for.
    helpShown.push_back(popup != nullptr && body.IsValid());
  }
  std::vector<bool> toolbar;
  std::vector<bool> helpShown;
};

// The clip's name is what Played reports, so each hook needs a name of its own.
std::shared_ptr<KVX::Audio::KVXAudioHook> Sound(const std::string& name) {
  return std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, 1000, 1, 1000), false);
}

// Gives each object a LayoutRect, since rows, badges and content are placed and measured through
// one. A null parent makes a root, as the templates are.
eng::SceneObject* Part(const char* name, eng::SceneObject* parent, eng::Vector2 size = {100, 40}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object;
}
eng::Label* Text(const char* name, eng::SceneObject* parent) {
  return Part(name, parent)->AddComponent<eng::Label>();
}
eng::SpritePtr Sprite() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
}

// Anchors and pivot on the lower edge make the anchored y a row's height above the content's
// bottom, the measure PlayerY and Height compare.
Row* MakeRow(const char* name, float height, eng::SceneObject* parent, bool human) {
  eng::SceneObject* object = Part(name, parent, {300, height});
  auto* rect = object->GetComponent<eng::LayoutRect>();
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetPivot({0.5f, 0.0f});
  auto* row = object->AddComponent<Row>();
  row->rectTransform = rect;
  row->rankNumberLabel = Text("Rank", object);
  row->avatarName = Text("Name", object);
  row->pointsNumberLabel = Text("Points", object);
  row->pointsReceivedBadgeImage = Part("Badge", object, {40, 40})->AddComponent<eng::Image>();
  row->pointsReceivedLabel = Text("Received", row->pointsReceivedBadgeImage->GetSceneObject());
  row->pointsReceivedLabelRect = row->pointsReceivedLabel->GetComponent<eng::LayoutRect>();
  row->movementIcon = Part("Arrow", object)->AddComponent<eng::Image>();
  row->movementUpSprite = Sprite();
  row->movementDownSprite = Sprite();
  if (human) {
    row->editContainer = Part("Edit", object);
    row->editButton = row->editContainer->AddComponent<eng::Button>();
  }
  return row;
}

// Builds one of the hub's layouts. Its footer container stays empty and `nextGame` unset: the
// footer comes from the matching footer template, and tests read it only once the hub is shown.
Elements_ZVM_Leagues_Hub* MakeElements(const char* name, eng::SceneObject* parent,
                                       const KVXLayout& layout) {
  eng::SceneObject* object = Part(name, parent, {1080, 1920});
  auto* e = object->AddComponent<Elements_ZVM_Leagues_Hub>();
  // The hub goes by this to choose between its layouts when the screen turns.
  e->_layoutType = layout;
  e->buttonClose = Part("Close", object)->AddComponent<eng::Button>();
  e->buttonHelp = Part("Help", object)->AddComponent<eng::Button>();
  eng::SceneObject* tierObject = Part("Tier", object);
  e->playerTier = tierObject->AddComponent<View_ZVM_Leagues_Hub_Player_Tier>();
  e->playerTier->leagueTierLabel = Text("Title", tierObject);
  e->playerTier->leagueTierProgressLabel = Text("Progress", tierObject);
  e->nextGameFooterContainer = Part("Footer", object);
  eng::SceneObject* listObject = Part("List", object, {300, 400});
  auto* scroll = listObject->AddComponent<eng::ScrollView>();
  auto* content = Part("Content", listObject, {300, 1500})->GetComponent<eng::LayoutRect>();
  scroll->SetViewport(listObject->GetComponent<eng::LayoutRect>());
  scroll->SetContent(content);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(eng::ScrollView::MovementType::Unrestricted);
  e->leaderboard = listObject->AddComponent<View_ZVM_Leagues_Hub_Leaderboard_List>();
  e->leaderboard->scrollRect = scroll;
  e->leaderboard->player = MakeRow("Player", 150, content->GetSceneObject(), true);
  // A single bot row, which the list copies until a tier of ten has its nine.
  e->leaderboard->bots = {MakeRow("Bot", 100, content->GetSceneObject(), false)};
  return e;
}

View_ZVM_Leagues_Hub_Next_Game* MakeFooter(const char* name, const KVXLayout& layout) {
  eng::SceneObject* object = Part(name, nullptr);
  auto* footer = object->AddComponent<View_ZVM_Leagues_Hub_Next_Game>();
  footer->_layoutType = layout;
  footer->leagueGameStatusContainer = Part("Status", object);
  footer->leagueGameStatusLabel = footer->leagueGameStatusContainer->AddComponent<eng::Label>();
  eng::SceneObject* play = Part("Play", object);
  footer->buttonPlay = play->AddComponent<KVX::KVXTMPButton>();
  footer->buttonPlay->label = Text("Label", play);
  // Templates stay inactive, so they never show beside the copies made from them.
  object->SetActive(false);
  return footer;
}

// The fixture holds a full scene with the real managers and the league parts the hub uses. Its
// members are public because lambdas in the tests reach them through a LeagueHubTest reference,
// which protected access would refuse.
class LeagueHubTest : public localization_test_support::LocalizationRun {
 public:
  void SetUp() override {
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::Scene>();
    KVX::InstallFrameworkUiManagers();
    scene->canvas->GetTransform()->SetPosition({540.0f, -960.0f, 0.0f});
    audio = eng::SceneObject::Create("Audio")->AddComponent<HubAudio>();
    // The port is handed the address of a fixture member, so TearDown has to uninstall it before
    // the fixture goes away.
    Port_ZVM_Leagues_Shell::Install(&shell);
    leagues = eng::SceneObject::Create("Leagues")->AddComponent<HubLeagues>();
    leaguesAlive = leagues;
    // Configuration and templates must both be in place before InitUI, which makes the hub and
    // badge from them; the tests call it after filling the tier.
    Configure();
    BuildTemplates();
    Settle();
  }
  // The screen's first size report and the UI manager's first layout change, before the test.
  void Settle() {
    // Two frames. The clock goes back to zero afterwards so these do not count in a test's times.
    Run(0.1f);
    elapsed = 0.0f;
  }
  void TearDown() override {
    Port_ZVM_Leagues_Shell::Uninstall(&shell);
    // Resetting an empty pointer does nothing, so the test that rebuilds everything may call
    // TearDown again.
    scene.reset();
  }

  // Four tiers in groups A, A, B, C (thresholds 100, 200, 300, 400), a shared pool of 25 bots
  // and two special bots per tier; the human's tier of 10 set up by the test.
  void Configure() {
    auto config = std::make_shared<Configuration_ZVM_Leagues>();
    config->pointsForGamePlacement = {30, -20};
    config->nextGameReadyStatusText = LocString(LocKeyFromName("ZVM_PLAY_NOW"));
    config->nextGameWaitingStatusText = LocString(LocKeyFromName("ZVM_NO_THANKS"));
    config->nextGameResumeButtonText = LocString(LocKeyFromName("ZVM_NUMBER_STRING_ONE"));
    config->hubNextTierRequiredPointsText = LocString(LocKeyFromName("ZVM_TOP_NUM"));
    config->hubNextTierFinalTierText = LocString(LocKeyFromName("ZVM_MORE_GAMES"));
    config->reachedNewTierText = LocString(LocKeyFromName("ZVM_YOUVE_REACHED_LEVEL_X"));
    config->howToPlayPopupBodyText = LocString(LocKeyFromName("ZVM_NUMBER_STRING_TEN"));
    const char* groups[] = {"A", "A", "B", "C"};
    const char* titles[] = {"ZVM_NUMBER_STRING_SIX", "ZVM_NUMBER_STRING_SEVEN",
                            "ZVM_NUMBER_STRING_EIGHT", "ZVM_NUMBER_STRING_NINE"};
    for (int i = 0; i < 4; ++i) {
      Definition_ZVM_Leagues_Tier tier;
      tier.gemTier = groups[i];
      tier.tierTitle = LocString(LocKeyFromName(titles[i]));
      tier._pointsToCompleteTier = 100 * (i + 1);
      tier.baseSprite = Sprite();
      tier.pointsBadgeSprite = Sprite();
      for (int s = 0; s < 2; ++s) {
        // Special bots take ids 900, 901, 910 up to 931 and the shared pool 100 to 124, so no two
        // share an id or meet the human's 1.
        tier.specialBotDefinitions.push_back(std::make_shared<Definition_ZVM_Leagues_Participant>(
            leagues_test_support::ParticipantName(900 + 10 * i + s), 900 + 10 * i + s, ""));
      }
      config->tierDefinitions.push_back(tier);
    }
    for (int id = 100; id < 125; ++id) {
      config->participantDefinitions.push_back(std::make_shared<Definition_ZVM_Leagues_Participant>(
          leagues_test_support::ParticipantName(id), id, ""));
    }
    leagues->leaguesConfiguration = config;
    auto hooks = std::make_shared<Hooks_ZVM_Leagues_Audio>();
    // The counts matter: three gain sounds cover three ticks, two lose sounds leave a third tick
    // silent, and the single pass sound is repeated for a second overtaken bot.
    hooks->gainPointsSounds = {Sound("gain0"), Sound("gain1"), Sound("gain2")};
    hooks->losePointsSounds = {Sound("lose0"), Sound("lose1")};
    hooks->playerPassSounds = {Sound("pass0")};
    hooks->opponentsReadySound = Sound("ready");
    hooks->hubWindowAppear = Sound("appear");
    hooks->nextButtonPressed = Sound("next");
    hooks->newTierPopupSound = Sound("tier");
    hooks->newTierClosePopupSound = Sound("tierClose");
    leagues->leaguesAudioHooks = hooks;
    leagues->autoShowLeaguesInfoPopup = false;
  }

  // The tier after a game: the human at rank `rank` with `points`, before the game at
  // `previousRank` with `previousPoints`; the bots it passed dropped one place each.
  void Tier(int32_t rank, int32_t previousRank, int32_t points, int32_t previousPoints) {
    leagues->sortedParticipantsInTier.clear();
    for (int32_t k = 1; k <= 10; ++k) {
      const bool human = k == rank;
      // Bots get 90 points at 1st down to 45 at 10th, but places come from `k` alone: 4th with 63
      // stands above bot 5's 70.
      Data_ZVM_Leagues_Participant p(human, human ? points : 95 - 5 * k,
                                     human ? "Me" : "Bot " + std::to_string(100 + k),
                                     human ? 1 : 100 + k, "");
      // Definition k has id 100 + k, the same id the participant got just above. The human has
      // none.
      p.participantDefinition =
          human ? nullptr : leagues->leaguesConfiguration->participantDefinitions[k];
      p.currentRankInTier = k;
      // For 4th after 6th, bots 5 and 6 go from 4 and 5 to their present places. After a fall,
      // such as 7th after 5th, no k is both above the rank and within the earlier one, so no bot
      // counts as passed.
      const bool passed = !human && k > rank && k <= previousRank;
      p.previousRankInTier = human ? previousRank : (passed ? k - 1 : k);
      p.previousPoints = human ? previousPoints : p.currentPoints;
      // Bots get zero, so only the human's row has points to tick.
      p.pointsReceivedInLastGame = human ? points - previousPoints : 0;
      leagues->sortedParticipantsInTier.push_back(p);
    }
    // The game's table is the human and the best-placed bot, which is index 1 when the human holds
    // 1st.
    leagues->activeLeaguesPlayers = {*leagues->humanPlayerParticipantData(),
                                     leagues->sortedParticipantsInTier[rank == 1 ? 1 : 0]};
  }

  void BuildTemplates() {
    eng::SceneObject* hubObject = Part("HubTemplate", nullptr, {1080, 1920});
    hubObject->SetActive(false);
    auto* hub = hubObject->AddComponent<Controller_ZVM_Leagues_Hub>();
    hub->layoutPrefabs.emplace_back(MakeElements("Portrait", hubObject, kPortrait));
    hub->layoutPrefabs.emplace_back(MakeElements("Landscape", hubObject, kLandscape));
    auto definitions = std::make_shared<Definitions_ZVM_Leagues_Prefab>();
    definitions->leaguesHubControllerPrefab = hub;
    definitions->leaguesHubFooterPrefabs = {MakeFooter("PortraitFooter", kPortrait),
                                            MakeFooter("LandscapeFooter", kLandscape)};

    eng::SceneObject* badgeObject = Part("TallyTemplate", nullptr, {1080, 1920});
    badgeObject->GetComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                            {0, 0});
    auto* badge = badgeObject->AddComponent<Badge_ZVM_Leagues_Points_Tally>();
    badge->tallyBadgePoints = Text("Points", badgeObject);
    eng::SceneObject* picture = Part("Picture", badgeObject, {10, 10});
    // Top-left anchors and a centred pivot, the same anchoring as the ResultsBadge that EndGame
    // hands over.
    picture->GetComponent<eng::LayoutRect>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {10, 10});
    badge->tallyBadgeImage = picture->AddComponent<eng::Image>();
    badgeObject->SetActive(false);
    definitions->leaguesTallyBadgePrefab = badge;

    eng::SceneObject* popupObject = Part("PromotionTemplate", nullptr, {1080, 1920});
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<Controller_ZVM_Leagues_Promotion>();
    eng::SceneObject* layout = Part("Layout", popupObject, {600, 900});
    auto* element = layout->AddComponent<Element_ZVM_Leagues_Promotion>();
    element->headerLabel = Text("Header", layout);
    element->newTierLabel = Text("NewTier", layout);
    element->leagueInfoLabel = Text("Info", layout);
    eng::SceneObject* badgeLayers = Part("TierBadge", layout);
    // Only a base image is wired, which fits the tiers from Configure, whose definitions have
    // neither prize nor laurel.
    element->leaguesBadge = badgeLayers->AddComponent<Badge_ZVM_Leagues>();
    element->leaguesBadge->leagueTierBadgeBase =
        Part("Base", badgeLayers)->AddComponent<eng::Image>();
    element->confettiParticles = Part("Confetti", layout)->AddComponent<eng::ParticleSystem>();
    // Well above the 125 particles the promotion test expects, so the limit itself is not what
    // that count shows.
    element->confettiParticles->Main().maxParticles = 500;
    eng::SceneObject* next = Part("Next", layout);
    element->nextButton = next->AddComponent<KVX::KVXTMPButton>();
    element->nextButton->label = Text("Label", next);
    popup->layoutPrefabs.emplace_back(element);
    definitions->leaguesPromotedPrefab = popup;
    // The help popup needs just some rect as its template, since the shell only looks at whether
    // it got one.
    definitions->leaguesInfoPopupPrefab = popupObject->GetComponent<eng::LayoutRect>();
    leagues->leaguesPrefabDefs = definitions;
  }

  // The UI as the league manager's first update makes it.
  void InitUI() {
    leagues->uiManager->InitUI();
    // This shared pointer keeps the UI object in memory even when a test destroys the league
    // manager.
    ui = leagues->uiManager;
    hub = ui->leaguesHubController.Get();
    badge = ui->leaguesPointsTallyBadge.Get();
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(badge, nullptr);
  }

  // The results screen hands its points badge over and the league opens the hub at the end
  // of the game.
  void EndGame() {
    // The badge takes over the origin image and plays out its opening animation first; only then
    // does the league open the hub. Time is counted from that opening, so each RunTo value is
    // seconds into the sequence.
    eng::SceneObject* originObject = Part("ResultsBadge", scene->canvas, {80, 40});
    originObject->GetComponent<eng::LayoutRect>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f},
                                                             {500, -900}, {80, 40});
    auto* origin = originObject->AddComponent<eng::Image>();
    origin->SetSprite(Sprite());
    badge->InitiateBadgeTransitionWithOriginImage(origin);
    badge->SetPointsTallyBadgePoints(
        leagues->humanPlayerParticipantData()->pointsReceivedInLastGame);
    Run(Badge_ZVM_Leagues_Points_Tally::BADGE_INIT_ANIM_TIME);
    audio->Played();
    audio->StopAllAudio(false);
    leagues->OnEndGameFlowFinishedForLeaguesDeal();
    elapsed = 0.0f;
  }

  // Frames of 50 ms of the screen, tween and UI managers, the audio manager's requests kept.
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame; a quotient such as 14.9999 would otherwise lose a
    // whole frame.
    const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      scene->screen->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      scene->Frame(0.05f);
      scene->driver.Tick();  // the engine's frame: deferred destruction
      elapsed += 0.05f;
      // Sounds are gathered after each frame and then stopped, so a request is counted once
      // however long its clip would last.
      Collect();
    }
  }
  // Runs until t seconds after the end-of-game hub opened.
  void RunTo(float t) {
    // A time already passed runs no frames, so the checks after it see the present moment.
    if (t > elapsed) Run(t - elapsed);
  }
  void Collect() {
    for (const std::string& sound : audio->Played()) sounds.push_back(sound);
    audio->StopAllAudio(false);
  }
  std::vector<std::string> TakeSounds() {
    Collect();
    std::vector<std::string> taken;
    // The swap empties `sounds`, so the next call returns only what played since this one.
    taken.swap(sounds);
    return taken;
  }

  // Looked up afresh each time, because rotating the screen puts another layout's element in place
  // and rows held from before would belong to the earlier one.
  Elements_ZVM_Leagues_Hub* Shown() const { return hub->currentlyDisplayedElement(); }
  Row* Player() const { return Shown()->leaderboard->GetLeaderboardPlayer(); }
  Row* BotAtRank(int32_t rank) const {
    for (Row* row : Shown()->leaderboard->GetLeaderboardBots()) {
      if (row->GetRank() == rank) return row;
    }
    return nullptr;
  }
  float PlayerY() const { return Player()->rectTransform->AnchoredPosition().y; }
  // Takes the expected height from the list itself, so these tests check when rows move, not the
  // formula.
  float Height(int32_t rank) const {
    return Shown()->leaderboard->GetLeaderboardPlayerParticipantHeight(rank);
  }
  std::string FooterStatus() const { return Shown()->nextGame->leagueGameStatusLabel->Text(); }
  static std::string Key(const char* name) {
    return KVX::Localization::LocStringExtentions::Get(LocKeyFromName(name));
  }
  static int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }

  std::unique_ptr<view_test::Scene> scene;
  HubAudio* audio = nullptr;
  Shell shell;
  HubLeagues* leagues = nullptr;
  eng::ObjPtr<HubLeagues> leaguesAlive;
  std::shared_ptr<Manager_ZVM_Leagues_UI> ui;
  Controller_ZVM_Leagues_Hub* hub = nullptr;
  Badge_ZVM_Leagues_Points_Tally* badge = nullptr;
  float elapsed = 0.0f;
  std::vector<std::string> sounds;
};

TEST_F(LeagueHubTest, MissingTemplatesLogAndMakeNoScreens) {
  leagues->leaguesPrefabDefs.reset();
  eng::LogCapture log;
  // Called directly, as the InitUI helper would fail on the missing hub.
  leagues->uiManager->InitUI();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Leagues Prefab Definitions are missing."));
  EXPECT_FALSE(leagues->uiManager->leaguesHubController);
  leagues->uiManager->ShowLeaguesHubUI(false);  // ignored without a hub
  EXPECT_EQ(scene->ui->DisplayedViewCount(), 0);
}

TEST_F(LeagueHubTest, APlainOpeningShowsTheTierAndTheFooterReadyAndBackDoesNothing) {
  Tier(4, 4, 60, 60);
  InitUI();
  EXPECT_FALSE(hub->GetSceneObject()->ActiveSelf()) << "the hub starts hidden";
  ui->ShowLeaguesHubUI(false);
  scene->Settle();
  EXPECT_TRUE(hub->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown()->playerTier->leagueTierLabel->Text(), Key("ZVM_NUMBER_STRING_SIX"));
  EXPECT_EQ(Shown()->playerTier->leagueTierProgressLabel->Text(), "Top 100");
  EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
  EXPECT_EQ(Player()->rankNumberLabel->Text(), "4.");
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"appear"}));
  EXPECT_TRUE(scene->ui->OnAndroidBackButtonPressed());
  scene->Settle();
  EXPECT_TRUE(hub->GetSceneObject()->ActiveSelf()) << "back is consumed and the hub stays";
  // Play closes the hub and deals the next league game.
  Shown()->nextGame->buttonPlay->Press();
  scene->Settle();
  EXPECT_EQ(leagues->deals, 1);
  EXPECT_FALSE(hub->GetSceneObject()->ActiveSelf());
}

TEST_F(LeagueHubTest, TheEndOfGameSequenceRunsBadgeTicksLandingClimbFadeAndFooterInOrder) {
  Tier(4, 6, 63, 60);  // +3 points, from 6th to 4th
  InitUI();
  EndGame();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"appear", "next"}));
  EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS")) << "the footer waits";
  // While the sequence runs the player can neither close the hub nor press play.
  EXPECT_FALSE(Shown()->buttonClose->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Shown()->nextGame->buttonPlay->Interactable());
  EXPECT_FLOAT_EQ(PlayerY(), Height(6)) << "rows stand where they were before the game";
  // The old total stays until the ticks count it up: 61, 62 and 63.
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "60");
  EXPECT_TRUE(BotAtRank(5)->movementIcon->GetSceneObject()->ActiveSelf())
      << "the passed bots' arrows";

  // The badge waits, then flies at 1.0 s.
  const eng::Vector2 waiting =
      badge->tallyBadgeImage->GetComponent<eng::LayoutRect>()->AnchoredPosition();
  RunTo(0.95f);
  EXPECT_EQ(badge->tallyBadgeImage->GetComponent<eng::LayoutRect>()->AnchoredPosition(), waiting);
  RunTo(1.2f);
  EXPECT_NE(badge->tallyBadgeImage->GetComponent<eng::LayoutRect>()->AnchoredPosition(), waiting);
  EXPECT_TRUE(badge->GetSceneObject()->ActiveSelf());

  // The row's badge lands and the ticks begin at 1.75 s, one every 0.2 s.
  RunTo(1.7f);
  EXPECT_FALSE(Player()->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "60");
  EXPECT_TRUE(TakeSounds().empty());
  RunTo(1.85f);
  EXPECT_TRUE(Player()->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Player()->pointsReceivedLabel->Text(), "+3");
  // The first tick comes with the landing at 1.75 s, the next at 1.95 and 2.15. Each check waits
  // about 0.1 s longer, to leave room for the frame a step needs to start.
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "61");
  const float tickBase = Player()->pointsReceivedLabelRect->AnchoredPosition().y;
  RunTo(2.05f);
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "62");
  RunTo(2.25f);
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "63");
  (void)tickBase;
  RunTo(2.45f);
  EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf()) << "the tally badge is gone once it landed";

  // The climb: two places at 0.4 s each from the landing.
  RunTo(2.15f);
  // The clock already stands at 2.45 s, so no frame ran for this check. The climb lasts from about
  // 1.75 to 2.55 s, so the row is still between the two heights.
  EXPECT_GT(PlayerY(), Height(6));
  EXPECT_LT(PlayerY(), Height(4));
  RunTo(2.75f);
  // Two places at 0.4 s after 1.75 s end at 2.55 s; 2.75 leaves four frames to spare.
  EXPECT_FLOAT_EQ(PlayerY(), Height(4));
  const std::vector<std::string> soFar = TakeSounds();
  EXPECT_EQ(Count(soFar, "gain0"), 1);
  EXPECT_EQ(Count(soFar, "gain1"), 1);
  EXPECT_EQ(Count(soFar, "gain2"), 1);
  EXPECT_EQ(Count(soFar, "pass0"), 2) << "one pass sound per overtaken bot, the last repeated";

  // The marks fade 1.2 s after the climb, over 0.3 s (each step starts on the frame after
  // the one before ends).
  RunTo(3.7f);
  // Climb end 2.55 plus 1.2 is 3.75 s, so nothing has begun to fade; 0.6 is the arrow's full
  // alpha.
  EXPECT_FLOAT_EQ(BotAtRank(5)->movementIcon->Alpha(), 0.6f);
  EXPECT_FLOAT_EQ(Player()->pointsReceivedBadgeImage->Alpha(), 1.0f);
  RunTo(4.3f);
  // The fade runs to about 4.05 s, later by the frames each step takes to begin.
  EXPECT_NEAR(BotAtRank(5)->movementIcon->Alpha(), 0.0f, 1e-5f);
  EXPECT_NEAR(Player()->pointsReceivedBadgeImage->Alpha(), 0.0f, 1e-5f);
  EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS"));

  // The footer enters 0.8 s after the fade, with its sound; close and buttons come back.
  RunTo(4.85f);
  // 4.05 plus 0.8 is 4.85 s, but the frames between the steps push the footer just past it.
  EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS"));
  RunTo(5.3f);
  EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"ready"}));
  EXPECT_TRUE(Shown()->buttonClose->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Shown()->nextGame->buttonPlay->Interactable());
}

TEST_F(LeagueHubTest, ClosingTheHubBeforeTheFlightHidesTheBadgeAndNothingLandsLater) {
  Tier(4, 6, 63, 60);
  InitUI();
  EndGame();
  // Half of the 1.0 s wait has gone, so the badge shows but has not left yet.
  RunTo(0.5f);
  EXPECT_TRUE(badge->GetSceneObject()->ActiveSelf());
  // The handler is called directly because the close button is hidden during the sequence.
  Shown()->HandleCloseButtonClicked(true);
  scene->Settle();
  EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(badge->isTransitioning());
  RunTo(3.0f);  // the flight's delay ends: no transition runs, nothing shows
  EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(hub->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(leagues->humanPlayerParticipantData()->previousPoints, 63)
      << "closing lets the points catch up";
}

TEST_F(LeagueHubTest, AGameThatChangedNothingLandsTheBadgeAndFadesWithoutTicksOrClimb) {
  Tier(4, 4, 60, 60);
  InitUI();
  EndGame();
  EXPECT_FLOAT_EQ(PlayerY(), Height(4)) << "rows at their places at once";
  RunTo(1.85f);
  EXPECT_TRUE(Player()->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf());
  // The player's badge shows even for zero points, and there is no arrow since 4th stayed 4th.
  EXPECT_EQ(Player()->pointsReceivedLabel->Text(), "0");
  EXPECT_FALSE(Player()->movementIcon->GetSceneObject()->ActiveSelf());
  // Landing 1.75, fade 2.95 to 3.25, footer 4.05.
  RunTo(2.9f);
  EXPECT_FLOAT_EQ(Player()->pointsReceivedBadgeImage->Alpha(), 1.0f);
  RunTo(3.45f);
  EXPECT_FLOAT_EQ(Player()->pointsReceivedBadgeImage->Alpha(), 0.0f);
  RunTo(4.0f);
  EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS"));
  RunTo(4.35f);
  EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
  const std::vector<std::string> played = TakeSounds();
  EXPECT_EQ(Count(played, "gain0") + Count(played, "lose0") + Count(played, "pass0"), 0);
  EXPECT_EQ(Count(played, "ready"), 1);
  EXPECT_FLOAT_EQ(PlayerY(), Height(4));
}

TEST_F(LeagueHubTest, LostPointsTickDownWithTheLoseSoundsWithoutRepeatingTheLast) {
  Tier(7, 5, 37, 40);  // -3 points, from 5th to 7th
  InitUI();
  EndGame();
  // Drops the opening sounds so the count of two below covers the ticks alone.
  TakeSounds();
  RunTo(2.5f);
  // Three ticks from 1.75 s, 0.2 s apart, bring 40 down to 37 by 2.15 s.
  EXPECT_EQ(Player()->pointsNumberLabel->Text(), "37");
  EXPECT_EQ(Player()->pointsReceivedLabel->Text(), "-3");
  EXPECT_EQ(Player()->movementIcon->GetSprite(), Player()->movementDownSprite);
  const std::vector<std::string> played = TakeSounds();
  EXPECT_EQ(Count(played, "lose0"), 1);
  EXPECT_EQ(Count(played, "lose1"), 1);
  EXPECT_EQ(static_cast<int>(played.size()), 2) << "the third tick has no sound of its own";
  EXPECT_FLOAT_EQ(PlayerY(), Height(7)) << "a fall moves no row up";
}

TEST_F(LeagueHubTest, APromotionOpensThePopupAfterTheFadeAndTheFooterFollowsItsClose) {
  // Both ways of closing the popup run on the same hub. The tier and the lists of seen bots are
  // reset by hand each time, because the promotion in the first pass moved the human up to tier 1.
  for (bool byBack : {false, true}) {
    SCOPED_TRACE(byBack ? "back" : "button");
    Tier(1, 2, 105, 95);  // reaches tier 0's 100
    leagues->humanPlayerCurrentLeagueTier = 0;
    leagues->botsSeenByPlayer.clear();
    leagues->botsPromotedSeenByPlayer.clear();
    // The hub is made once; the second pass opens the same one again.
    if (!hub) InitUI();
    EndGame();
    // Landing 1.75, climb one place to 2.15, fade 3.35 to 3.65, popup 0.75 s later.
    RunTo(4.3f);
    // Fade end 3.65 plus 0.75 is 4.4 s, so at 4.3 only the hub is displayed.
    EXPECT_EQ(scene->ui->DisplayedViewCount(), 1);
    RunTo(4.9f);
    ASSERT_TRUE(ui->leaguesPromotedController);
    Controller_ZVM_Leagues_Promotion* popup = ui->leaguesPromotedController.Get();
    scene->Settle();
    Element_ZVM_Leagues_Promotion* shown = popup->currentlyDisplayedElement();
    EXPECT_EQ(shown->headerLabel->Text(), Key("ZVM_CONGRATULATIONS"));
    EXPECT_EQ(shown->newTierLabel->Text(), Key("ZVM_YOUVE_REACHED_LEVEL_X"));
    EXPECT_EQ(shown->leagueInfoLabel->Text(), Key("ZVM_NUMBER_STRING_SEVEN"));
    EXPECT_EQ(shown->nextButton->label->Text(), Key("ZVM_AWESOME"));
    EXPECT_EQ(shown->confettiParticles->ParticleCount(), 125);
    EXPECT_EQ(leagues->humanPlayerCurrentLeagueTier, 1);
    EXPECT_EQ(Count(TakeSounds(), "tier"), 1);
    EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS")) << "the footer waits for the popup";
    // Without a promotion the footer would have come 0.8 s after the fade, near 4.45 s. It is
    // still waiting at 6.0 because the popup's close is what lets it in.
    RunTo(6.0f);
    EXPECT_EQ(FooterStatus(), Key("ZVM_NO_THANKS"));
    // Cleared so that the single `true` below can only come from closing the popup.
    shell.toolbar.clear();
    if (byBack) {
      EXPECT_TRUE(scene->ui->OnAndroidBackButtonPressed());
    } else {
      shown->nextButton->Press();
    }
    scene->Settle();
    EXPECT_EQ(shell.toolbar, (std::vector<bool>{true}));
    EXPECT_EQ(Shown()->playerTier->leagueTierLabel->Text(), Key("ZVM_NUMBER_STRING_SEVEN"))
        << "the hub refreshed";
    Run(1.0f);
    EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
    EXPECT_EQ(Count(TakeSounds(), "ready"), 1);
    EXPECT_TRUE(Shown()->buttonClose->GetSceneObject()->ActiveSelf());
    // The popup may take a while after its close to destroy itself, so the handle is checked only
    // now.
    Run(1.0f);
    EXPECT_FALSE(ui->leaguesPromotedController) << "the popup destroyed itself";
    // Closing the hub acknowledges the promotion.
    Shown()->buttonClose->Press();
    scene->Settle();
    EXPECT_FALSE(leagues->humanPlayerParticipantData()->isPromoting);
  }
}

TEST_F(LeagueHubTest, AHubOpenedWhileStillPromotingSkipsTheClimbButFadesAndBringsTheFooter) {
  Tier(3, 5, 150, 130);
  leagues->humanPlayerCurrentLeagueTier = 1;  // 100 .. 200: not qualifying again
  // Set by hand: tier 1 completes at 200, so 150 points cannot start a new promotion and the flag
  // alone is under test.
  leagues->humanPlayerParticipantData()->isPromoting = true;
  InitUI();
  EndGame();
  RunTo(1.85f);
  // Without the flag this row would still be near 5th at 1.85 s, with the climb only 0.1 s old.
  EXPECT_FLOAT_EQ(PlayerY(), Height(3)) << "the rows went to their places";
  RunTo(4.3f);
  EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
  EXPECT_TRUE(Shown()->buttonClose->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Shown()->nextGame->buttonPlay->Interactable());
  EXPECT_EQ(Count(TakeSounds(), "pass0"), 0);
}

TEST_F(LeagueHubTest, RotatingStopsTheSequenceAndTheFadeCompletionRunsOnce) {
  struct Case {
    const char* name;
    float at;
    bool promoting;
  };
  // The times pick one phase each: the flight runs from 1.0 to 1.75 s and the climb from 1.75 to
  // 2.55, or 2.15 for the one place of the promotion; the fade runs from 3.75 to 4.05.
  const Case cases[] = {{"before the landing", 1.2f, false},
                        {"during the climb", 2.0f, false},
                        {"during the fade", 3.9f, false},
                        {"a promotion, during the climb", 2.0f, true},
                        {"a promotion, before the landing", 1.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pass before ended in landscape, so each case starts from portrait with two frames to
    // settle.
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    Run(0.1f);
    leagues->humanPlayerCurrentLeagueTier = 0;
    if (c.promoting) {
      Tier(1, 2, 105, 95);
    } else {
      Tier(4, 6, 63, 60);
    }
    if (!hub) InitUI();
    EndGame();
    RunTo(c.at);
    // Sounds from before the turn are dropped, so the counts below catch only what runs on after
    // it.
    TakeSounds();
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    Run(0.1f);
    EXPECT_EQ(Shown()->layoutType().orientation, KVXLayout::LayoutOrientations::Landscape);
    EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf()) << "the tally badge is gone";
    EXPECT_FLOAT_EQ(PlayerY(), Height(c.promoting ? 1 : 4)) << "rows jump to their places";
    EXPECT_EQ(Player()->pointsNumberLabel->Text(), c.promoting ? "105" : "63");
    EXPECT_FALSE(Player()->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf());
    // Even in a promotion the footer is ready at once instead of waiting for the popup.
    EXPECT_EQ(FooterStatus(), Key("ZVM_PLAY_NOW"));
    EXPECT_TRUE(Shown()->buttonClose->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Shown()->nextGame->buttonPlay->Interactable());
    // Long enough for the ticks and climb still ahead at 1.2 s, so any that were not stopped would
    // be heard.
    Run(3.0f);
    const std::vector<std::string> played = TakeSounds();
    EXPECT_EQ(Count(played, "tier"), c.promoting ? 1 : 0) << "the fade's completion ran once";
    EXPECT_EQ(leagues->humanPlayerCurrentLeagueTier, c.promoting ? 1 : 0);
    EXPECT_EQ(Count(played, "pass0") + Count(played, "gain0"), 0)
        << "nothing of the sequence runs on";
    // Only a promotion leaves a popup; it is closed and given time to go before the next case
    // opens the hub again.
    if (Controller_ZVM_Leagues_Promotion* popup = ui->leaguesPromotedController.Get()) {
      popup->currentlyDisplayedElement()->nextButton->Press();
      scene->Settle();
      Run(2.0f);
    }
    Shown()->buttonClose->Press();
    scene->Settle();
  }
  // Orientation is global to the process, so it is put back for the tests that follow.
  eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
}

TEST_F(LeagueHubTest, TheHelpButtonShowsTheHelpPopupThroughTheShell) {
  Tier(4, 4, 60, 60);
  InitUI();
  ui->ShowLeaguesHubUI(false);
  scene->Settle();
  leagues->autoShowLeaguesInfoPopup = true;
  Shown()->buttonHelp->Press();
  EXPECT_EQ(shell.helpShown, (std::vector<bool>{true}));
  EXPECT_FALSE(leagues->autoShowLeaguesInfoPopup);
  // The test works on its own copy of the definitions. The pointer is to const, but the object
  // behind it was made non-const, so writing through const_cast is allowed.
  leagues->leaguesPrefabDefs =
      std::make_shared<Definitions_ZVM_Leagues_Prefab>(*leagues->leaguesPrefabDefs);
  const_cast<Definitions_ZVM_Leagues_Prefab&>(*leagues->leaguesPrefabDefs).leaguesInfoPopupPrefab =
      nullptr;
  Shown()->buttonHelp->Press();
  EXPECT_EQ(shell.helpShown.size(), 1u) << "without the template no popup";
}

// Owners destroyed from inside their own call-outs stop where they are.
TEST_F(LeagueHubTest, OwnersDestroyedFromInsideTheirCallOutsStopThere) {
  struct Case {
    const char* name;
    float runTo;
    // Arms the case and also sets it off; it takes the fixture as an argument since the lambdas in
    // the table capture nothing.
    std::function<void(LeagueHubTest&)> arm;
  };
  const Case cases[] = {
      {"the hub destroyed by the deal its play button starts", 1.0f,
       [](LeagueHubTest& t) {
         // From 1.0 to 6.5 s, well past the footer's entry at about 4.9, as play does nothing
         // while it waits.
         t.Run(5.5f);
         t.leagues->onDeal = [&t] { eng::DestroyImmediate(t.hub->GetSceneObject()); };
         t.Shown()->nextGame->buttonPlay->Press();
       }},
      {"the hub destroyed by a tick's sound", 1.0f,
       [](LeagueHubTest& t) {
         // The fixture's raw pointer cannot tell that the hub is gone; this handle can.
         const eng::ObjPtr<Controller_ZVM_Leagues_Hub> hub(t.hub);
         t.leagues->leaguesAudioHooks = nullptr;  // the tick plays nothing ...
         t.RunTo(1.8f);                           // ... and its begin runs:
         eng::DestroyImmediate(t.hub->GetSceneObject());
         // These frames cover the rest of the ticks, climb, fade and footer that were pending when
         // the hub went.
         t.Run(4.0f);
         EXPECT_FALSE(hub);
       }},
      {"the league manager destroyed during the climb", 2.0f,
       [](LeagueHubTest& t) {
         eng::DestroyImmediate(t.leagues->GetSceneObject());
         // Steps of the climb and fade still due must find no manager and stop.
         t.Run(4.0f);
         EXPECT_FALSE(t.leaguesAlive);
       }},
      {"the hub closed from its own close listener during the sequence", 2.0f,
       [](LeagueHubTest& t) {
         *t.Shown()->onButtonCloseClicked +=
             [&t](bool) { eng::DestroyImmediate(t.hub->GetSceneObject()); };
         // The sequence hides the button, so it is shown and enabled by hand for Press to reach
         // the listener.
         t.Shown()->buttonClose->GetSceneObject()->SetActive(true);
         t.Shown()->buttonClose->SetInteractable(true);
         t.Shown()->buttonClose->Press();
         t.Run(4.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new world, since the one before may have destroyed part of it, so steps of
    // SetUp are repeated here by hand.
    scene.reset();
    TearDown();
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::Scene>();
    KVX::InstallFrameworkUiManagers();
    audio = eng::SceneObject::Create("Audio")->AddComponent<HubAudio>();
    Port_ZVM_Leagues_Shell::Install(&shell);
    leagues = eng::SceneObject::Create("Leagues")->AddComponent<HubLeagues>();
    leaguesAlive = leagues;
    Configure();
    BuildTemplates();
    Tier(4, 6, 63, 60);
    // The old hub belongs to the world just torn down; cleared so its address is not used before
    // InitUI sets the new one.
    hub = nullptr;
    InitUI();
    EndGame();
    RunTo(c.runTo);
    c.arm(*this);  // runs under ASan: no use of a destroyed owner
  }
}

}  // namespace league_hub_test

// The league banner's controllers as the banner shows them: objects shown by status and mask,
// the background's gem row from a cash fee of 5, the free roll's colours, the entry fee with
// and without a sale, the capacity strings, the friend room's create button, and the removal
// routine's order, also when the listener resets the controller from inside its call.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/lobby_records.h"
#include "testing/frame_driver.h"
#include "tournaments/leagues/banners/banner_controllers.h"

namespace banner_controllers_test {

namespace S = Corvel::Shared;
using namespace Corvel::UI::LeagueList;

// The fixed moment of each test. It stamps the game clock in SetUp and is the time given to
// LeagueInfo::Create, so no result depends on the machine's own clock.
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// Answers a lookup with the key itself, so an expected text such as "1 lobby_banner_player_text"
// proves which key the controller chose, whatever the translations say.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    // Each value is appended after a space, so key "k" with the value 5 gives "k 5". The invariant
    // culture keeps numbers the same on each machine.
    std::string out(key);
    for (const rt::FormatArg& value : values)
      rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Writes the calls down in order, so a test can compare the whole sequence at once.
// OnClicked_OpenLeaguePopup and OnUnlock leave no entry, so a test cannot see them in `calls`.
struct RecordingListener final : IEventListener {
  std::vector<std::string> calls;
  // Runs inside OnStartRemove, which lets a test destroy the controller while that controller is
  // still making the call. It may be empty: calling an empty std::function throws, hence the check
  // before the call.
  std::function<void()> onStartRemove;
  void OnStartRemove(const LeagueRef&) override {
    // Recorded before the hook runs, so the entry is there even when the hook destroys the caller.
    calls.push_back("start");
    if (onStartRemove) onStartRemove();
  }
  void OnRemove(const LeagueRef& league) override {
    // The id shows that the league is still held at the end of the removal. A null league is
    // written as 0, which differs from the fixture's id 7.
    calls.push_back("remove " + std::to_string(league ? league->Id() : 0));
  }
  void OnClicked_EnterGame(const LeagueRef&) override { calls.push_back("enter"); }
  void OnClicked_OpenLeaguePopup(const LeagueRef&) override {}
  void OnUnlock(const LeagueRef&) override {}
  void OnClicked_CreateRoom(const LeagueRef&) override { calls.push_back("create"); }
  void OnClicked_JoinRoom(const LeagueRef&) override { calls.push_back("join"); }
};

// Builds the banner's parts under one root object, so a test need not free the objects it makes.
// The controllers are plain values pointed at those parts by hand.
class BannerControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before a test calls a controller's Set, because the texts that Set writes come through
    // this port.
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    root_ = eng::SceneObject::Create("Banner");
    listener_ = std::make_shared<RecordingListener>();
    // One tick is a tenth of a second: Tick(5) is 0.5 s and Tick(10) a full second.
    driver_.SetStep(0.1);
  }
  // Destroys the root at once, and with it the parts of each table row, which pile up under it
  // while a test loops.
  void TearDown() override { eng::DestroyImmediate(root_); }

  // A league with id 7 and, unless told otherwise, no fee and five places. Further fields are set
  // through Value() after this returns and before the controller's Set reads them.
  static LeagueRef League(S::LEAGUE_CATEGORY category, rt::Decimal cashFee = rt::Decimal::Zero,
                          int32_t gemFee = 0, int32_t capacity = 5) {
    auto record = rt::New<S::League>();
    record->Id = 7;
    record->Category = category;
    record->Capacity = capacity;
    record->EntryFeeCash = cashFee;
    record->EntryFeeGem = gemFee;
    return Corvel::Data::LeagueInfo::Create(record, kNowUtc);
  }
  eng::SceneObject* Node(const char* name) { return eng::SceneObject::Create(name, root_); }
  eng::Label* Text(const char* name) {
    eng::SceneObject* object = Node(name);
    object->AddComponent<eng::LayoutRect>();
    return object->AddComponent<eng::Label>();
  }

  eng::SceneObject* root_ = nullptr;
  std::shared_ptr<RecordingListener> listener_;
  testing_support::FrameDriver driver_;
};

TEST_F(BannerControllersTest, AnObjectShowsWhenTheStatusLiesInsideItsMask) {
  struct Case {
    Status status;
    Status mask;
    bool shown;
  };
  // The rows pin both sides of each mask. NoFreeEntry lies in the free button's mask but not in
  // the free entry text's, Removing still counts as a capacity status, and a mask lies inside
  // itself.
  const Case cases[] = {
      {Status::HasEntryFee, Status::ActiveEntryFee, true},
      {Status::HasEntryFeeSale, Status::ActiveEntryFee, true},
      {Status::ActiveEntryFee, Status::ActiveEntryFee, true},
      {Status::FreeEntry, Status::ActiveEntryFee, false},
      {Status::Removing, Status::ActiveCapacity, true},
      {Status::Capacity2Player, Status::ActiveCapacity, true},
      {Status::Friends, Status::ActiveCapacity, false},
      {Status::Friends, Status::ActiveFreeEntryText, true},
      {Status::NoFreeEntry, Status::ActiveFreeEntryText, false},
      {Status::NoFreeEntry, Status::ActiveFreeButton, true},
      {Status::NormalLabel, Status::ActiveLabel, true},
      {Status::NoLabel, Status::ActiveLabel, false},
      {Status::AdsEntry, Status::ActiveFreeAds, true},
      {Status::FreeEntry, Status::ActiveFreeAds, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + " in " +
                 std::to_string(static_cast<int>(c.mask)));
    EXPECT_EQ(IsShown(c.status, c.mask), c.shown);
  }
}

TEST_F(BannerControllersTest, ACashFeeOfFiveTakesTheGemRowAndAFreeRollTheSpinAndGoObject) {
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    rt::Decimal cash;
    int32_t gem;
    // The objects and the colours are separate expectations because they can disagree: a free roll
    // with a cash fee of 5 keeps the Gem object off yet takes the gem colours.
    bool gemObject;
    bool cashObject;
    bool spinGo;
    Status colours;
  };
  // 5 and 4.99 stand on either side of the change from gem to cash colours. A gem fee of 50 takes
  // the gem colours while both the Gem and the Cash object stay off. The last two rows have the
  // same fee of 5, so only their category parts them from the first. Parsing "4.99" from text
  // keeps the decimal exact, which a binary floating-point literal would not.
  const Case cases[] = {
      {"cash 5", S::LEAGUE_CATEGORY::BASIC, rt::Decimal(5), 0, true, true, false, Status::Gem},
      {"cash 4.99", S::LEAGUE_CATEGORY::BASIC, rt::Decimal::Parse("4.99"), 0, false, true, false,
       Status::Cash},
      {"gem", S::LEAGUE_CATEGORY::BASIC, rt::Decimal::Zero, 50, false, false, false, Status::Gem},
      {"free roll cash 5", S::LEAGUE_CATEGORY::FREE_ROLL, rt::Decimal(5), 0, false, true, true,
       Status::Gem},
      {"spin and go", S::LEAGUE_CATEGORY::SPIN_N_GO, rt::Decimal(5), 0, false, true, true,
       Status::SpinAndGo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackgroundController background;
    background.Gem = Node("Gem");
    background.Cash = Node("Cash");
    background.Event = Node("Event");
    background.SpinGo = Node("SpinGo");
    eng::Label* text = Text("Text");
    background.Texts = {text};
    // Three different text colours, so the colour read back from the label names the row that was
    // applied.
    const eng::Color gemText(0, 1, 0, 1);
    const eng::Color cashText(1, 1, 0, 1);
    const eng::Color spinText(0, 0, 1, 1);
    const eng::Color up(1, 0.5f, 0, 1), down(0.5f, 0, 0, 1), outline(0.2f, 0.1f, 0.3f, 1);
    // Each row holds the status, the gradient's top and bottom, the text colour and the outline
    // colour. The other two rows leave the gradient and outline at their defaults, as those are
    // checked for the gem row only.
    background.textColors = {{Status::Gem, up, down, gemText, outline},
                             {Status::Cash, {}, {}, cashText, {}},
                             {Status::SpinAndGo, {}, {}, spinText, {}}};
    background.PrizeText = Text("Prize");
    auto* outlined = Text("Outlined");
    background.textMesh = outlined->GetSceneObject()->AddComponent<DX::TextMeshProOutline>();
    // The outline starts white with a thickness of 0.3. Set has to change the colour and leave the
    // thickness, so a call that overwrote both would fail the check below.
    background.textMesh->SetOutline(eng::Color(1, 1, 1, 1), 0.3f, true);
    background.Set(League(c.category, c.cash, c.gem), listener_);
    if (c.colours == Status::Gem) {
      // The gem row: the prize reads from its top colour down to its bottom one, and the
      // outline takes the row's colour at its own thickness.
      EXPECT_TRUE(background.PrizeText->EnableVertexGradient());
      EXPECT_EQ(background.PrizeText->ColorGradient().topLeft, up);
      EXPECT_EQ(background.PrizeText->ColorGradient().topRight, up);
      EXPECT_EQ(background.PrizeText->ColorGradient().bottomLeft, down);
      EXPECT_EQ(background.PrizeText->ColorGradient().bottomRight, down);
      EXPECT_EQ(background.textMesh->Outline_Color, outline);
      EXPECT_FLOAT_EQ(background.textMesh->Outline_Thickness, 0.3f);
    }
    EXPECT_EQ(background.Gem->ActiveSelf(), c.gemObject);
    EXPECT_EQ(background.Cash->ActiveSelf(), c.cashObject);
    EXPECT_EQ(background.SpinGo->ActiveSelf(), c.spinGo);
    EXPECT_FALSE(background.Event->ActiveSelf());
    const eng::Color expected = c.colours == Status::Gem    ? gemText
                                : c.colours == Status::Cash ? cashText
                                                            : spinText;
    EXPECT_EQ(text->GetColor(), expected);
  }
}

TEST_F(BannerControllersTest, ASaleWithADisplayFeeShowsItsRateAndAmountWithoutOneAPlainFee) {
  struct Case {
    int32_t sale;
    rt::Decimal displayCash;
    Status status;
    const char* rate;
  };
  // The rate is capped: 150 reads "100%". In the last row the sale of 30 has no display fee to set
  // against the real one, so the status is the plain fee's and no rate is written.
  for (const Case& c : {Case{30, rt::Decimal(10), Status::HasEntryFeeSale, "30%"},
                        Case{150, rt::Decimal(10), Status::HasEntryFeeSale, "100%"},
                        Case{30, rt::Decimal::Zero, Status::ActiveEntryFee, ""}}) {
    SCOPED_TRACE(c.sale);
    // Just the parts this test reads are filled in. The others stay unset, and Set has to cope
    // with that.
    EntryFeeController fee;
    fee.EntryFeeRoot = Node("FeeRoot");
    fee.SaleRoot = Node("SaleRoot");
    fee.SaleTag = Node("SaleTag");
    fee.EntryFreeTextRoot = Node("FreeText");
    fee.SaleValueText = Text("SaleValue");
    auto league = League(S::LEAGUE_CATEGORY::BASIC, rt::Decimal(5));
    league->Value()->EntryFeeSale = c.sale;
    league->Value()->DisplayEntryFeeCash = c.displayCash;
    fee.Set(league, listener_);
    EXPECT_EQ(fee.CurrentStatus, c.status);
    // The fee shows in all three rows, since a sale adds its own root beside the fee and does not
    // replace it.
    EXPECT_TRUE(fee.EntryFeeRoot->ActiveSelf());
    EXPECT_EQ(fee.SaleRoot->ActiveSelf(), c.status == Status::HasEntryFeeSale);
    EXPECT_FALSE(fee.EntryFreeTextRoot->ActiveSelf());
    EXPECT_EQ(fee.SaleValueText->Text(), c.rate);
  }
}

// The entry-fee row after a change: a free entry hides the fee and drops the right side by
// its inset, a sale spaces the fee group, and the row's group places its children at once and
// is off again after the frame.
TEST_F(BannerControllersTest, AChangedEntryFeeLaysItsRowOutForOneFrame) {
  // `inset` is the right side's expected top padding and `spacing` the fee group's, both read
  // after Set.
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    int32_t sale;
    Status status;
    bool feeShown;
    int inset;
    float spacing;
  };
  for (const Case& c :
       {Case{"free entry", S::LEAGUE_CATEGORY::FREE_ENTRY, 0, Status::FreeEntry, false, 40, 0.0f},
        Case{"sale", S::LEAGUE_CATEGORY::BASIC, 30, Status::HasEntryFeeSale, true, 0, 4.0f},
        Case{"plain fee", S::LEAGUE_CATEGORY::BASIC, 0, Status::ActiveEntryFee, true, 0, 0.0f}}) {
    SCOPED_TRACE(c.name);
    EntryFeeController fee;
    eng::SceneObject* row = Node("Row");
    fee.Root = row->AddComponent<eng::LayoutRect>();
    fee.Root->SetSizeDelta({200, 100});
    auto* rowGroup = row->AddComponent<eng::VerticalLayoutGroup>();
    // Starts off, so finding it on after Set proves that the controller turned it on.
    rowGroup->SetEnabled(false);
    rowGroup->SetChildForceExpandHeight(false);
    eng::SceneObject* right = eng::SceneObject::Create("Right", row);
    right->AddComponent<eng::LayoutRect>();
    fee.RightSideGroup = right->AddComponent<eng::VerticalLayoutGroup>();
    // A top padding of 12 is expected by no row (they want 40 or 0), so padding left untouched
    // would fail.
    fee.RightSideGroup->SetPadding({0, 0, 12, 0});
    eng::SceneObject* group = eng::SceneObject::Create("FeeGroup", row);
    group->AddComponent<eng::LayoutRect>();
    fee.EntryFeeGroup = group->AddComponent<eng::VerticalLayoutGroup>();
    // As with the padding, 9 is a value no row expects; Set has to write 4 for a sale and 0
    // otherwise.
    fee.EntryFeeGroup->SetSpacing(9);
    fee.EntryFee = Node("EntryFee");
    auto league = League(c.category, rt::Decimal(5));
    league->Value()->EntryFeeSale = c.sale;
    // The display fee is given in each row, also in "plain fee" with its sale of 0, which shows
    // that a display fee alone does not make a sale.
    league->Value()->DisplayEntryFeeCash = rt::Decimal(10);
    // One free entry a day with no use recorded. The two BASIC rows carry it as well and still end
    // with a fee status, so the category decides whether it counts.
    league->Value()->Info_Free_Entry = rt::New<S::Info_Free_Entry>();
    league->Value()->Info_Free_Entry->freeEntryDaily = 1;
    fee.Set(league, listener_);
    EXPECT_EQ(fee.CurrentStatus, c.status);
    EXPECT_EQ(fee.EntryFee->ActiveSelf(), c.feeShown);
    EXPECT_EQ(fee.RightSideGroup->Padding().top, c.inset);
    EXPECT_FLOAT_EQ(fee.EntryFeeGroup->Spacing(), c.spacing);
    EXPECT_TRUE(rowGroup->Enabled()) << "on for the frame of the change";
    // Read before any frame has run. The same height after the ticks shows that the row was laid
    // out inside Set and does not jump when its group goes off.
    const float placed = group->GetComponent<eng::LayoutRect>()->LocalPosition().y;
    driver_.Tick(2);
    EXPECT_FALSE(rowGroup->Enabled()) << "off again after the frame";
    EXPECT_FLOAT_EQ(group->GetComponent<eng::LayoutRect>()->LocalPosition().y, placed);
  }
}

TEST_F(BannerControllersTest, TheCapacityReadsVersusOrItsPlayersAndAFriendRoomOffersCreate) {
  struct Case {
    S::LEAGUE_CATEGORY category;
    int32_t capacity;
    const char* text;
  };
  // Two players read as versus, one takes the singular key and six the plural. A free roll reads
  // as unlimited although its capacity is also 6.
  for (const Case& c : {Case{S::LEAGUE_CATEGORY::BASIC, 2, "VS"},
                        Case{S::LEAGUE_CATEGORY::BASIC, 1, "1 lobby_banner_player_text"},
                        Case{S::LEAGUE_CATEGORY::BASIC, 6, "6 lobby_banner_players_text"},
                        Case{S::LEAGUE_CATEGORY::FREE_ROLL, 6, "unlimited"}}) {
    SCOPED_TRACE(c.capacity);
    CapacityController capacity;
    capacity.CapacityRoot = Node("CapacityRoot");
    capacity.CapacityText = Text("Capacity");
    capacity.CapacityVersusString = "VS";
    // The count fills {0} and the localized word {1}: a capacity of 6 gives "6
    // lobby_banner_players_text".
    capacity.CapacityRumbleFormat = "{0} {1}";
    capacity.UnlimitedLocalizeKey = "unlimited";
    capacity.Set(League(c.category, rt::Decimal::Zero, 10, c.capacity), listener_);
    EXPECT_EQ(capacity.CapacityText->Text(), c.text);
    EXPECT_TRUE(capacity.CapacityRoot->ActiveSelf());
  }

  // The friend room is checked apart from the table, as it hides the capacity and needs the create
  // button's parts instead.
  CapacityController friends;
  friends.CapacityRoot = Node("CapacityRoot");
  friends.Button_CreateRoot = Node("CreateRoot");
  eng::SceneObject* button = Node("Create");
  button->AddComponent<eng::LayoutRect>();
  friends.Button_Create = button->AddComponent<eng::Button>();
  friends.CreateText = Node("CreateText");
  friends.Set(League(S::LEAGUE_CATEGORY::FRIENDS, rt::Decimal::Zero, 10, 4), listener_);
  EXPECT_FALSE(friends.CapacityRoot->ActiveSelf());
  EXPECT_TRUE(friends.Button_CreateRoot->ActiveSelf());
  EXPECT_TRUE(friends.CreateText->ActiveSelf());
  // Goes through the button's own event, so it also proves that Set connected the button to the
  // listener. The join handler is called directly, because this test builds no join button.
  friends.Button_Create->OnClick().Invoke();
  friends.OnClickedJoin();
  EXPECT_EQ(listener_->calls, (std::vector<std::string>{"create", "join"}));
}

TEST_F(BannerControllersTest,
       TheRemovalTellsTheStartWaitsItsDelayThenTellsTheRemovalEvenAfterAReset) {
  for (bool resetInside : {false, true}) {
    SCOPED_TRACE(resetInside);
    // Held by pointer so that the hook can destroy it in the middle of its own coRemove.
    auto background = std::make_unique<BackgroundController>();
    // The listener serves both passes, so the calls of the first must not be counted in the
    // second.
    listener_->calls.clear();
    background->Set(League(S::LEAGUE_CATEGORY::BASIC, rt::Decimal::Zero, 10), listener_);
    // Destroys the controller while coRemove is still running on it. From there the routine can
    // rely only on what it holds itself, namely the league, the listener and the delay; reading a
    // member would touch freed memory.
    if (resetInside) listener_->onStartRemove = [&] { background.reset(); };
    // The controller still exists here in both passes, as the reset happens inside this call. The
    // routine runs up to its delay at once, which is why "start" is expected before any tick.
    auto routine = background ? background->coRemove(1.0f) : eng::task::Task<void>();
    EXPECT_EQ(listener_->calls, std::vector<std::string>{"start"});
    driver_.Tick(5);
    EXPECT_EQ(listener_->calls.size(), 1u) << "the delay is waited";
    // With the 0.5 s before, 1.5 s have now passed, which is beyond the delay of 1 s.
    driver_.Tick(10);
    EXPECT_EQ(listener_->calls, (std::vector<std::string>{"start", "remove 7"}));
    EXPECT_TRUE(routine.IsCompleted());
    // The hook refers to this pass's `background`, which ends with the pass, so it must not stay
    // in the shared listener.
    listener_->onStartRemove = nullptr;
  }
}

}  // namespace banner_controllers_test

namespace banner_controllers_test {

TEST_F(BannerControllersTest, ThePrizePoolShowsTheSpinAndGoUpToRewardAndTheRootsByStatus) {
  struct Case {
    S::LEAGUE_CATEGORY category;
    Status status;
    bool upTo;
  };
  // BASIC and SPIN_N_GO end in the same status and differ just in the up-to mark, so that mark
  // cannot be read from the status alone.
  for (const Case& c : {Case{S::LEAGUE_CATEGORY::BASIC, Status::ActivePrizePool, false},
                        Case{S::LEAGUE_CATEGORY::SPIN_N_GO, Status::ActivePrizePool, true},
                        Case{S::LEAGUE_CATEGORY::FRIENDS, Status::Friends, false},
                        Case{S::LEAGUE_CATEGORY::PRACTICE, Status::Practice, false}}) {
    SCOPED_TRACE(static_cast<int>(c.category));
    PrizePoolController prize;
    prize.PrizeRoot = Node("Prize");
    prize.FriendsIconRoot = Node("Friends");
    prize.PracticeIconRoot = Node("Practice");
    prize.RemovingRoot = Node("Removing");
    prize.UpToRoot = Node("UpTo");
    auto league = League(c.category, rt::Decimal(2));
    // All four leagues carry both a gem pool of 500 and a spin-and-go reward of 100 in cash. The
    // prize returned therefore depends on the category and not on which data happens to be
    // present.
    league->PrizePool = S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(500));
    auto spin = rt::New<S::Info_Spin_And_Go>();
    spin->upToReward = rt::New<S::ItemTypeValue>(S::REWARD_TYPE::CASH, rt::Decimal(100));
    league->Value()->Info_Spin_And_Go = spin;
    prize.Set(league, listener_);
    EXPECT_EQ(prize.CurrentStatus, c.status);
    EXPECT_EQ(prize.PrizeRoot->ActiveSelf(), c.status == Status::ActivePrizePool);
    EXPECT_EQ(prize.FriendsIconRoot->ActiveSelf(), c.status == Status::Friends);
    EXPECT_EQ(prize.PracticeIconRoot->ActiveSelf(), c.status == Status::Practice);
    const S::ItemTypeValue* shown = PrizePoolController::GetPrize(league.get());
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, c.category == S::LEAGUE_CATEGORY::SPIN_N_GO ? S::REWARD_TYPE::CASH
                                                                       : S::REWARD_TYPE::GEM);
    if (c.status == Status::ActivePrizePool) {
      EXPECT_EQ(prize.UpToRoot->ActiveSelf(), c.upTo);
    }
  }
}

}  // namespace banner_controllers_test

// The Solitaire board tests' shared set-up, compiled once for the test executable.
#include "games/session/solitaire/tests/solitaire_board_fixture.h"

#include "games/session/solitaire/solitaire_templates.h"

namespace solitaire_fixture {

eng::SceneObject* BuildBoard() {
  return G::SolitaireTemplates::Board("g-card");
}

eng::SceneObject* BuildResult() {
  return G::SolitaireTemplates::Result();
}

SolitaireBoardTest::SolitaireBoardTest() = default;
SolitaireBoardTest::~SolitaireBoardTest() = default;

void SolitaireBoardTest::SetUp() {
  SolitaireTest::SetUp();
  // Open asks the UI manager for the board by this GUID.
  Template("g-board", "SolitaireBoard", [] { return BuildBoard(); });
  Start();
}

void SolitaireBoardTest::TearDown() {
  // Releases the engine while what the base class set up still exists.
  game_.reset();
  SolitaireTest::TearDown();
}

G::SolitaireRender* SolitaireBoardTest::Open(
    const std::string& deck, bool isReplay, bool isTutorial,
    const std::function<void(Corvel::GameLogic::SolitaireGame&)>& tune) {
  // Reset for each game, so that Deal waits for this game's event even when a test opens a second
  // one.
  newGames_ = 0;
  router_ = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
  // The counter subscribes before the engine receives the router, so the new-game event cannot be
  // missed.
  router_->AddCallback_Game_EventSafe<So::Event_Fired_New_Game>(
      std::make_shared<Corvel::GameLogic::Callback_Game_Event<So::Event_Fired_New_Game>>(
          life_, [this](const So::Event_Fired_New_Game&) { ++newGames_; }));
  auto init = std::make_shared<So::Data_Initialize>();
  init->LimitUnDoCount = 5;
  init->LimitContinueUnDoCount = 5;
  game_ = std::make_shared<Corvel::GameLogic::SolitaireGame>(router_, init, deck, true);
  if (tune) tune(*game_);
  G::SolitaireRender* board = UIManager::Instance()->Add<G::SolitaireRender>("g-board");
  // A function that returns a value cannot use ASSERT, so the failure is recorded and null
  // returned; board_ is then left as it was.
  EXPECT_NE(board, nullptr);
  if (!board) return nullptr;
  board->SetModes(isReplay, isTutorial);
  board->SetGameLogic(game_);
  // The fixture stands in as both game object and log input, so the board's calls and moves arrive
  // in calls_ and logs_.
  board->SetGameObj(this);
  board->SetEventRouter(*router_);
  board->SetGameLogInput(this);
  board->SetGameCache(game_->GetGameCache());
  board_ = board;
  return board;
}

void SolitaireBoardTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (game_) game_->Update(50);
    driver_.Tick();
  }
}

// Ends at the new-game event, then gives the board four more frames, 200 ms, to follow. If the
// event never comes, the loop stops after 100 steps without failing the test.
void SolitaireBoardTest::Deal() {
  for (int i = 0; i < 100 && newGames_ == 0; ++i) Step();
  Step(4);
}

void SolitaireBoardTest::AddLog(std::shared_ptr<So::Base_Game_Log> log) {
  // The log is stored before it is moved on, so logs_ shares the very object the engine receives.
  logs_.push_back(log);
  if (game_) game_->AddGameLog(std::move(log));
}

void SolitaireBoardTest::OpenResult() {
  calls_.push_back("result");
  if (onResult_) onResult_();
}

// Stays false even after OpenResult, which only records the call and runs the test's hook.
bool SolitaireBoardTest::IsResultOpen() const {
  return false;
}

void SolitaireBoardTest::OnEndGame(bool isSkip) {
  calls_.push_back(isSkip ? "end skip" : "end");
}

void SolitaireBoardTest::BackToLobby() {
  calls_.push_back("lobby");
}

void SolitaireBoardTest::OpenRules() {
  calls_.push_back("rules");
}

void SolitaireBoardTest::EndTutorial() {
  calls_.push_back("tutorial end");
}

void SolitaireBoardTest::PauseForContinue() {
  calls_.push_back("pause");
}

Corvel::GameLogic::IGameEventListener* SolitaireBoardTest::EventRouter() {
  return router_.get();
}

// The index is not checked; it must be one the board has a tableau for.
G::SolitaireDeck* SolitaireBoardTest::Tableau(int i) {
  return board_->tableaus[static_cast<std::size_t>(i)].Get();
}

eng::Vector2 SolitaireBoardTest::ScreenOf(const eng::SceneObject* object) const {
  const eng::Vector3 p = object->GetTransform()->Position();
  return {p.x, p.y};
}

std::vector<std::string> SolitaireBoardTest::Names(const G::SolitaireDeck* deck) const {
  std::vector<std::string> names;
  for (G::SolitaireCard* card : deck->GetChildren())
    names.push_back(card->Card_Playing().ToString());
  return names;
}

// Puts the given names in front and fills up with the remaining cards by suit H, D, C, S and from
// A to K. For example, {"S7", "H2"} gives "S7,H2,HA,H3" and so on, with S7 and H2 left out further
// on. The result has 52 cards only if the given names are valid and distinct. Unless SK is among
// them, it comes last and so lies on top of the stock.
std::string DeckText(const std::vector<std::string>& first) {
  std::vector<std::string> names = first;
  for (const char* suit : {"H", "D", "C", "S"}) {
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
      const std::string name = std::string(suit) + rank;
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
  return text;
}

}  // namespace solitaire_fixture

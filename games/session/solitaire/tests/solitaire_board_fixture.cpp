// The Solitaire board tests' shared set-up, compiled once for the test executable.
#include "games/session/solitaire/tests/solitaire_board_fixture.h"

namespace solitaire_fixture {

eng::SceneObject* BuildBoard() {
  eng::SceneObject* root = eng::SceneObject::Create("SolitaireBoard");
  auto* rect = root->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* board = root->AddComponent<G::SolitaireRender>();
  eng::SceneObject* drop = eng::SceneObject::Create("DropArea", root);
  drop->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.25f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* dropImage = drop->AddComponent<eng::Image>();
  dropImage->SetRaycastTarget(false);
  drop->AddComponent<Corvel::App::SolitaireDrop>();
  board->dropBox = dropImage;
  auto pile = [root](G::DeckType type, const std::string& name, eng::Vector3 at) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    // Placed from the screen's lower left corner.
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {at.x, at.y}, {142, 200});
    auto* deck = object->AddComponent<G::SolitaireDeck>();
    deck->deckType = type;
    deck->cardObject = "g-card";
    deck->paddingWidth = 30;
    return eng::ObjPtr<G::SolitaireDeck>(deck);
  };
  for (int i = 0; i < 4; ++i) {
    board->foundations.push_back(pile(G::DeckType::Foundation, "Foundation" + std::to_string(i + 1),
                                      {100.0f + 150.0f * static_cast<float>(i), 1700, 0}));
  }
  for (int i = 0; i < 7; ++i) {
    board->tableaus.push_back(pile(G::DeckType::Tableaus, "Tableau" + std::to_string(i + 1),
                                   {90.0f + 150.0f * static_cast<float>(i), 1400, 0}));
  }
  board->waste = pile(G::DeckType::Waste, "Waste", {700, 1700, 0});
  board->stock = pile(G::DeckType::Stock, "Stock", {950, 1700, 0});
  auto* stockClick = board->stock->GetSceneObject()->AddComponent<eng::Image>();
  (void)stockClick;
  board->run = pile(G::DeckType::Stack, "Run", {540, 960, 0});
  // Taps on the stock land on a relay drawn above its cards.
  eng::SceneObject* stockTap = eng::SceneObject::Create("StockTap", root);
  stockTap->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {950, 1700}, {142, 200});
  stockTap->AddComponent<eng::Image>();
  stockTap->AddComponent<Corvel::App::SolitairePointerClick>()->target = board->stock;
  auto label = [root](const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 40}, {200, 40});
    auto* text = object->AddComponent<eng::Label>();
    text->SetRaycastTarget(false);
    return eng::ObjPtr<eng::Label>(text);
  };
  board->remainTime = label("RemainTime");
  board->score = label("Score");
  board->unDoCount = label("UnDoCount");
  eng::SceneObject* undoRoot = eng::SceneObject::Create("UnDoCountRoot", root);
  board->unDoCountRoot = undoRoot;
  eng::SceneObject* undo = eng::SceneObject::Create("ButtonUnDo", root);
  undo->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 150}, {120, 80});
  undo->AddComponent<eng::Image>();
  auto* undoButton = undo->AddComponent<eng::Button>();
  board->buttonUnDo = undoButton;
  const eng::ObjPtr<G::SolitaireRender> target(board);
  undoButton->OnClick().AddListener([target] {
    if (G::SolitaireRender* b = target.Get()) b->OnClickUnDo();
  });
  eng::SceneObject* exit = eng::SceneObject::Create("ButtonExit", root);
  exit->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {900, 150}, {120, 80});
  exit->AddComponent<eng::Image>();
  board->buttonExit = exit->AddComponent<eng::Button>();
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* anchor = eng::SceneObject::Create("ScoreAnchor" + std::to_string(i), root);
    eng::SceneObject* text = eng::SceneObject::Create("ScoreLabel" + std::to_string(i), root);
    text->AddComponent<eng::Label>();
    board->RootActiveScores.emplace_back(anchor);
    board->ActiveScores.emplace_back(text);
  }
  return root;
}

eng::SceneObject* BuildResult() {
  eng::SceneObject* root = eng::SceneObject::Create("SolitaireResult");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* result = root->AddComponent<Corvel::App::UISolitaireResult>();
  for (auto* label : {&result->textYourScore, &result->textTimeBonus, &result->textTotalScore}) {
    eng::SceneObject* text = eng::SceneObject::Create("Text", root);
    text->AddComponent<eng::LayoutRect>();
    auto* shown = text->AddComponent<eng::Label>();
    shown->SetRaycastTarget(false);
    *label = shown;
  }
  eng::SceneObject* ok = eng::SceneObject::Create("OK", root);
  ok->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.2f}, {0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {300, 120});
  ok->AddComponent<eng::Image>();
  const eng::ObjPtr<Corvel::App::UISolitaireResult> target(result);
  ok->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (Corvel::App::UISolitaireResult* r = target.Get()) r->OnClickOk();
  });
  return root;
}

SolitaireBoardTest::SolitaireBoardTest() = default;
SolitaireBoardTest::~SolitaireBoardTest() = default;

void SolitaireBoardTest::SetUp() {
  SolitaireTest::SetUp();
  Template("g-board", "SolitaireBoard", [] { return BuildBoard(); });
  Start();
}

void SolitaireBoardTest::TearDown() {
  game_.reset();
  SolitaireTest::TearDown();
}

G::SolitaireRender* SolitaireBoardTest::Open(const std::string& deck, bool isReplay, bool isTutorial,
                                             const std::function<void(Corvel::GameLogic::SolitaireGame&)>& tune) {
  newGames_ = 0;
  router_ = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
  router_->AddCallback_Game_EventSafe<So::Event_Fired_New_Game>(
      std::make_shared<Corvel::GameLogic::Callback_Game_Event<So::Event_Fired_New_Game>>(
          life_, [this](const So::Event_Fired_New_Game&) { ++newGames_; }));
  auto init = std::make_shared<So::Data_Initialize>();
  init->LimitUnDoCount = 5;
  init->LimitContinueUnDoCount = 5;
  game_ = std::make_shared<Corvel::GameLogic::SolitaireGame>(router_, init, deck, true);
  if (tune) tune(*game_);
  G::SolitaireRender* board = UIManager::Instance()->Add<G::SolitaireRender>("g-board");
  EXPECT_NE(board, nullptr);
  if (!board) return nullptr;
  board->SetModes(isReplay, isTutorial);
  board->SetGameLogic(game_);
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

void SolitaireBoardTest::Deal() {
  for (int i = 0; i < 100 && newGames_ == 0; ++i) Step();
  Step(4);
}

void SolitaireBoardTest::AddLog(std::shared_ptr<So::Base_Game_Log> log) {
  logs_.push_back(log);
  if (game_) game_->AddGameLog(std::move(log));
}

void SolitaireBoardTest::OpenResult() {
  calls_.push_back("result");
  if (onResult_) onResult_();
}

bool SolitaireBoardTest::IsResultOpen() const { return false; }

void SolitaireBoardTest::OnEndGame(bool isSkip) { calls_.push_back(isSkip ? "end skip" : "end"); }

void SolitaireBoardTest::BackToLobby() { calls_.push_back("lobby"); }

void SolitaireBoardTest::OpenRules() { calls_.push_back("rules"); }

void SolitaireBoardTest::EndTutorial() { calls_.push_back("tutorial end"); }

void SolitaireBoardTest::PauseForContinue() { calls_.push_back("pause"); }

Corvel::GameLogic::IGameEventListener* SolitaireBoardTest::EventRouter() { return router_.get(); }

G::SolitaireDeck* SolitaireBoardTest::Tableau(int i) { return board_->tableaus[static_cast<std::size_t>(i)].Get(); }

eng::Vector2 SolitaireBoardTest::ScreenOf(const eng::SceneObject* object) const {
  const eng::Vector3 p = object->GetTransform()->Position();
  return {p.x, p.y};
}

std::vector<std::string> SolitaireBoardTest::Names(const G::SolitaireDeck* deck) const {
  std::vector<std::string> names;
  for (G::SolitaireCard* card : deck->GetChildren()) names.push_back(card->Card_Playing().ToString());
  return names;
}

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

// The Solitaire view tests' shared set-up, compiled once for the test executable.
#include "games/session/solitaire/tests/solitaire_fixture.h"

#include "games/session/solitaire/solitaire_templates.h"

namespace solitaire_fixture {

// Supplies what the Solitaire tests share: card records, clips, pile views, and reads of the
// sprites shown and sounds requested. SetUp registers the card templates that MakeDeck refers to
// by GUID, so it has to run first. SoundMark is taken before an action and handed to SoundsSince
// afterwards.
std::string ContentFile(const std::string& name) {
  // Appended in place: GCC 12 at -O1 misreads the temporaries of a chain of + as overruns.
  std::string path = CORVEL_CONTENT_DIR;
  path += "/Settings/Solitaire/";
  path += name;
  return path;
}

So::Card_Playing CardOf(const std::string& name, bool faceDown, bool playable) {
  So::Card_Playing card;
  card.CardTypeProperty = So::ParseCardName(name);
  card.IsFaceDownProperty = faceDown;
  card.IsPlayableProperty = playable;
  return card;
}

// The curve holds the scale at 1, so it changes nothing visible and just gives the clip its 0.2 s
// length. The event falls halfway, at 0.1 s; an empty event name adds none.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, const std::string& event) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleZ,
                 eng::AnimationCurve::Constant(0.0f, 0.2f, 1.0f));
  if (!event.empty()) clip->AddEvent({0.1f, event, ""});
  return clip;
}

eng::SceneObject* BuildCard(std::shared_ptr<Corvel::Util::ISpritePathTable> table,
                            bool withAnimator) {
  return G::SolitaireTemplates::Card(std::move(table), withAnimator);
}

SolitaireTest::SolitaireTest() = default;
SolitaireTest::~SolitaireTest() = default;

void SolitaireTest::SetUp() {
  WindowStackTest::SetUp();
  // The tests' frame counts rest on this step: 7 ticks are 0.35 s.
  driver_.SetStep(0.05);
  table_ = AddSolitaireViews(
      [this](const std::string& guid, const std::string& name,
             std::function<eng::SceneObject*()> builder) {
        Template(guid, name, std::move(builder));
      },
      map_);
  ASSERT_NE(table_, nullptr);
}

G::SolitaireDeck* SolitaireTest::MakeDeck(G::DeckType type, const std::string& name,
                                          eng::SceneObject* parent,
                                          const std::string& cardTemplate) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* deck = object->AddComponent<G::SolitaireDeck>();
  deck->deckType = type;
  deck->cardObject = cardTemplate;
  return deck;
}

std::string SolitaireTest::SpriteOf(const G::SolitaireCard* card) {
  const eng::Image* image = card->imgCard.Get();
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

std::vector<std::string> SolitaireTest::SoundsSince(std::size_t mark) {
  const auto& log = Corvel::UIKit::Manager_Sound::Instance().Requests();
  // The clamp keeps the start iterator inside the log: a mark beyond its end gives an empty list.
  return std::vector<std::string>(
      log.begin() + static_cast<std::ptrdiff_t>(std::min(mark, log.size())), log.end());
}

std::size_t SolitaireTest::SoundMark() {
  return Corvel::UIKit::Manager_Sound::Instance().Requests().size();
}

}  // namespace solitaire_fixture

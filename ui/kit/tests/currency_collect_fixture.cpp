/*
 * Builds the world the collect tests run in and records what happens there. SetUp registers
 * template builders under guids and stores settings that refer to those guids, so the two sets of
 * names must agree. Counters and sounds write into one shared journal, which lets a test compare
 * their order as plain lines. SetUp does not call Start(), so a derived fixture can still add
 * templates and resource map entries first.
 */
#include "ui/kit/tests/currency_collect_fixture.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "ui/kit/popups/collect_ui_currency_templates.h"

namespace currency_collect_fixture {

// A constant gives the emitter the same value on each draw, so runs repeat exactly.
float HalfRandom::Value() {
  return 0.5f;
}

// This hook and the next two differ only in the word they log; tests match on "set", "update" and
// "result".
void LoggingTarget::OnSetValueinternal(const rt::Decimal& value, const rt::Box&) {
  Write("set", value);
}

void LoggingTarget::OnUpdateValueInternal(const rt::Decimal& value, const rt::Box&) {
  Write("update", value);
}

void LoggingTarget::OnUpdateResultValueInternal(const rt::Decimal& value, const rt::Box&) {
  Write("result", value);
}

// Logs before it waits, so the line marks the start of the finish, not its end. With finishFrames
// at 0 the loop is skipped and no frame passes.
eng::task::Task<void> LoggingTarget::EffectBeforeComplete(Corvel::UIKit::CurrencyInfo) {
  if (journal) journal->Add(name + " finish");
  for (int i = 0; i < finishFrames; ++i) co_await eng::task::NextFrame();
}

// For a counter named "Gem", a result of 50 becomes "Gem result 50". Without a journal nothing is
// logged.
void LoggingTarget::Write(const char* call, const rt::Decimal& value) {
  if (journal) journal->Add(name + " " + call + " " + value.ToString());
}

eng::SceneObject* CollectPopupTemplate() {
  return Corvel::UI::Templates::CollectCurrency();
}

CurrencyCollectTest::CurrencyCollectTest() = default;
CurrencyCollectTest::~CurrencyCollectTest() = default;

void CurrencyCollectTest::SetUp() {
  WindowStackTest::SetUp();
  // Cash amounts are written in the region's money.
  Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
  Corvel::UIKit::RegisterFoundationPorts();
  eng::TemplateRegistry::Register("Coin", [] { return eng::SceneObject::Create("Coin"); });
  coin_ = std::make_shared<eng::ObjectTemplate>("Prefabs/Coin.prefab", "Coin");
  // The lambda reads the fixture's fields when it runs, so a test can change the start sound,
  // reuse option or animation length until the window is built.
  Template("g-fly", "Effect_UI_Currency", [this] { return FlyWindow(); });
  Template("g-collect", "Collect_UI_Currency", CollectPopupTemplate);
  Template("g-temp-ticket", "Temp_Ticket", [this] {
    eng::SceneObject* root = eng::SceneObject::Create("Temp_Ticket");
    // Kept inactive while its parts are added and wired, as PlaceCounter does with its counters.
    root->SetActive(false);
    auto* rect = root->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({100, 100});
    auto* target = root->AddComponent<LoggingTarget>();
    target->Type = CurrencyEffectType::Ticket;
    target->journal = &journal_;
    target->name = "temp";
    auto* counterRect = eng::SceneObject::Create("Counter", root)->AddComponent<eng::LayoutRect>();
    counterRect->SetSizeDelta({100, 100});
    target->ActiveTransform = counterRect;
    target->EndPoint = counterRect;
    auto* temporary = root->AddComponent<Corvel::UIKit::Target_UI_Currency_Temporary>();
    temporary->AmountText = eng::SceneObject::Create("Amount", root)->AddComponent<eng::Label>();
    temporary->AmountTextType = Corvel::Shared::REWARD_TYPE::TICKET;
    // Counts the runs of this builder, so a test can tell whether a temporary counter was made,
    // and how often.
    ++temporaryBuilt_;
    return root;
  });
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"m_Currency": {"Collect_UI_Currency": "g-collect"}, "m_VIP": {"Popup_UIVIP_Exchange_Effect": "g-exchange"}})");
  // OutgameJson is virtual and is called here, not in the constructor, where a derived class's
  // override would not be reached yet.
  Settings<Corvel::App::Settings_Outgame>(OutgameJson());
}

// The rows differ in what they name: type 2 has its own start sound, type 6 a temporary counter,
// type 3 an empty prefab guid. Type 9 has nothing but its type and is absent from Order.
std::string CurrencyCollectTest::OutgameJson() {
  return R"({"CurrencyEffect": {"DefaultStartSoundCode": "S_DEFAULT_START", "Order": [1, 2, 6, 3, 4], "Settings": [
      {"Type": 1, "PrefabGuid": "g-fly", "SoundCode": "S_CASH", "CountInfo": {"Min": 1, "Max": 3, "Unit": 1, "CountPerUnit": 1}},
      {"Type": 2, "PrefabGuid": "g-fly", "StartSoundCode": "S_GEM_START", "SoundCode": "S_GEM",
       "CountInfo": {"Min": 1, "Max": 3, "Unit": 1, "CountPerUnit": 1}},
      {"Type": 6, "PrefabGuid": "g-fly", "TempTargetPrefabGuid": "g-temp-ticket",
       "CountInfo": {"Min": 1, "Max": 3, "Unit": 1, "CountPerUnit": 1}},
      {"Type": 3, "PrefabGuid": "", "CountInfo": {"Min": 1, "Max": 3, "Unit": 1, "CountPerUnit": 1}},
      {"Type": 4, "PrefabGuid": "g-fly", "CountInfo": {"Min": 1, "Max": 3, "Unit": 1, "CountPerUnit": 1}},
      {"Type": 9}]}})";
}

// Each call builds a new window with its own random source, while the coin template is shared by
// them all.
eng::SceneObject* CurrencyCollectTest::FlyWindow() {
  eng::SceneObject* root = eng::SceneObject::Create("Effect_UI_Currency");
  root->AddComponent<eng::LayoutRect>();
  auto* window = root->AddComponent<Corvel::UIKit::Effect_UI_Currency>();
  eng::SceneObject* emitterObject = eng::SceneObject::Create("Emitter", root);
  emitterObject->AddComponent<eng::LayoutRect>();
  auto* emitter = emitterObject->AddComponent<Corvel::Emitter_Object>();
  emitter->_emitObjectPrefab = coin_;
  emitter->Random = std::make_shared<HalfRandom>();
  window->_effect = emitter;
  window->_uiCurrencyAmount = AmountWidget(root, "Amount");
  window->_adsText = AmountWidget(root, "Ads");
  window->_overEffectParent =
      eng::SceneObject::Create("OverParent", root)->AddComponent<eng::LayoutRect>();
  window->_currencyEffectOpenSoundCode = templateStartSound_;
  window->_resuseOption = reuseOption_;
  // At 0 the window gets no Animator at all, not one with an empty clip.
  if (adsAnimationSeconds_ > 0.0f) {
    auto clip = std::make_shared<eng::AnimationClip>("Ads");
    // The first argument is the path of the animated child and must match the name given to the
    // "Ads" widget above. Its X scale grows from 0 to 1 over the clip.
    clip->SetCurve("Ads", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 0, adsAnimationSeconds_, 1));
    // Placed at the curve's last key, so it fires as the animation ends: at 1 s with the default
    // length.
    clip->AddEvent({adsAnimationSeconds_, "Originally", ""});
    auto controller = std::make_shared<eng::AnimatorController>("Fly");
    controller->AddState("Idle", nullptr);
    // Takes the state's name from the window class, so the two cannot drift apart.
    controller->AddState(Corvel::UIKit::Effect_UI_Currency::AdsAnimationState, clip);
    root->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
  }
  return root;
}

// Sets only the label; the widget's Icon is left unset.
Corvel::UIKit::Amount_UI_Currency* CurrencyCollectTest::AmountWidget(eng::SceneObject* parent,
                                                                     const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* amount = object->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  amount->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  return amount;
}

LoggingTarget* CurrencyCollectTest::Counter(CurrencyEffectType type, const std::string& name,
                                            bool onScreen) {
  // The journal and name are set in the fill step, before the counter is switched on, so calls
  // made from then on are logged under the right name. Capturing name by reference is enough
  // because fill runs before PlaceCounter returns.
  return PlaceCounter<LoggingTarget>(type, name, onScreen, [this, &name](LoggingTarget& target) {
    target.journal = &journal_;
    target.name = name;
  });
}

void CurrencyCollectTest::HearSounds(std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    // Captured by value below, since the action outlives this loop round.
    std::string line = std::string("sound ") + code;
    Corvel::UIKit::Manager_Sound::Instance().SetPlaySoundAction(
        code, [this, line] { journal_.Add(line); });
  }
}

std::vector<std::string> CurrencyCollectTest::LinesOf(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : journal_.lines) {
    // Matches at the start of the line only. The prefix "Gem " keeps "Gem set 20" and passes over
    // "temp set 20"; its trailing space also shuts out longer names that begin with Gem.
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

Corvel::UIKit::Collect_UI_Currency* CurrencyCollectTest::OpenPopup() {
  return UIManager::Instance()->GetUIBase<Corvel::UIKit::Collect_UI_Currency>(eUILayer::BASE);
}

// Gives null once the window has closed, which tests use to check the closing.
Corvel::UIKit::Effect_UI_Currency* CurrencyCollectTest::FlyingWindow() {
  return UIManager::Instance()->GetUIBase<Corvel::UIKit::Effect_UI_Currency>(eUILayer::BASE);
}

}  // namespace currency_collect_fixture

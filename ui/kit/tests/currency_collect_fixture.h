// The set-up of the collect tests: the collect popup, the fly effect window with its emitter
// and a coin, a temporary ticket counter, the out-game settings (order, templates, counts,
// sounds), and counters on the base canvas that log what they are told.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/path_outgame_prefab.h"
#include "app/scenes/settings_outgame.h"
#include "engine/assets/object_template.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/math/random_source.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/emitter_object.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace currency_collect_fixture {

using Corvel::UIKit::CurrencyEffectType;

class HalfRandom final : public eng::RandomSource {
 public:
  float Value() override { return 0.5f; }
};

// One shared log of what the counters and sounds hear, in order.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  bool Has(const std::string& line) const {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
  int IndexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
  }
};

// A counter that writes each call into the journal as "<name> <call> <value>".
class LoggingTarget : public eng::Cloneable<LoggingTarget, Corvel::UIKit::Target_UI_Currency> {
 public:
  Journal* journal = nullptr;
  std::string name;
  int finishFrames = 0;

 protected:
  void OnSetValueinternal(const rt::Decimal& value, const rt::Box&) override { Write("set", value); }
  void OnUpdateValueInternal(const rt::Decimal& value, const rt::Box&) override { Write("update", value); }
  void OnUpdateResultValueInternal(const rt::Decimal& value, const rt::Box&) override { Write("result", value); }
  eng::task::Task<void> EffectBeforeComplete(Corvel::UIKit::CurrencyInfo) override {
    if (journal) journal->Add(name + " finish");
    for (int i = 0; i < finishFrames; ++i) co_await eng::task::NextFrame();
  }

 private:
  void Write(const char* call, const rt::Decimal& value) {
    if (journal) journal->Add(name + " " + call + " " + value.ToString());
  }
};

// The collect popup's template (listed under "g-collect" by the tests): the popup with the
// root its counters are lifted to while a collect runs.
inline eng::SceneObject* CollectPopupTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Collect_UI_Currency");
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Corvel::UIKit::Collect_UI_Currency>();
  eng::SceneObject* active = eng::SceneObject::Create("ActiveTransformRoot", root);
  popup->ActiveTransformRoot = active->AddComponent<eng::LayoutRect>();
  return root;
}

// A counter T of the type on the base canvas of the started window stack, its own rectangle
// what it lifts and where rewards land; off screen far to the right when asked. `fill` sets
// the counter up before it is switched on.
template <class T>
T* PlaceCounter(CurrencyEffectType type, const std::string& name, bool onScreen = true,
                const std::function<void(T&)>& fill = {}) {
  // The UI camera looks at the canvases so that one world unit is one pixel.
  eng::Camera* camera = UIManager::Instance()->UICamera();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(960);
  camera->GetTransform()->SetPosition({540, 960, -10});
  eng::Canvas* canvas = UIManager::Instance()->GetCanvas(eUILayer::BASE);
  eng::SceneObject* object = eng::SceneObject::Create(name, canvas->GetSceneObject());
  object->SetActive(false);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({100, 100});
  rect->SetAnchoredPosition({onScreen ? 0.0f : 50000.0f, 0});
  auto* target = object->AddComponent<T>();
  target->Type = type;
  target->ActiveTransform = rect;
  target->EndPoint = rect;
  if (fill) fill(*target);
  object->SetActive(true);
  eng::Canvas::ForceUpdateCanvases();  // the canvas takes the screen's size
  return target;
}

class CurrencyCollectTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // Cash amounts are written in the region's money.
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    eng::TemplateRegistry::Register("Coin", [] { return eng::SceneObject::Create("Coin"); });
    coin_ = std::make_shared<eng::ObjectTemplate>("Prefabs/Coin.prefab", "Coin");
    Template("g-fly", "Effect_UI_Currency", [this] { return FlyWindow(); });
    Template("g-collect", "Collect_UI_Currency", CollectPopupTemplate);
    Template("g-temp-ticket", "Temp_Ticket", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Temp_Ticket");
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
      ++temporaryBuilt_;
      return root;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Currency": {"Collect_UI_Currency": "g-collect"}, "m_VIP": {"Popup_UIVIP_Exchange_Effect": "g-exchange"}})");
    Settings<Corvel::App::Settings_Outgame>(OutgameJson());
  }

  // Order Cash, Gem, Ticket, Exp, EventPoint; every kind flies "g-fly" with up to 3 copies.
  virtual std::string OutgameJson() {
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

  eng::SceneObject* FlyWindow() {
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
    window->_overEffectParent = eng::SceneObject::Create("OverParent", root)->AddComponent<eng::LayoutRect>();
    window->_currencyEffectOpenSoundCode = templateStartSound_;
    window->_resuseOption = reuseOption_;
    return root;
  }
  static Corvel::UIKit::Amount_UI_Currency* AmountWidget(eng::SceneObject* parent, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    auto* amount = object->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
    amount->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    return amount;
  }

  // A counter on the base canvas; off screen far to the right when asked.
  LoggingTarget* Counter(CurrencyEffectType type, const std::string& name, bool onScreen = true) {
    return PlaceCounter<LoggingTarget>(type, name, onScreen, [this, &name](LoggingTarget& target) {
      target.journal = &journal_;
      target.name = name;
    });
  }

  // Sounds the effect plays, into the journal as "sound <code>".
  void HearSounds(std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
      std::string line = std::string("sound ") + code;
      Corvel::UIKit::Manager_Sound::Instance().SetPlaySoundAction(code, [this, line] { journal_.Add(line); });
    }
  }

  std::vector<std::string> LinesOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : journal_.lines) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  static Corvel::UIKit::Collect_UI_Currency* OpenPopup() {
    return UIManager::Instance()->GetUIBase<Corvel::UIKit::Collect_UI_Currency>(eUILayer::BASE);
  }
  static Corvel::UIKit::Effect_UI_Currency* FlyingWindow() {
    return UIManager::Instance()->GetUIBase<Corvel::UIKit::Effect_UI_Currency>(eUILayer::BASE);
  }

  std::shared_ptr<eng::ObjectTemplate> coin_;
  Journal journal_;
  int temporaryBuilt_ = 0;
  std::string templateStartSound_;
  Corvel::UIKit::UIReuseOption reuseOption_ = Corvel::UIKit::UIReuseOption::AlwaysReuse;
};

}  // namespace currency_collect_fixture

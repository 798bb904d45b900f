// The set-up of the collect tests: the collect popup, the fly effect window with its emitter
// and a coin, a temporary ticket counter, the out-game settings (order, templates, counts,
// sounds), and counters on the base canvas that log what they are told.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/settings_outgame.h"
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
  float Value() override;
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
  void OnSetValueinternal(const rt::Decimal& value, const rt::Box&) override;
  void OnUpdateValueInternal(const rt::Decimal& value, const rt::Box&) override;
  void OnUpdateResultValueInternal(const rt::Decimal& value, const rt::Box&) override;
  eng::task::Task<void> EffectBeforeComplete(Corvel::UIKit::CurrencyInfo) override;

 private:
  void Write(const char* call, const rt::Decimal& value);
};

// The shipped collect popup template (listed under "g-collect" by the tests): the popup with the
// root its counters are lifted to while a collect runs.
eng::SceneObject* CollectPopupTemplate();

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
  CurrencyCollectTest();
  ~CurrencyCollectTest() override;
  void SetUp() override;

  // Order Cash, Gem, Ticket, Exp, EventPoint; every kind flies "g-fly" with up to 3 copies.
  virtual std::string OutgameJson();

  eng::SceneObject* FlyWindow();
  static Corvel::UIKit::Amount_UI_Currency* AmountWidget(eng::SceneObject* parent,
                                                         const char* name);

  // A counter on the base canvas; off screen far to the right when asked.
  LoggingTarget* Counter(CurrencyEffectType type, const std::string& name, bool onScreen = true);

  // Sounds the effect plays, into the journal as "sound <code>".
  void HearSounds(std::initializer_list<const char*> codes);

  std::vector<std::string> LinesOf(const std::string& prefix) const;

  static Corvel::UIKit::Collect_UI_Currency* OpenPopup();
  static Corvel::UIKit::Effect_UI_Currency* FlyingWindow();

  std::shared_ptr<eng::ObjectTemplate> coin_;
  Journal journal_;
  int temporaryBuilt_ = 0;
  std::string templateStartSound_;
  Corvel::UIKit::UIReuseOption reuseOption_ = Corvel::UIKit::UIReuseOption::AlwaysReuse;
  // The test window's advertisement animation (seconds; 0 builds the window without one).
  float adsAnimationSeconds_ = 1.0f;
};

}  // namespace currency_collect_fixture

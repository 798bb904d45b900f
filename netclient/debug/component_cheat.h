// A diagnostic component: flashes a text for half a second on the first text element among
// its object's children, and, when switched on, draws a panel for trying vibrations. The
// panel is drawn through an immediate-mode GUI port (tests fill it with a recorder) and
// vibrates through the vibration port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/tasks/routine.h"

namespace eng {
class Label;
}

namespace Corvel::Client {

// The immediate-mode GUI calls the panel makes, in layout order.
class IImmediateGui {
 public:
  virtual ~IImmediateGui() = default;
  virtual void Space(float pixels) = 0;
  virtual void BeginHorizontal() = 0;
  virtual void EndHorizontal() = 0;
  virtual void BeginVertical(float width, float height) = 0;
  virtual void EndVertical() = 0;
  virtual float HorizontalSlider(float value, float min, float max, float width) = 0;
  virtual void Label(const std::string& text) = 0;
  virtual std::string TextArea(const std::string& text, float width, float height) = 0;
  virtual bool Button(const std::string& text, float width, float height) = 0;
};

// Application start-up's vibration manager.
class IVibration {
 public:
  virtual ~IVibration() = default;
  virtual void Vibrate(int32_t strength, int64_t milliseconds) = 0;
};

class Component_Cheat final : public eng::Behaviour {
 public:
  void ShowText(std::string text);
  // One GUI pass: draws the vibration panel while it is switched on.
  void OnGUI(IImmediateGui& gui, IVibration* vibration);

  bool _drawVibrateSlider = false;
  int32_t _vibrateStrength = 1;
  int64_t _vibrateLength = 20;

  bool IsShowing() const { return _coShowText.IsRunning(); }

 protected:
  void OnCreate() override;

 private:
  eng::task::Task<void> ShowRoutine(std::string text);

  eng::Label* _text = nullptr;
  eng::task::Routine _coShowText;
};

}  // namespace Corvel::Client

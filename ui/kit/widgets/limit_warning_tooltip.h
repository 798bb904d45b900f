// The warning bubble an extended input field shows when its text reaches the character limit:
// "error_tooltip_maxtype_text" on the system layer over the field. It follows the field as the
// field moves and is forgotten once it is removed. A copied field starts without one.
//
//   LimitWarningTooltip m_TextLimitTooltip;
//   m_TextLimitTooltip.Open(*this);     // at the limit
//   m_TextLimitTooltip.Follow(*this);   // the field moved
//   m_TextLimitTooltip.Release();       // closes it
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace eng {
class Component;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Tool_Tip;

class LimitWarningTooltip {
 public:
  LimitWarningTooltip() = default;
  LimitWarningTooltip(const LimitWarningTooltip&) {}
  LimitWarningTooltip& operator=(const LimitWarningTooltip&) { return *this; }
  ~LimitWarningTooltip() { Forget(); }

  // Opens the bubble over the field, closing one still open.
  void Open(eng::Component& field);
  // Closes the bubble.
  void Release();
  // Keeps the bubble where it stood against the field.
  void Follow(const eng::Component& field);
  // Stops hearing of the bubble without closing it (its field goes away).
  void Forget();
  Popup_UI_Tool_Tip* Get() const { return tip_.Get(); }

 private:
  void OnRemoved();

  eng::ObjPtr<Popup_UI_Tool_Tip> tip_;
  eng::Vector3 offset_;
};

}  // namespace Corvel::UI

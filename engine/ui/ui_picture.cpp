#include "engine/ui/ui_picture.h"

#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"

namespace eng {

namespace ui_picture_detail {

// A text on one line, quoted: line breaks and quotes shown escaped, so a line stays a line.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      continue;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ShownText(const SceneObject& object) {
  const Label* label = object.GetComponent<Label>();
  if (!label || !label->IsActiveAndEnabled() || label->Text().empty()) return "";
  return Quoted(label->Text());
}

bool SwitchedOff(const SceneObject& object) {
  for (const Selectable* control : object.GetComponents<Selectable>()) {
    if (control->IsActiveAndEnabled() && !control->IsInteractable()) return true;
  }
  return !CanvasGroup::AllowsInteraction(&object);
}

class Walk {
 public:
  Walk(const SceneObject& root, const UiPicture::LeaveOut& leave_out)
      : root_(root), leave_out_(leave_out) {
    Count(root);
  }

  void Visit(const SceneObject& object, int depth, std::string* owner_texts) {
    if (!UiPicture::Visible(object) || (leave_out_ && leave_out_(object))) return;
    const std::string text = ShownText(object);
    if (UiPicture::Tappable(object)) {
      std::string texts;
      if (!text.empty()) texts += " " + text;
      const std::size_t at = lines_.size();
      lines_.emplace_back();
      for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), depth + 1, &texts);
      lines_[at] =
          Indent(depth) + "[" + TapName(object) + (SwitchedOff(object) ? " off]" : "]") + texts;
      return;
    }
    if (!text.empty()) {
      if (owner_texts) {
        *owner_texts += " " + text;
      } else {
        lines_.push_back(Indent(depth) + text);
      }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), depth, owner_texts);
  }

  std::string Text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\n";
    return out;
  }

 private:
  static std::string Indent(int depth) {
    return std::string(static_cast<std::size_t>(depth > 0 ? depth : 0) * 2, ' ');
  }

  void Count(const SceneObject& object) {
    ++names_[object.Name()];
    for (int i = 0; i < object.ChildCount(); ++i) Count(*object.GetChild(i));
  }

  std::string TapName(const SceneObject& object) const {
    if (names_.at(object.Name()) < 2) return object.Name();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
      if (names_.at(above->Name()) < 2 && Below(*above, object.Name()) == 1)
        return above->Name() + "/" + object.Name();
      if (above == &root_) break;
    }
    return object.Name();
  }

  static int Below(const SceneObject& object, const std::string& name) {
    int found = 0;
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = *object.GetChild(i);
      found += (child.Name() == name) + Below(child, name);
    }
    return found;
  }

  const SceneObject& root_;
  const UiPicture::LeaveOut& leave_out_;
  std::map<std::string, int> names_;
  std::vector<std::string> lines_;
};

}  // namespace ui_picture_detail

std::string UiPicture::Of(const SceneObject& object, int depth, const LeaveOut& leaveOut) {
  ui_picture_detail::Walk walk(object, leaveOut);
  walk.Visit(object, depth, nullptr);
  return walk.Text();
}

bool UiPicture::Tappable(const SceneObject& object) {
  auto* live = const_cast<SceneObject*>(&object);
  return ExecuteEvents::HasHandler<IPointerClickHandler>(live) ||
         ExecuteEvents::HasHandler<IPointerDownHandler>(live);
}

bool UiPicture::SwitchedOff(const SceneObject& object) {
  return ui_picture_detail::SwitchedOff(object);
}

bool UiPicture::Visible(const SceneObject& object) {
  return object.IsAlive() && object.ActiveInHierarchy() &&
         CanvasGroup::EffectiveAlpha(&object) > 0.0f;
}

}  // namespace eng

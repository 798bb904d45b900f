// The copy-and-paste bubble of an input field: Copy and Paste buttons, placed at a target
// rectangle or a world position, no timer and no text. Copy is offered only with selected
// text and Paste only with clipboard text. With "DelayedRemove" its removal waits one frame,
// and removing it again meanwhile does nothing.
//
//   auto* tip = Clipboard_UI_Tool_Tip::GetUITooltip(caretWorld, this, selected, clipboard);
//   tip->MoveTo(newCaretWorld);
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace eng {
class Button;
}

namespace Corvel::UI {

class Clipboard_UI_Tool_Tip : public Popup_UI_Tool_Tip {
 public:
  static constexpr const char* ClipboardListener = "ClipboardListener";
  static constexpr const char* SelectedText = "SelectedText";
  static constexpr const char* ClipboardText = "ClipboardText";
  static constexpr const char* DelayedRemove = "DelayedRemove";

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnCopy(const std::string& text) = 0;
    virtual void OnPaste(const std::string& text) = 0;
  };

  eng::ObjPtr<eng::Button> _buttonCopy;
  eng::ObjPtr<eng::Button> _buttonPaste;

  // Open the clipboard template on the system layer (null when it cannot be opened).
  static Clipboard_UI_Tool_Tip* GetUITooltip(eng::LayoutRect* target, IListener* listener,
                                             const std::string& selectedText = "",
                                             const std::string& clipboardText = "");
  static Clipboard_UI_Tool_Tip* GetUITooltip(const eng::Vector3& position, IListener* listener,
                                             const std::string& selectedText = "",
                                             const std::string& clipboardText = "");
  static void UITooltip(eng::LayoutRect* target, IListener* listener,
                        const std::string& selectedText = "",
                        const std::string& clipboardText = "");
  static void UITooltip(const eng::Vector3& position, IListener* listener,
                        const std::string& selectedText = "",
                        const std::string& clipboardText = "");

  bool IgnoreTransparentBack() const override { return !IsPopup(); }
  void OnEnter() override;
  void OnExit() override;
  void Remove() override;

  // Places the bubble and sets the buttons again.
  void Init();
  // Puts the bubble above a world position, its arrow at the position.
  void MoveTo(const eng::Vector3& position);
  void OnClicked_Copy();
  void OnClicked_Paste();
  std::string GetSelectedText() const;
  std::string GetClipboardText() const;
  IListener* GetListener() const;

 private:
  static Clipboard_UI_Tool_Tip* Open(UIParams params);
  void SetButtons();
  eng::task::Task<void> RemoveNextFrame();

  bool _isRemoving = false;
  eng::task::Routine _removing;
};

}  // namespace Corvel::UI

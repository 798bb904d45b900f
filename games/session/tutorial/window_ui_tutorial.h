// The window a running tutorial draws through, opened over whatever screen is showing: a dim
// image, the focus overlay, the cursor, the text boxes (the active game skin's own and a common
// one), the skip button, extra text boxes and objects by id, a touch blocker, and a root for
// everything the tutorial's steps create. Closing it destroys what they created.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/ui_base.h"
#include "games/session/tutorial/ui_text_box.h"
#include "net/protocol/shared_values.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace eng {
class Button;
class Image;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {

class UICursor;
class UIFocus;

// One game's look of the window.
struct TutorialUI {
  Shared::GameType GameType = Shared::GameType::SOLITAIRE;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<UITextBox> TextBox;
  eng::ObjPtr<eng::Button> SkipButton;
};

class Window_UI_Tutorial : public eng::Cloneable<Window_UI_Tutorial, UIBase> {
 public:
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Common/Prefab_Bundle/Window_UI_Tutorial";

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnSkip() = 0;
  };
  class IDimClickHandler {
   public:
    virtual ~IDimClickHandler() = default;
    virtual void OnDim() = 0;
  };

  eng::Color Normal = eng::Color::Clear();
  eng::Color Dim{0.0f, 0.0f, 0.0f, 0.7f};
  eng::ObjPtr<eng::Image> DimImage;
  eng::ObjPtr<eng::SceneObject> UIRoot;
  eng::ObjPtr<UIFocus> Focus;
  eng::ObjPtr<UICursor> Cursor;
  eng::ObjPtr<UITextBox> CommonTextBox;
  std::vector<TutorialUI> TutorialUIs;
  // From the active skin once the window is open.
  eng::ObjPtr<eng::Button> SkipButton;
  eng::ObjPtr<UITextBox> TextBox;

  bool IsPopup() const override { return true; }
  bool IsBackButton() const override { return true; }
  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override {}
  void OnExit() override;
  // Offers to quit the application; never handled.
  bool OnBackButton() override;

  void Open(IListener* listener);
  void SetUI();
  // The last skin of the client's game type (each skin shown exactly when it is that one);
  // none when no skin matches.
  const TutorialUI* GetTutorialUI();
  void ResetUI();
  void SetDimHandler(IDimClickHandler* handler) { _dimHandler = handler; }
  IDimClickHandler* DimHandler() const { return _dimHandler; }
  eng::SceneObject* GetUIRoot() const { return UIRoot.Get(); }
  void ClearUIRoot();

  void OnClickSkip();
  void OnClickDim();

  void SetDim(bool show, bool dark, float x, float y);
  void Button_Set_Skip(bool show);
  void Disabler_Add(float seconds);
  void Disabler_Remove();
  const std::shared_ptr<UIKit::Disabler_Touch>& TouchDisabler() const { return _touchDisabler; }

  void SetCursor(bool show, eng::LayoutRect* rect);
  void SetCursor(bool show, eng::LayoutRect* rect, float x, float y);
  void SetCursorFlip(bool show, bool flip);
  void PatrolCursor(bool show, eng::LayoutRect* rect);
  // A copy of the cursor on rect; none without a cursor or rect.
  UICursor* AddCursor(eng::LayoutRect* rect);

  void SetText(bool show, const std::string& anchorName, float x, float y, const std::string& key,
               ArrowDir arrow);
  void SetText(bool show, float x, float y, const std::string& key, ArrowDir arrow);
  void SetCommonLocaleText(bool show, const std::string& anchorName, float x, float y,
                           const std::string& key, ArrowDir arrow);
  void SetCommonLocaleText(bool show, float x, float y, const std::string& key, ArrowDir arrow);
  void Text_Set_Common(bool show, const std::string& anchorName, float x, float y,
                       const std::string& text, ArrowDir arrow);
  void Text_Set_Common(bool show, float x, float y, const std::string& text, ArrowDir arrow);

  void CreateText(int32_t id, const std::string& anchorName, float x, float y,
                  const std::string& key, ArrowDir arrow);
  void DestroyIfExist(int32_t id);
  void DestoryText(int32_t id) { DestroyIfExist(id); }
  UITextBox* ExtraText(int32_t id) const;
  int ExtraTextCount() const;

  void AddUITransform(int32_t id, eng::SceneObject* object);
  void DestoryUITransform(int32_t id);
  eng::SceneObject* UITransform(int32_t id) const;

  // The give-up box; OK quits the application.
  eng::task::Task<void> ShowExitConfirmPopup();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  IListener* _listener = nullptr;
  IDimClickHandler* _dimHandler = nullptr;
  std::map<int32_t, eng::ObjPtr<UITextBox>> _textBoxContainer;
  std::map<int32_t, eng::ObjPtr<eng::SceneObject>> _transformContainer;
  std::shared_ptr<UIKit::Disabler_Touch> _touchDisabler;
};

// On the dim image: hands its clicks to the tutorial window above it.
class Dim_Click_Relay : public eng::Cloneable<Dim_Click_Relay>, public eng::IPointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& data) override;
};

}  // namespace Corvel::Data

/*
 * Shows the explanation text with its arrow. The forms taking a key look the text up and pass it
 * to the OpenText forms, which switch Root on, place it, and fill label and arrows through Show.
 * Closing only hides Root; the old text and arrow stay until the next opening.
 */
#include "games/session/tutorial/ui_text_box.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"

namespace Corvel::Data {

void UITextBox::Open(const std::string& anchorName, float x, float y, const std::string& key,
                     ArrowDir arrow) {
  OpenText(anchorName, x, y, Manager_Localize::Instance().GetString(key), arrow);
}

void UITextBox::OpenText(const std::string& anchorName, float x, float y, const std::string& text,
                         ArrowDir arrow) {
  eng::SceneObject* anchor =
      anchorName.empty() ? nullptr : eng::SceneObject::FindInWorld(anchorName);
  // Without an anchor nothing changes, so a box that was already open stays open with its old
  // text.
  if (!anchor || !Root) return;
  Root->SetActive(true);
  eng::Transform* transform = Root->GetTransform();
  // The world position is copied first and the offset added in local units: local (120, 40) with
  // (0, -60) becomes (120, -20), keeping z.
  transform->SetPosition(anchor->GetTransform()->Position());
  eng::Vector3 local = transform->LocalPosition();
  transform->SetLocalPosition({local.x + x, local.y + y, local.z});
  Show(text, arrow);
}

void UITextBox::Open(float x, float y, const std::string& key, ArrowDir arrow) {
  OpenText(x, y, Manager_Localize::Instance().GetString(key), arrow);
}

void UITextBox::OpenText(float x, float y, const std::string& text, ArrowDir arrow) {
  if (!Root) return;
  Root->SetActive(true);
  Root->GetTransform()->SetLocalPosition({x, y, 0.0f});
  Show(text, arrow);
}

void UITextBox::Show(const std::string& text, ArrowDir arrow) {
  if (Text) Text->SetText(text);
  SetArrow(arrow);
}

void UITextBox::SetArrow(ArrowDir arrow) {
  for (Transform_Arrow& entry : List) {
    // Every entry is set, so the previous arrow goes off. A direction without an entry leaves all
    // pictures hidden.
    if (entry.Transform) entry.Transform->SetActive(entry.Arrow == arrow);
  }
}

void UITextBox::Close() {
  if (Root) Root->SetActive(false);
}

bool UITextBox::IsOpen() const {
  return Root && Root->ActiveSelf();
}

void UITextBox::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(Text);
  for (Transform_Arrow& entry : List) remap.Remap(entry.Transform);
}

}  // namespace Corvel::Data

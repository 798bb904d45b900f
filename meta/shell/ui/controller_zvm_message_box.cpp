/*
 * Builds and drives a message box that holds several layouts at once, with one of them on screen.
 * The setters pass their values on to all layouts, so a change of layout keeps the content, and
 * many return the box so that calls can be chained. Create copies a temporary template and
 * initialises the copy; SetupMessageBoxFromConfig can then fill it from one record. Ticks and
 * typed text are mirrored from the layout that took them to the others. Closing starts in Dismiss
 * or in the UI manager and ends in FinishDismissal, and since the caller's actions may destroy the
 * box on the way, the code checks a handle to itself after running them.
 */
#include "meta/shell/ui/controller_zvm_message_box.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"

namespace ZVM::Shell {

namespace controller_zvm_message_box {
using Easing = KVX::KVXTweenerBase::TweenEasing;
using Devices = KVX::KVXLayout::LayoutDevices;
using Orientations = KVX::KVXLayout::LayoutOrientations;

using eng::UiBuilder;

KVX::KVXTMPButton* ButtonIn(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                            eng::Vector2 size, const char* caption) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, position, size);
  auto* image = object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  button->SetTargetGraphic(image);
  // BuildLayout takes the text link's label from this field, so it has to be set here.
  button->label = UiBuilder::Text(object, "Caption", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  button->label->SetText(caption);
  return button;
}

// One layout of the shell's template, a panel of the given width.
Elements_ZVM_Message_Box* BuildLayout(eng::SceneObject* parent, const char* name, Devices device,
                                      float width, float maxTextHeight) {
  eng::SceneObject* root = eng::SceneObject::Create(name, parent);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {width, 1200});
  auto* layout = root->AddComponent<Elements_ZVM_Message_Box>();
  // GetButtonStyleForColor later reads this device to choose between phone and tablet styles. The
  // orientation is left open, so one layout serves both portrait and landscape.
  layout->_layoutType =
      KVX::KVXLayout(device, Orientations::Any, KVX::KVXLayout::LayoutAspectRatios::Any);
  auto params = std::make_shared<KVX::KVXPresentationParams>();
  // The box fades in place: its slide stays at the centre for as long as the fade lasts.
  params->_presentParameters =
      KVX::KVXPresentationParameter(Controller_ZVM_Message_Box::ALPHA_FADE_DURATION, Easing::Linear,
                                    KVX::KVXAnchor::Center, KVX::KVXAnchor::Center);
  // The dismissal lasts as long as the presentation, which gives the fade-out in
  // ViewWillBeDismissed its time too.
  params->_dismissParameters = params->_presentParameters;
  layout->presentationParams = params;
  // Leaves a margin of 40 on either side: a panel of 1000 has 920 for its content.
  const float inner = width - 80.0f;
  layout->titleText = UiBuilder::Text(root, "Title", {0, 500}, {inner, 120});
  layout->mainText = UiBuilder::Text(root, "MainText", {0, 280}, {inner, 300});
  layout->mainTextMaxHeightLayoutElement =
      layout->mainText->GetSceneObject()->AddComponent<eng::LayoutElement>();
  layout->mainTextMaxHeight = maxTextHeight;
  eng::LayoutRect* imageRect =
      eng::LayoutRect::Of(UiBuilder::Node(root, "MainImage", {0, 60}, {200, 200}));
  layout->mainImage = imageRect->GetSceneObject()->AddComponent<eng::RawImage>();
  auto* imageSize = imageRect->GetSceneObject()->AddComponent<eng::LayoutElement>();
  imageSize->SetMinWidth(200);
  imageSize->SetMinHeight(200);

  eng::SceneObject* secondary = UiBuilder::Node(root, "SecondaryText", {0, -80}, {inner, 80});
  layout->secondaryTextGroup = secondary;
  // The two halves meet in the middle: with an inner width of 920, each is 460 wide and they are
  // centred at -230 and 230.
  layout->secondaryTextBold = UiBuilder::Text(secondary, "Bold", {-inner / 4, 0}, {inner / 2, 80});
  layout->secondaryTextGrey = UiBuilder::Text(secondary, "Grey", {inner / 4, 0}, {inner / 2, 80});
  // The optional parts are built hidden, so a box that never uses them does not show them empty.
  secondary->SetActive(false);

  eng::SceneObject* checkBox = UiBuilder::Node(root, "CheckBox", {0, -160}, {inner, 70});
  auto* check = checkBox->AddComponent<eng::Image>();
  layout->checkBoxToggle = checkBox->AddComponent<eng::Toggle>();
  layout->checkBoxToggle->SetTargetGraphic(check);
  layout->checkBoxText = UiBuilder::Text(checkBox, "Label", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  checkBox->SetActive(false);

  eng::SceneObject* link = UiBuilder::Node(root, "TextLink", {0, -230}, {inner, 60});
  layout->textLinkGroup = link;
  layout->textLinkButton = ButtonIn(link, "LinkButton", {0, 0}, {inner, 60}, "");
  // The link's text is the button's own caption, so both fields name the same label.
  layout->textLinkText = layout->textLinkButton->label;
  link->SetActive(false);

  eng::SceneObject* field = UiBuilder::Node(root, "InputField", {0, -310}, {inner, 100});
  field->AddComponent<eng::Image>();
  layout->inputField = field->AddComponent<eng::InputField>();
  layout->inputField->SetTextComponent(
      UiBuilder::Text(field, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  field->SetActive(false);
  layout->inputErrorText = UiBuilder::Text(root, "InputError", {0, -390}, {inner, 50});
  // The error line hangs directly under the root and not under the input field, so it has to be
  // hidden on its own.
  layout->inputErrorText->GetSceneObject()->SetActive(false);

  // The buttons share the inner width with a gap of 40. For a panel of 1000 each is 440 wide,
  // centred at -240 and 240, so they cover -460 to -20 and 20 to 460.
  const float buttonWidth = (inner - 40.0f) / 2.0f;
  layout->button1 =
      ButtonIn(root, "Button1", {-(buttonWidth + 40.0f) / 2, -500}, {buttonWidth, 130}, "OK");
  layout->button2 =
      ButtonIn(root, "Button2", {(buttonWidth + 40.0f) / 2, -500}, {buttonWidth, 130}, "Cancel");
  return layout;
}

// A plain picture of one colour, for a button's background.
std::shared_ptr<eng::Sprite> PlainSprite(const char* name, const eng::Color& color) {
  // One colour looks the same at any size, so a tiny texture is enough to stretch over a button.
  constexpr int kSide = 4;
  auto texture = std::make_shared<eng::Texture2D>(kSide, kSide);
  texture->Fill(eng::Color32(color));
  texture->Apply();
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, kSide, kSide));
  sprite->SetName(name);
  return sprite;
}
}  // namespace controller_zvm_message_box

using controller_zvm_message_box::BuildLayout;
using controller_zvm_message_box::Devices;
using controller_zvm_message_box::Easing;
using controller_zvm_message_box::Orientations;
using controller_zvm_message_box::PlainSprite;

Controller_ZVM_Message_Box* Controller_ZVM_Message_Box::CreateDefaultTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("MessageBox");
  // Switched off before any component is added, so the template itself never appears; Create
  // switches on only the copy.
  root->SetActive(false);
  // Anchored from corner to corner with no size of its own, so the box covers its parent.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Init looks this group up and Fade works on its alpha; without it the box would appear and
  // vanish with no fade.
  root->AddComponent<eng::CanvasGroup>();
  auto* box = root->AddComponent<Controller_ZVM_Message_Box>();
  box->buttonStyleData = DefaultButtonStyles();
  eng::SceneObject* layouts = eng::SceneObject::Create("Layouts", root);
  // The layouts under this node are sources to copy from, so the node stays inactive.
  layouts->SetActive(false);
  box->layoutPrefabs.emplace_back(BuildLayout(layouts, "Phone", Devices::Phone, 1000, 600));
  box->layoutPrefabs.emplace_back(BuildLayout(layouts, "Tablet", Devices::Tablet, 1200, 500));
  return box;
}

std::shared_ptr<const Data_ZVM_Message_Box_Button_Style>
Controller_ZVM_Message_Box::DefaultButtonStyles() {
  // In the colours a system colour converts from (ConvertSystemColorToButtonColor).
  const std::pair<const char*, eng::Color> looks[] = {
      {"Blue", {0.0f, 0.0f, 1.0f, 1.0f}},
      {"Green", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"Red", {1.0f, 0.0f, 0.0f, 1.0f}},
      {"Grey", {0.5f, 0.5f, 0.5f, 1.0f}},
      {"Gold", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}}};
  // A look's place in the table is its index in both style arrays, while the fallback below
  // indexes the same array by ButtonColor. The table therefore has to keep the order of that enum,
  // and a new colour needs an entry in both.
  auto styles = std::make_shared<Data_ZVM_Message_Box_Button_Style>();
  styles->Initialize();
  for (size_t i = 0; i < std::size(looks); ++i) {
    // The phone and tablet styles share one sprite for each colour.
    const std::shared_ptr<eng::Sprite> sprite = PlainSprite(looks[i].first, looks[i].second);
    styles->phoneStyles[i].sprite = sprite;
    styles->tabletStyles[i].sprite = sprite;
  }
  styles->fallbackStyle = styles->phoneStyles[static_cast<size_t>(ButtonColor::Grey)];
  return styles;
}

Controller_ZVM_Message_Box* Controller_ZVM_Message_Box::Create(eng::SceneObject* parent) {
  Controller_ZVM_Message_Box* templ = CreateDefaultTemplate();
  // Held by a handle, because switching the box on or initialising it runs code that may destroy
  // it.
  eng::ObjPtr<Controller_ZVM_Message_Box> box(eng::InstantiateComponent(templ, parent, false));
  if (!box) {
    // The copy failed, so the template is removed here and not left behind in the scene.
    eng::DestroyImmediate(templ->GetSceneObject());
    return nullptr;
  }
  box->GetSceneObject()->SetName("MessageBox");
  // Used when there is no UI manager to ask: a phone held upright, with a default-constructed set
  // of supported layouts.
  KVX::KVXLayout current(Devices::Phone, Orientations::Portrait,
                         KVX::KVXLayout::LayoutAspectRatios::Any);
  KVX::KVXLayout supported;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    current = KVX::KVXUIManager::currentLayout;
    supported = ui->supportedLayouts();
  }
  box->GetSceneObject()->SetActive(true);
  // The layouts are copied from the template's at the initialisation.
  if (box) box->Init(current, supported);
  // The template has to outlive Init; removed any earlier, it would take the layouts away before
  // they were copied.
  eng::DestroyImmediate(templ->GetSceneObject());
  // Null if the box was destroyed while it was switched on or initialised.
  return box.Get();
}

// Lists what a copy takes over. Members left out, such as the running fade, the loaded image's
// handle and the closing flags, start afresh. A copied handle would let two boxes release the same
// image, and copied flags could make a new box count as already closing. A new member has to be
// added here if copies should keep it.
Controller_ZVM_Message_Box::Controller_ZVM_Message_Box(const Controller_ZVM_Message_Box& other)
    : KVX::KVXIUpdatable(other),
      Cloneable(other),
      KVX::KVXIPresentableUIView(other),
      KVX::KVXIDimmableView(other),
      KVX::KVXIPopup(other),
      buttonStyleData(other.buttonStyleData),
      imageFilePath(other.imageFilePath),
      rootGroup(other.rootGroup),
      isCancelable(other.isCancelable),
      cancelAction(other.cancelAction),
      onDismissedAction(other.onDismissedAction),
      onDismissedCompleteAction(other.onDismissedCompleteAction),
      currConfig(other.currConfig) {}

void Controller_ZVM_Message_Box::Init(const KVX::KVXLayout& currentLayout,
                                      const KVX::KVXLayout& supportedLayouts) {
  // The base Init and the layouts' own Init run foreign code, so the box checks after each that it
  // still exists.
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  KVXMultiLayoutUI<Elements_ZVM_Message_Box>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Looked up on this box's own object, so a copy fades itself and not its template.
  rootGroup = GetComponent<eng::CanvasGroup>();
  ForEachLayout([](Elements_ZVM_Message_Box* layout) { layout->Init(); });
  if (!self) return;
  // The application's name is the title until SetTitle or a record replaces it.
  SetTitle(eng::Application::productName());
  // Ticking one layout's checkbox ticks every layout's; the ones already matching stay quiet.
  ForEachLayout([self](Elements_ZVM_Message_Box* layout) {
    layout->SetCheckBoxOnValueChangedListener([self](bool isOn) {
      // Setting the other layouts can call this listener again. The flag cuts that echo off, so
      // the mirroring happens once and the player's change is reported once.
      if (!self || self->syncingCheckBoxes) return;
      self->syncingCheckBoxes = true;
      self->ForEachLayout(
          [isOn](Elements_ZVM_Message_Box* other) { other->SetCheckBoxChecked(isOn); });
      if (!self) return;
      // Lowered before the record's listener runs, so a tick made by that listener is mirrored
      // too. The listener runs from a local copy, as it may destroy the box.
      self->syncingCheckBoxes = false;
      // The record's listener hears the player's change once, whichever layout took it.
      if (const std::function<void(bool)> changed = self->checkBoxChangedAction) changed(isOn);
    });
  });
}

void Controller_ZVM_Message_Box::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  KVXMultiLayoutUI<Elements_ZVM_Message_Box>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // The base has switched layouts by now, so this is the new one, and its text is laid out for the
  // first time on screen or anew.
  if (Elements_ZVM_Message_Box* shown = currentlyDisplayedElement()) shown->PerformTextLayout();
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetTitle(const std::string& title) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetTitle(title); });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetMainText(const std::string& text) {
  // An empty text leaves the present one standing; it does not clear it.
  if (text.empty()) return *this;
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetMainText(text); });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetMainTextAutoSize(bool autoSize) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetMainTextAutoSize(autoSize); });
  return *this;
}

void Controller_ZVM_Message_Box::SetMainTextLineSpacing(float spacing) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetMainTextLineSpacing(spacing); });
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetSecondaryText(
    const std::string& boldText, const std::string& greyText) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetSecondaryText(boldText, greyText); });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetImage(
    std::shared_ptr<eng::Texture2D> texture) {
  // A null texture keeps the picture as it is.
  if (!texture) return *this;
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetImage(texture); });
  return *this;
}

namespace {
// A name inside the image folder: not rooted, and no part of it climbs out with "..".
bool IsInsideImageFolder(const std::string& imageName) {
  // Both kinds of slash are refused at the front, whatever the platform.
  if (imageName.empty() || imageName.front() == '/' || imageName.front() == '\\') return false;
  // Catches roots that do not begin with a slash, such as a drive letter on Windows.
  if (std::filesystem::path(imageName).has_root_path()) return false;
  std::size_t start = 0;
  while (start <= imageName.size()) {
    const std::size_t end = imageName.find_first_of("/\\", start);
    const std::size_t stop = end == std::string::npos ? imageName.size() : end;
    // Compares a whole part, so "icons/../coin" is refused at its second part while "a..b" passes.
    if (imageName.compare(start, stop - start, "..") == 0) return false;
    // The last part has no separator after it. Going on would add one to npos, wrap start round to
    // 0 and repeat the loop without end.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}
}  // namespace

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetImage(const std::string& imageName) {
  if (!IsInsideImageFolder(imageName)) {
    KVX::KVXLogger::LogErrorFormat(
        "Messagebox image \"{0}\" refused: not a name inside the image folder", imageName);
    return *this;
  }
  std::filesystem::path joined = std::filesystem::path(imageFilePath) / imageName;
  // The generic form has forward slashes on every platform.
  std::string path = joined.generic_string();
  // "coin" becomes "coin.png" and "coin.jpg" stays. Whatever follows the last dot counts as an
  // extension, so "coin.v2" gets nothing added.
  if (!joined.has_extension()) path += ".png";
  // The earlier image goes first, so the box holds at most one loaded asset.
  UnloadImage();
  auto handle =
      KVX::AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(path, true);
  if (!handle || !handle->asset()) {
    // A handle can come back without a texture, and it is still given back before leaving.
    KVX::AssetManagement::UnloadSafely(handle);
    KVX::KVXLogger::LogErrorFormat("Messagebox image \"{0}\" not found!", imageName);
    return *this;
  }
  // Kept so that UnloadImage can release the texture when the box closes or another image is
  // loaded.
  imageAsset = handle;
  return SetImage(handle->asset());
}

void Controller_ZVM_Message_Box::ChangeImageSize(bool isRectangleImage, float portraitMultiplier,
                                                 float landscapeMultiplier) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    // Asked of each layout and not of the screen, so hidden layouts get their own size as well. A
    // layout for any orientation takes the portrait multiplier.
    const bool landscape = layout->layoutType().orientation == Orientations::Landscape;
    layout->ChangeImageSize(isRectangleImage, landscape ? landscapeMultiplier : portraitMultiplier);
  });
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetCheckBox(const std::string& labelText,
                                                                    bool isChecked) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetCheckBox(labelText, isChecked); });
  return *this;
}

bool Controller_ZVM_Message_Box::IsChecked() {
  // The first live layout answers for all, since the listener set in Init keeps their ticks alike.
  // Without a layout the answer is false.
  for (const eng::ObjPtr<Elements_ZVM_Message_Box>& layout : GetInstancedLayouts()) {
    if (layout) return layout->IsChecked();
  }
  return false;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetTextLink(const std::string& linkText,
                                                                    Action onClickAction) {
  // The action is handed over without a move, because each further layout in the loop needs it
  // again.
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetTextLink(linkText, onClickAction); });
  return *this;
}

void Controller_ZVM_Message_Box::EnableTouchOnTextLinks(
    const std::map<std::string, Action>& actions) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->EnableTouchOnTextLinks(actions); });
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetButton1(const std::string& labelText,
                                                                   Action onClickAction,
                                                                   ButtonColor color) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    // The style is looked up for each layout, as a phone and a tablet layout may differ for the
    // same colour.
    layout->SetButton1(labelText, onClickAction, GetButtonStyleForColor(color, layout));
  });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetButton2(const std::string& labelText,
                                                                   Action onClickAction,
                                                                   ButtonColor color) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    layout->SetButton2(labelText, onClickAction, GetButtonStyleForColor(color, layout));
  });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetButton1(
    const std::string& labelText, Action onClickAction, const Style_ZVM_Message_Box_Button& style) {
  // Here the caller has chosen the style, so phone and tablet layouts get the same one.
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    layout->SetButton1(labelText, onClickAction, style);
  });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetButton2(
    const std::string& labelText, Action onClickAction, const Style_ZVM_Message_Box_Button& style) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    layout->SetButton2(labelText, onClickAction, style);
  });
  return *this;
}

void Controller_ZVM_Message_Box::SetButton1Active(bool active) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetButton1Active(active); });
}

void Controller_ZVM_Message_Box::SetButton2Active(bool active) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetButton2Active(active); });
}

void Controller_ZVM_Message_Box::SetButton1Interactable(bool interactable) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetButton1Interactable(interactable); });
}

void Controller_ZVM_Message_Box::SetButton2Interactable(bool interactable) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetButton2Interactable(interactable); });
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetDismissOnButton1Click(bool dismiss) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetDismissOnButton1Click(dismiss); });
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetDismissOnButton2Click(bool dismiss) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetDismissOnButton2Click(dismiss); });
  return *this;
}

void Controller_ZVM_Message_Box::SetInputField(
    eng::InputField::ContentType contentType,
    std::function<void(const std::string&)> onValueChanged) {
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) {
    const eng::ObjPtr<Elements_ZVM_Message_Box> source(layout);
    // The listener outlives this call, so it captures handles and a copy of the callback by value,
    // while the loop around it may use references.
    layout->SetInputField(contentType, [self, source, onValueChanged](const std::string& text) {
      // The caller hears the edit first and may destroy the box in doing so, hence the check
      // before the others are updated.
      if (onValueChanged) onValueChanged(text);
      if (!self) return;
      // The other layouts show the edit without reporting it again.
      self->ForEachLayout([&](Elements_ZVM_Message_Box* other) {
        // The layout being typed in already has the text, so it is left alone.
        if (other != source.Get()) other->SetInputFieldText(text, false);
      });
    });
  });
}

void Controller_ZVM_Message_Box::SetInputFieldCustomValidation(
    eng::InputField::Validator validator) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetInputFieldCustomValidation(validator); });
}

void Controller_ZVM_Message_Box::SetInputFieldActive(bool active) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetInputFieldActive(active); });
}

void Controller_ZVM_Message_Box::SetInputFieldText(const std::string& text,
                                                   bool invokeOnValueChanged) {
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  // All layouts get the text silently first, so they agree even if no layout is on screen to
  // report it.
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetInputFieldText(text, false); });
  if (!self || !invokeOnValueChanged) return;
  // Reported once, from the layout on screen (its listener brings the others along).
  if (Elements_ZVM_Message_Box* shown = currentlyDisplayedElement())
    shown->SetInputFieldText(text, true);
}

std::string Controller_ZVM_Message_Box::GetInputFieldText() {
  // Reads the layout on screen; with none shown the result is an empty string.
  Elements_ZVM_Message_Box* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetInputFieldText() : std::string();
}

void Controller_ZVM_Message_Box::SetInputFieldCharacterLimit(int limit) {
  ForEachLayout(
      [&](Elements_ZVM_Message_Box* layout) { layout->SetInputFieldCharacterLimit(limit); });
}

void Controller_ZVM_Message_Box::SetInputErrorText(const std::string& text) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetInputErrorText(text); });
}

void Controller_ZVM_Message_Box::SetInputErrorTextActive(bool active) {
  ForEachLayout([&](Elements_ZVM_Message_Box* layout) { layout->SetInputErrorTextActive(active); });
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetCancelable(bool cancelable) {
  isCancelable = cancelable;
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetCancelAction(Action action) {
  cancelAction = std::move(action);
  return *this;
}

// This action runs when the closing begins; the one from SetOnDismissedCompleteAction runs in
// FinishDismissal, when it ends.
Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetOnDismissedAction(Action action) {
  onDismissedAction = std::move(action);
  return *this;
}

Controller_ZVM_Message_Box& Controller_ZVM_Message_Box::SetOnDismissedCompleteAction(
    Action action) {
  onDismissedCompleteAction = std::move(action);
  return *this;
}

void Controller_ZVM_Message_Box::SetupMessageBoxFromConfig(const KVX::KVXMessageBoxConfig& config) {
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  // The box keeps its own copy, which ViewWillBeShown reads later, so the caller's record need not
  // live on. The reference below points into that copy and would dangle if the box were destroyed,
  // which is why the checks for self come before further use of it.
  currConfig = config;
  const KVX::KVXMessageBoxConfig& record = *currConfig;
  SetTitle(record.headerText);
  SetMainText(record.bodyText);
  // A texture wins over a resource name when the record has both.
  if (record.iconTexture) {
    SetImage(record.iconTexture);
  } else if (!record.iconResourceName.empty()) {
    SetImage(record.iconResourceName);
  }
  if (!self) return;
  // The first button is shown in any case. With no text in the record it keeps the caption, action
  // and style it had.
  SetButton1Active(true);
  if (!record.button1Text.empty()) {
    SetButton1(record.button1Text, record.button1Action,
               ConvertSystemColorToButtonColor(record.button1Color));
  }
  // The second button depends on its text: an empty one hides it, and its action and colour are
  // then not looked at.
  if (record.button2Text.empty()) {
    SetButton2Active(false);
  } else {
    SetButton2Active(true);
    SetButton2(record.button2Text, record.button2Action,
               ConvertSystemColorToButtonColor(record.button2Color));
  }
  if (!self) return;
  if (!record.checkBoxText.empty()) {
    SetCheckBox(record.checkBoxText, record.checkBoxChecked);
  }
  // Set after SetCheckBox, so the starting tick does not reach this record's listener. It is also
  // replaced without a test: a record with no listener removes the earlier one.
  checkBoxChangedAction = record.checkBoxChangedAction;
  // Unlike the checkbox listener, the dismiss, complete and cancel actions are replaced only when
  // the record brings one, so those set earlier on the box stay.
  if (record.dismissAction) onDismissedAction = record.dismissAction;
  if (record.dismissCompleteAction) onDismissedCompleteAction = record.dismissCompleteAction;
  isCancelable = record.canBeCanceled;
  if (record.cancelAction) cancelAction = record.cancelAction;
  SetMainTextAutoSize(record.bodyTextAutoSize);
}

Controller_ZVM_Message_Box::ButtonColor Controller_ZVM_Message_Box::ConvertSystemColorToButtonColor(
    const eng::Color& color) {
  const auto same = [&color](const eng::Color& other) {
    const float r = color.r - other.r;
    const float g = color.g - other.g;
    const float b = color.b - other.b;
    const float a = color.a - other.a;
    // Compares the squared distance, alpha included, so the tolerance is a squared value too. A
    // colour of {0, 0, 0.9, 1} lies 0.01 from blue.
    return r * r + g * g + b * b + a * a < COLOR_TOLERANCE;
  };
  if (same({0, 0, 1, 1})) return ButtonColor::Blue;
  if (same({0.5f, 0.5f, 0.5f, 1})) return ButtonColor::Grey;
  if (same({1, 0, 0, 1})) return ButtonColor::Red;
  if (same({0, 1, 0, 1})) return ButtonColor::Green;
  if (same({1, 235.0f / 255.0f, 4.0f / 255.0f, 1})) return ButtonColor::Gold;
  // A colour close to none of the five also ends up grey.
  return ButtonColor::Grey;
}

Style_ZVM_Message_Box_Button Controller_ZVM_Message_Box::GetButtonStyleForColor(
    ButtonColor color, const Elements_ZVM_Message_Box* layout) const {
  // Without style data the button gets a default-constructed style.
  if (!buttonStyleData) return {};
  // No layout, or one for any device other than a tablet, takes the phone styles.
  const bool isTablet = layout != nullptr && layout->layoutType().device == Devices::Tablet;
  return buttonStyleData->styleForColor(color, isTablet);
}

void Controller_ZVM_Message_Box::Dismiss() {
  // A second call during the closing does nothing, so the actions do not run twice.
  if (dismissing_) return;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui != nullptr && ui->IsViewDisplayed(this)) {
    // The manager carries out the closing for a box on display; the actions then run from
    // ViewWillBeDismissed and ViewWasDismissed.
    ui->DismissView(this, nullptr, nullptr, true, true, true);
    return;
  }
  // Never shown: nothing will take it off the stack, so it closes here.
  dismissing_ = true;
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  // Copied because the action may destroy the box, and the member with it, while it runs.
  const Action dismissed = onDismissedAction;
  if (dismissed) dismissed();
  if (self) FinishDismissal();
}

void Controller_ZVM_Message_Box::ViewWillBeShown() {
  // The box then simply appears, with its alpha left as it is.
  if (currConfig && currConfig->skipShowAnimation) return;
  Fade(0.0f, 1.0f, Easing::Linear);
}

void Controller_ZVM_Message_Box::ViewWillBeDismissed() {
  // Set before the action runs, so an action that calls Dismiss again returns at once.
  dismissing_ = true;
  // Started ahead of the action, after which the box may no longer exist.
  Fade(1.0f, 0.0f, Easing::QuadOut);
  const Action dismissed = onDismissedAction;
  if (dismissed) dismissed();
}

void Controller_ZVM_Message_Box::ViewWasDismissed() {
  FinishDismissal();
}

void Controller_ZVM_Message_Box::FinishDismissal() {
  // Both ways of closing end here, and the flag lets the completion action and the destruction
  // happen once.
  if (finished_) return;
  finished_ = true;
  // Released before the completion action, since nothing of the box may be touched if that action
  // destroys it.
  UnloadImage();
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  const Action complete = onDismissedCompleteAction;
  if (complete) complete();
  if (self) eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Message_Box::HandleBackButtonPressed() {
  // A box that cannot be cancelled still reports the press as handled, but neither runs the cancel
  // action nor closes.
  if (!isCancelable) return true;
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  const Action cancel = cancelAction;
  // The order for a cancelled box is the cancel action, then the dismissed action, then the
  // completion action.
  if (cancel) cancel();
  if (self) Dismiss();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Message_Box::GetPresentationParams() {
  Elements_ZVM_Message_Box* shown = currentlyDisplayedElement();
  // Null while no layout is displayed.
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Message_Box::GetPresentationTarget() {
  Elements_ZVM_Message_Box* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Message_Box::Fade(float from, float to,
                                      KVX::KVXTweenerBase::TweenEasing easing) {
  // Stops the earlier fade, so two tweens never pull at the same alpha.
  if (fade_) fade_->Remove(false, false);
  fade_.reset();
  // Empty until Init has found the group; a fade asked for earlier has no effect.
  if (!rootGroup) return;
  // The fade starts from its first value at once, so no frame shows the box at its old alpha.
  rootGroup->SetAlpha(from);
  // Without a tween manager the box goes straight to its final alpha.
  if (!KVX::KVXTweenManager::instance()) {
    rootGroup->SetAlpha(to);
    return;
  }
  // Kept in fade_ so that the next fade or OnDestroy can stop it.
  fade_ = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      from, to, rootGroup.Get(), ALPHA_FADE_DURATION, 0.0f, easing);
  fade_->Start();
}

void Controller_ZVM_Message_Box::UnloadImage() {
  KVX::AssetManagement::UnloadSafely(imageAsset);
  // FinishDismissal and OnDestroy both come through here; emptying the handle keeps the second
  // from releasing the same asset again.
  imageAsset.reset();
}

void Controller_ZVM_Message_Box::OnDestroy() {
  // The tween was given a plain pointer to the canvas group, so it is stopped before the group can
  // go.
  if (fade_) fade_->Remove(false, false);
  fade_.reset();
  UnloadImage();
  // The base cleans up last, when the box has let go of its own tween and image.
  KVXMultiLayoutUI<Elements_ZVM_Message_Box>::OnDestroy();
}

void Controller_ZVM_Message_Box::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI<Elements_ZVM_Message_Box>::RemapReferences(remap);
  // The copy constructor takes this reference over from the source, so it is redirected here; Init
  // later looks the group up afresh.
  remap.Remap(rootGroup);
}

}  // namespace ZVM::Shell

/*
 * Builds the plus game's face screens as object trees in code and hands their builders to the
 * engine's registries under fixed names. The popup and page builders make a root with a controller
 * and an elements object, then add nodes and store pointers to them in the elements' fields and
 * lists, which is where the controller finds them. Positions and sizes are mostly fractions of the
 * parent node, so a part nested in a button or a row is measured against that and not against the
 * screen. Register supplies the builders and SetPaths writes paths made from the same name
 * constants, so a new popup needs an entry in both.
 */
#include "games/dice/screens/faces/template_roll_mere_faces.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "games/dice/bots/view_roll_mere_wheel.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"

namespace Rollmere::Template_Roll_Mere_Faces {

namespace {

using KVX::MakeLayoutTemplate;
using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;

// The largest die's sides: every row holds one button per side.
constexpr int kSides = 8;

// Makes a node and returns the component put on it, not the node; callers that need the node go
// through GetSceneObject. The numbers are the middle's x and y, then width and height, as
// fractions of the parent: x 0.27 with width 0.4 covers 0.07 to 0.47.
template <class C>
C* Part(eng::SceneObject* parent, const std::string& name, float x, float y, float w, float h) {
  return SharedNode(parent, name, x, y, w, h)->AddComponent<C>();
}

// The counterpart of Part for a component that fills its parent, so it follows the parent's size
// and needs no numbers.
template <class C>
C* Whole(eng::SceneObject* parent, const std::string& name) {
  return eng::UiBuilder::Stretched(parent, name)->AddComponent<C>();
}

// A face as the wheel shows it: value, wild overlay and a fading group, no button.
Button_Roll_Mere_Die_Face* WheelFace(eng::SceneObject* parent, const char* name, float x, float y,
                                     float w, float h) {
  // The button, backgroundImage and dimmerImage fields stay unset here, so code that handles wheel
  // faces together with those of FaceButton must not count on them. The group sits on the face's
  // own object and therefore fades value and overlay together.
  auto* face = Part<Button_Roll_Mere_Die_Face>(parent, name, x, y, w, h);
  face->valueImage = Whole<eng::Image>(face->GetSceneObject(), "Value");
  face->wildOverlayImage = Whole<eng::Image>(face->GetSceneObject(), "Wild");
  face->canvasGroup = face->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  return face;
}

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  // The curve holds the x scale at 1 from start to end, so playing it changes nothing to see. What
  // it gives the clip is its duration, which the customisation screen reads back through Length
  // for its closing time.
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 1, seconds, 1));
  return clip;
}

// A drag of the hand along the slider's row, one second long, towards the row's end (+1) or
// its start (-1).
std::shared_ptr<eng::AnimationClip> HandClip(const char* name, float direction) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  // Both directions start at x 0: +1 ends at 200 and -1 at -200. These are local position units,
  // unlike the fractions used to place nodes.
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 1.0f, 200.0f * direction));
  return clip;
}

// A plain picture for the parts the game's art dresses.
eng::SpritePtr Plain(const char* name) {
  // One small texture is shared by all the plain sprites, while each call makes a sprite of its
  // own, so naming one does not rename another.
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  eng::SpritePtr sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
  sprite->SetName(name);
  return sprite;
}

// A hint strip: its backing behind the text, fading as one; the backing takes no touches.
Banner_Roll_Mere_Modular_Hint* HintBanner(eng::SceneObject* parent, const char* name, float y) {
  auto* banner = Part<Banner_Roll_Mere_Modular_Hint>(parent, name, 0.5f, y, 0.9f, 0.08f);
  banner->bgImage = Whole<eng::Image>(banner->GetSceneObject(), "Background");
  banner->bgImage->SetSprite(Plain("HintBannerBackground"));
  banner->bgImage->SetRaycastTarget(false);
  banner->hintTextTMP = Whole<eng::Label>(banner->GetSceneObject(), "Text");
  banner->hintFadeTarget = banner->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  return banner;
}

// Wraps a registered name as a resource path: the wheel's becomes
// "Assets/Game/Resources/UI/Dice/Faces/Wheel.prefab". The name in the middle must remain exactly
// the one given to Register.
std::string AssetPath(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

}  // namespace

Button_Roll_Mere_Die_Face* FaceButton(eng::SceneObject* parent, const char* name, float x, float y,
                                      float w, float h) {
  // Unlike WheelFace this gives the face no canvas group; rows of these buttons fade through a
  // group on the row instead.
  auto* face = Part<Button_Roll_Mere_Die_Face>(parent, name, x, y, w, h);
  eng::SceneObject* object = face->GetSceneObject();
  // The background has to exist before the button, which takes it as its target graphic. The
  // dimmer is added last, after the value and the wild overlay it is meant to cover.
  face->backgroundImage = Whole<eng::Image>(object, "Background");
  face->button = object->AddComponent<eng::Button>();
  face->button->SetTargetGraphic(face->backgroundImage.Get());
  face->valueImage = Whole<eng::Image>(object, "Value");
  face->wildOverlayImage = Whole<eng::Image>(object, "Wild");
  face->dimmerImage = Whole<eng::Image>(object, "Dimmer");
  return face;
}

eng::SceneObject* BuildPreview() {
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Die_Face_Preview_Popup,
                                 Elements_Roll_Mere_Die_Face_Preview_Popup>("Preview");
  SharedText(made.object, "Header", 0.5f, 0.85f);
  // Eight slots share 0.8 of the width, so each is 0.1 wide. With the margin of 0.1 and the half
  // slot added below, the middles run from 0.15 for side 0 to 0.85 for side 7.
  constexpr float kWidth = 0.8f / kSides;
  for (int i = 0; i < kSides; ++i) {
    const float x = 0.1f + kWidth * (static_cast<float>(i) + 0.5f);
    // Both lists are filled in the same pass, so index i is the same column in the player's and
    // the opponent's row. A die with fewer than eight sides leaves buttons over, which the builder
    // does not hide.
    made.layout->playerDieFaceButtons.emplace_back(
        FaceButton(made.object, ("Player" + std::to_string(i)).c_str(), x, 0.6f, kWidth, 0.05f));
    made.layout->opponentDieFaceButtons.emplace_back(
        FaceButton(made.object, ("Opponent" + std::to_string(i)).c_str(), x, 0.45f, kWidth, 0.05f));
  }
  made.layout->closeButton = SharedButton(made.object, "Close", 0.5f, 0.25f, 0.4f, 0.07f);
  return made.root;
}

eng::SceneObject* BuildWheelSegment() {
  // The segment has no parent and a fixed size of 200 by 200, since it is a piece to be copied
  // into a wheel and not a screen. It is also built without MakeLayoutTemplate, so the node made
  // here is itself what is returned.
  eng::SceneObject* root = eng::UiBuilder::Node(nullptr, "Segment", {0, 0}, {200, 200});
  auto* segment = root->AddComponent<Segment_Roll_Mere_Wheel>();
  segment->spokeImage = Whole<eng::Image>(root, "Spoke");
  segment->highlightImage = Whole<eng::Image>(root, "Highlight");
  segment->dimmerImage = Whole<eng::Image>(root, "Dimmer");
  // The face sits off the middle, covering 0.55 to 0.95 of the segment's height, so it lies
  // towards one end of the spoke.
  segment->dieFaceButton = WheelFace(root, "Face", 0.5f, 0.75f, 0.4f, 0.4f);
  return root;
}

eng::SceneObject* BuildWheel() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Wheel_Page, Elements_Roll_Mere_Wheel_Page>("Wheel");
  Elements_Roll_Mere_Wheel_Page* layout = made.layout;
  eng::SceneObject* object = made.object;
  // The backing, the pivot and the hub share the middle (0.5, 0.55), so the wheel turns about the
  // hub's centre. Move all three together, and the spin highlight with them.
  layout->wheelContainerCanvasGroup =
      Part<eng::CanvasGroup>(object, "Backing", 0.5f, 0.55f, 0.9f, 0.5f);
  layout->wheelPivot = SharedNode(object, "Pivot", 0.5f, 0.55f, 0.8f, 0.45f)->GetTransform();
  layout->wheelCenter = Part<eng::Image>(object, "Hub", 0.5f, 0.55f, 0.15f, 0.08f);
  // Three full-size groups hold the buttons of different stages, so a whole stage can be shown or
  // hidden through its one object. They are not laid out to be seen together: "FtueKeepOne" covers
  // 0.3 to 0.7 of the width and would overlap both claim buttons.
  eng::SceneObject* spinMode = eng::UiBuilder::Stretched(object, "SpinMode");
  eng::SceneObject* claim = eng::UiBuilder::Stretched(object, "Claim");
  eng::SceneObject* ftue = eng::UiBuilder::Stretched(object, "FtueButtons");
  layout->wheelSpinModeTransforms.emplace_back(spinMode);
  layout->diceFaceClaimTransforms.emplace_back(claim);
  layout->ftueButtonTransforms.emplace_back(ftue);
  layout->keepOneButton = SharedButton(claim, "KeepOne", 0.27f, 0.15f, 0.4f, 0.08f);
  layout->keepBothButton = SharedButton(claim, "KeepBoth", 0.73f, 0.15f, 0.4f, 0.08f);
  // A child of the button, so its numbers are shares of the button: it sits near the right end and
  // goes wherever the button goes.
  layout->keepBothRVIcon = Part<eng::Image>(layout->keepBothButton->GetSceneObject(), "VideoIcon",
                                            0.9f, 0.8f, 0.2f, 0.4f);
  layout->ftueKeepOneButton = SharedButton(ftue, "FtueKeepOne", 0.5f, 0.15f, 0.4f, 0.08f);
  // After a spin: the dice faces' preview and the scorecard, beside the claims.
  layout->dieFacePreviewButton = SharedButton(claim, "DicePreview", 0.27f, 0.05f, 0.3f, 0.05f);
  layout->scorecardButton = SharedButton(claim, "Scorecard", 0.73f, 0.05f, 0.3f, 0.05f);
  // The third plus game's layout that leads a player who never looked at them to the same two
  // buttons before the claims show; hidden until the page asks for it.
  eng::SceneObject* ftuePreview = eng::UiBuilder::Stretched(object, "FtuePreviewLayout");
  layout->FTUEParent = ftuePreview;
  // These two take exactly the places and sizes of "KeepOne" and "KeepBoth". The layout must
  // therefore not be active while the claims are showing, or the buttons would lie on top of each
  // other.
  layout->FTUEDieFacePreviewButton =
      SharedButton(ftuePreview, "FtueDicePreview", 0.27f, 0.15f, 0.4f, 0.08f);
  layout->FTUEScorecardButton =
      SharedButton(ftuePreview, "FtueScorecard", 0.73f, 0.15f, 0.4f, 0.08f);
  ftuePreview->SetActive(false);
  // The group is on the claim node itself, so one alpha fades its buttons, the preview and
  // scorecard buttons and the faces added below.
  layout->fadeInButtons.emplace_back(claim->AddComponent<eng::CanvasGroup>());
  layout->keepOneItems.emplace_back(WheelFace(claim, "KeepOneItem", 0.27f, 0.25f, 0.1f, 0.05f));
  // The player's face goes in first and the opponent's second, and the list keeps that order. At
  // 0.68 and 0.78 with width 0.1 they meet at 0.73, the middle of the button under them.
  layout->keepBothItems.emplace_back(WheelFace(claim, "KeepBothMine", 0.68f, 0.25f, 0.1f, 0.05f));
  layout->keepBothItems.emplace_back(WheelFace(claim, "KeepBothTheirs", 0.78f, 0.25f, 0.1f, 0.05f));
  layout->ftueKeepOneItems.emplace_back(WheelFace(ftue, "FtueItem", 0.5f, 0.25f, 0.1f, 0.05f));
  layout->playerAvatarCanvasGroup =
      Part<eng::CanvasGroup>(object, "PlayerAvatar", 0.15f, 0.88f, 0.15f, 0.08f);
  layout->opponentAvatarCanvasGroup =
      Part<eng::CanvasGroup>(object, "OpponentAvatar", 0.85f, 0.88f, 0.15f, 0.08f);
  // Each picture hangs under its avatar's canvas group, so the groups made just above must exist
  // first and fading one takes its picture along.
  layout->playerAvatar =
      Whole<eng::Image>(layout->playerAvatarCanvasGroup->GetSceneObject(), "Picture");
  layout->opponentAvatar =
      Whole<eng::Image>(layout->opponentAvatarCanvasGroup->GetSceneObject(), "Picture");
  // The pivot covers 0.325 to 0.775 of the height. The player's pointer reaches up to 0.32 and the
  // opponent's down to 0.78, so both stay just outside the wheel; resizing the pivot means moving
  // them.
  layout->playerPointer = Part<eng::Image>(object, "PlayerPointer", 0.5f, 0.3f, 0.06f, 0.04f);
  layout->opponentPointer = Part<eng::Image>(object, "OpponentPointer", 0.5f, 0.8f, 0.06f, 0.04f);
  layout->spinButtonHighlight = Part<eng::Image>(object, "SpinHighlight", 0.5f, 0.55f, 0.2f, 0.1f);
  // Starts inactive, so the highlight shows only once something activates it.
  layout->spinButtonHighlight->GetSceneObject()->SetActive(false);
  layout->hintBanner = HintBanner(object, "CollectHint", 0.35f);
  layout->autoReplaceAnimationContainer = eng::UiBuilder::Stretched(object, "AutoReplace");
  // The die is a child of the object that carries the animation, so it moves with the container.
  // The clip is handed over in a field of its own and is not added to the animation component
  // here.
  layout->autoReplaceAnimation =
      layout->autoReplaceAnimationContainer->AddComponent<eng::Animation>();
  layout->autoReplaceAnimationClip = Clip("AutoReplace", 0.4f);
  layout->autoReplaceAnimationDiceObject =
      eng::UiBuilder::Stretched(layout->autoReplaceAnimationContainer.Get(), "AutoReplaceDie");
  // The text fills this node, so moving or hiding the node does the same to the text.
  layout->nextUnlockTransform = SharedNode(object, "NextUnlock", 0.5f, 0.05f, 0.8f, 0.05f);
  layout->nextUnlockText = Whole<eng::Label>(layout->nextUnlockTransform.Get(), "Text");
  return made.root;
}

eng::SceneObject* BuildUnlock() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Unlock_Popup, Elements_Roll_Mere_Unlock_Popup>(
          "Unlock");
  Elements_Roll_Mere_Unlock_Popup* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->titleTMP = SharedText(object, "Title", 0.5f, 0.85f);
  layout->descriptionText = SharedText(object, "Description", 0.5f, 0.35f, 0.8f, 0.15f);
  layout->infoImage = Part<eng::Image>(object, "Info", 0.5f, 0.6f, 0.6f, 0.3f);
  // The die and the info picture share the middle (0.5, 0.6), with the die smaller. Its value and
  // wild effect are children of the body, so they are shown, hidden and moved with it.
  layout->diceBodyImage = Part<eng::Image>(object, "DiceBody", 0.5f, 0.6f, 0.2f, 0.12f);
  layout->diceValueImage = Whole<eng::Image>(layout->diceBodyImage->GetSceneObject(), "Value");
  layout->wildFX = eng::UiBuilder::Stretched(layout->diceBodyImage->GetSceneObject(), "WildFX");
  // One animation component serves both how-to clips, which are kept in separate fields for the
  // popup to choose from.
  layout->howToPlayAnim = Whole<eng::Animation>(object, "HowTo");
  layout->animWheel = Clip("Wheel", 1.0f);
  layout->animCustomize = Clip("Customize", 1.0f);
  layout->closeButton = SharedButton(object, "Close", 0.5f, 0.15f, 0.4f, 0.07f);
  return made.root;
}

eng::SceneObject* BuildCustomization() {
  using Elements = Elements_Roll_Mere_Customization;
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Customization, Elements>("Customization");
  Elements* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->headerText = SharedText(object, "Header", 0.5f, 0.9f);
  layout->firstFaceButton = FaceButton(object, "HeaderFirst", 0.4f, 0.82f, 0.1f, 0.05f);
  layout->secondFaceButton = FaceButton(object, "HeaderSecond", 0.6f, 0.82f, 0.1f, 0.05f);
  // The second header face's node is kept as well as its button, so the whole face can be switched
  // off when only one face is being replaced.
  layout->secondFaceButtonObject = layout->secondFaceButton->GetSceneObject();
  layout->firstFaceCheckboxTransform =
      Part<eng::Image>(object, "FirstCheck", 0.4f, 0.77f, 0.04f, 0.02f)->GetTransform();
  layout->secondFaceCheckboxTransform =
      Part<eng::Image>(object, "SecondCheck", 0.6f, 0.77f, 0.04f, 0.02f)->GetTransform();
  // Makes one row of eight buttons and fills the three references passed in: the list, the row's
  // rectangle and its canvas group. The lists are appended to and not cleared, so each must be
  // passed once.
  auto row = [&](const char* name, float y, Elements::FaceRow& list,
                 eng::ObjPtr<eng::LayoutRect>& rect, eng::ObjPtr<eng::CanvasGroup>& group) {
    eng::SceneObject* rowObject = SharedNode(object, name, 0.5f, y, 0.9f, 0.06f);
    rect = eng::LayoutRect::Of(rowObject);
    group = rowObject->AddComponent<eng::CanvasGroup>();
    // The buttons are children of the row, so their shares are of the row: each is 0.125 wide and
    // the middles run from 0.0625 to 0.9375, with no margin. The row's own width of 0.9 supplies
    // that.
    constexpr float kWidth = 1.0f / kSides;
    for (int i = 0; i < kSides; ++i) {
      list.emplace_back(FaceButton(rowObject, (std::string(name) + std::to_string(i)).c_str(),
                                   kWidth * (static_cast<float>(i) + 0.5f), 0.5f, kWidth, 1.0f));
    }
  };
  row("Original", 0.65f, layout->originalFaceButtons, layout->originalFaceButtonsRectTransform,
      layout->originalFaceButtonsCanvasGroup);
  row("First", 0.45f, layout->firstReplacementFaceButtons,
      layout->firstReplacementFaceButtonsRectTransform,
      layout->firstReplacementFaceButtonsCanvasGroup);
  // The second replacement row lies exactly over the first. Each has its own canvas group, so one
  // can be faded out while the other is in use.
  row("Second", 0.45f, layout->secondReplacementFaceButtons,
      layout->secondReplacementFaceButtonsRectTransform,
      layout->secondReplacementFaceButtonsCanvasGroup);
  layout->slider = Part<eng::Slider>(object, "Slider", 0.5f, 0.55f, 0.9f, 0.05f);
  // The group and the snap handler go on the slider's own object, so the group also fades the
  // frame, dice and overlay images added under it.
  layout->sliderCanvasGroup = layout->slider->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->sliderSnapHandler =
      layout->slider->GetSceneObject()->AddComponent<Handler_Roll_Mere_Slider_Snap>();
  // The handle: its frame (plain or special), the incoming face and the wild overlay above it.
  layout->sliderHandleFrameImage = Whole<eng::Image>(layout->slider->GetSceneObject(), "Frame");
  layout->defaultSliderHandleSprite = Plain("SliderFrame");
  layout->specialSliderHandleSprite = Plain("SliderFrameSpecial");
  layout->sliderDiceImage = Whole<eng::Image>(layout->slider->GetSceneObject(), "Dice");
  layout->sliderWildDiceImageOverlay =
      Whole<eng::Image>(layout->slider->GetSceneObject(), "WildOverlay");
  // The overlay starts hidden, so the handle looks like an ordinary face until a wild one is
  // shown.
  layout->sliderWildDiceImageOverlay->GetSceneObject()->SetActive(false);
  layout->sliderArrow = Part<eng::Image>(object, "Arrow", 0.5f, 0.5f, 0.04f, 0.02f);
  // The ghost has the same position and size as the real slider, so the two line up at equal
  // values; change both together. Its own canvas group lets it fade alone.
  layout->ghostSlider = Part<eng::Slider>(object, "Ghost", 0.5f, 0.55f, 0.9f, 0.05f);
  layout->ghostSliderCanvasGroup =
      layout->ghostSlider->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->hintBanner = HintBanner(object, "HintBanner", 0.3f);
  layout->submitButton = SharedButton(object, "Submit", 0.5f, 0.15f, 0.4f, 0.07f);
  layout->submitButtonHighlight =
      Whole<eng::Image>(layout->submitButton->GetSceneObject(), "Highlight");
  // The customisation's how-to and the scorecard, in the header's corners.
  layout->helpButton = SharedButton(object, "Help", 0.1f, 0.9f, 0.12f, 0.05f);
  layout->scorecardButton = SharedButton(object, "Scorecard", 0.9f, 0.9f, 0.12f, 0.05f);
  // The pointing hand that shows an idle player how to drag the slider: hidden until it plays,
  // along the row one way from the start or back from past its half.
  layout->handEnabled = true;
  layout->handAnimationImage = Part<eng::Image>(object, "Hand", 0.5f, 0.5f, 0.08f, 0.05f);
  // The hand passes over the slider's row, so it must not take the touches meant for the slider.
  layout->handAnimationImage->SetRaycastTarget(false);
  layout->handAnimationImage->GetSceneObject()->SetActive(false);
  // The animation is on the hand's own object, and its clips use an empty path, so they move the
  // hand itself. That object is inactive at first and has to be activated before a clip can be
  // seen.
  layout->handAnimation =
      layout->handAnimationImage->GetSceneObject()->AddComponent<eng::Animation>();
  layout->handAnimationClipForward = HandClip("HandForward", 1.0f);
  layout->handAnimationClipReverse = HandClip("HandReverse", -1.0f);
  // The completion: a dummy die of four unchanged sides and three new and old face slots, a
  // wild effect per slot, and a clip per count of faces placed.
  eng::SceneObject* holder = eng::UiBuilder::Stretched(object, "Completion");
  layout->customizationCompleteAnimation = holder->AddComponent<eng::Animation>();
  layout->singleFaceReplacementClip = Clip("OneFace", 0.5f);
  layout->twoFaceReplacementClip = Clip("TwoFaces", 0.8f);
  // The dummy die hangs under the node that carries the completion animation, so the clips can
  // move it. The renderers below are found by their place in the lists, since their nodes share
  // the names "Unchanged", "New" and "Old".
  eng::SceneObject* dummy = eng::UiBuilder::Stretched(holder, "DummyDie");
  layout->customizationCompleteFinalDummyObject = dummy;
  for (int i = 0; i < 4; ++i) {
    layout->customizedFaceSpriteRenderers.emplace_back(
        eng::SceneObject::Create("Unchanged", dummy)->AddComponent<eng::SpriteRenderer>());
  }
  for (int i = 0; i < 3; ++i) {
    // New and old renderers are added in pairs, so index i in both lists belongs to the same
    // replaced slot.
    layout->newFaceSpriteRenderers.emplace_back(
        eng::SceneObject::Create("New", dummy)->AddComponent<eng::SpriteRenderer>());
    layout->oldFaceSpriteRenderers.emplace_back(
        eng::SceneObject::Create("Old", dummy)->AddComponent<eng::SpriteRenderer>());
  }
  for (int i = 0; i < 4; ++i) {
    layout->customizationCompleteOptionalWildEffects.emplace_back(
        eng::SceneObject::Create("Wild", dummy));
  }
  // The completion's copies of the step's "before" and "after" rows, hidden until it fills them.
  auto dummyRow = [&](const char* name, float y, Elements::FaceRow& list) {
    eng::SceneObject* rowObject = SharedNode(holder, name, 0.5f, y, 0.9f, 0.06f);
    constexpr float kWidth = 1.0f / kSides;
    for (int i = 0; i < kSides; ++i) {
      Button_Roll_Mere_Die_Face* face =
          FaceButton(rowObject, (std::string(name) + std::to_string(i)).c_str(),
                     kWidth * (static_cast<float>(i) + 0.5f), 0.5f, kWidth, 1.0f);
      // Both calls are needed: one stops the copy from acting as a button, the other keeps it from
      // being seen. Showing a copy later does not by itself make it pressable.
      face->SetButtonEnabled(false);
      face->SetVisible(false);
      list.emplace_back(face);
    }
  };
  // The heights 0.65 and 0.45 repeat those of the original and replacement rows, and the holder
  // fills the screen, so each copy covers its row exactly. Change them in step.
  dummyRow("DummyCurrent", 0.65f, layout->dummyCurrentFaceButtons);
  dummyRow("DummyNew", 0.45f, layout->dummyNewFaceButtons);
  // A finished screen closes for as long as its completion clip plays the dummy die.
  auto closingFor = [](const std::shared_ptr<eng::AnimationClip>& clip) {
    auto params = std::make_shared<KVX::KVXPresentationParams>();
    // The dismissal runs at an even pace from the centre to the bottom and takes the clip's
    // length: 0.5 seconds for one face and 0.8 for two. The length is read once, here, so the
    // clips must already be made, and changing one afterwards does not alter the closing time.
    params->_dismissParameters =
        KVX::KVXPresentationParameter(clip->Length(), KVX::KVXTweenerBase::TweenEasing::Linear,
                                      KVX::KVXAnchor::Center, KVX::KVXAnchor::Bottom);
    return params;
  };
  layout->singleFacePresentationParams = closingFor(layout->singleFaceReplacementClip);
  layout->twoFacePresentationParams = closingFor(layout->twoFaceReplacementClip);
  return made.root;
}

void Register() {
  // The builders are stored, not run, so a tree is made only when a template is asked for.
  eng::AssetRegistry::RegisterTemplate(PreviewName, [] { return BuildPreview(); });
  eng::AssetRegistry::RegisterTemplate(WheelName, [] { return BuildWheel(); });
  eng::AssetRegistry::RegisterTemplate(UnlockName, [] { return BuildUnlock(); });
  eng::AssetRegistry::RegisterTemplate(CustomizationName, [] { return BuildCustomization(); });
  // The segment goes into a different registry from the four screens, under a name that SetPaths
  // does not write; it is found through that registry alone.
  eng::TemplateRegistry::Register(WheelSegmentName, [] { return BuildWheelSegment(); });
}

void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths) {
  paths.dieFacePreviewPopupPath.SetAssetPath(AssetPath(PreviewName));
  paths.wheelPopupPath.SetAssetPath(AssetPath(WheelName));
  paths.newUnlockPopupPath.SetAssetPath(AssetPath(UnlockName));
  // Declared beside the unlock popup and read by nothing: the same popup.
  paths.unlockPopupPath.SetAssetPath(AssetPath(UnlockName));
  paths.diceCustomizationPopupPath.SetAssetPath(AssetPath(CustomizationName));
}

}  // namespace Rollmere::Template_Roll_Mere_Faces

/*
 * Builds the scene the view tests run in and supplies the views that record their hooks. The
 * constructor sets up the screen, the managers and the dimmer; AttachUIManager then joins a UI
 * manager to them and runs the first updates. After that, time passes through Frame, Frames and
 * Settle.
 */
#include "framework/ui/views/tests/view_test_scene.h"

namespace view_test {

// The message box calls do nothing, and the one that returns a view returns null.
void TestUIManager::ShowMessageBox(const KVX::KVXMessageBoxConfig&) {}
KVX::KVXIPresentableUIView* TestUIManager::ShowMessageBoxAndReturnIt(
    const KVX::KVXMessageBoxConfig&) {
  return nullptr;
}
void TestUIManager::ShowInternetConnectionRequired(Action) {}
void TestUIManager::ShowAdNotAvailableMessage(Action) {}
void TestUIManager::ShowNoSkippingAdMessage(Action) {}

void TestView::ViewWillBeShown() {
  Note("willBeShown");
}
void TestView::ViewWasShown() {
  Note("wasShown");
}
void TestView::ViewWillBeDismissed() {
  Note("willBeDismissed");
}
void TestView::ViewWasDismissed() {
  Note("wasDismissed");
}
// Logs the press before dismissing and returns true either way, so the press counts as handled
// even if the view stays.
bool TestView::HandleBackButtonPressed() {
  Note("back");
  if (dismissOnBack) KVX::KVXUIManager::instance()->DismissView(this);
  return true;
}
const KVX::KVXPresentationParams* TestView::GetPresentationParams() {
  return params.get();
}
eng::Transform* TestView::GetPresentationTarget() {
  return nullptr;
}
void TestView::DoUpdate(KVX::KVXTimeVals) {
  Note("update");
}
void TestView::DoFirstUpdate() {}
bool TestView::IsCovering() {
  return covering;
}

// The entry is written before the action runs, because the action may destroy this view or its
// manager.
void TestView::Note(const std::string& hook) {
  if (log != nullptr) log->push_back(Name() + ":" + hook);
  auto found = actions.find(hook);
  if (found != actions.end() && found->second) found->second();
}

bool DimmableView::onlyDimTablet() const {
  return onlyTablet;
}
bool DimmableView::clickingDimmerDismissesView() const {
  return clickDismisses;
}
void DimmableView::ViewDismissedByClickingDimmer() {
  Note("dimmerClicked");
}
bool DimmableView::ShouldDoSafeAreaDim() {
  return safeAreaDim;
}

PersistentView::~PersistentView() = default;

// The screen values are set before any manager is created, so none starts from an earlier test's
// screen.
SceneParts::SceneParts(int width, int height, std::optional<eng::Rect> safeArea) {
  eng::Screen::SetSize(width, height);
  eng::Screen::SetSafeArea(safeArea);
  eng::Screen::SetDpi(480);
  screen = eng::SceneObject::Create("Screen")->AddComponent<KVX::KVXAppScreenManager>();
  tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  canvas = eng::SceneObject::Create("Canvas");
  root = canvas->AddComponent<eng::LayoutRect>();
  auto* dimmerObject = eng::SceneObject::Create("Dimmer", canvas);
  auto* dimmerRect = dimmerObject->AddComponent<eng::LayoutRect>();
  dimmerRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  dimmerImage = dimmerObject->AddComponent<eng::Image>();
  dimmerImage->SetColor({0, 0, 0, 0});
  dimmerImage->SetEnabled(false);
  dimmerObject->SetActive(false);  // wakes with its target set, as loaded from a scene
  dimmer = dimmerObject->AddComponent<KVX::KVXBackgroundDimmerShared>();
  dimmer->target = dimmerImage;
  dimmerObject->SetActive(true);
}

void SceneParts::AttachUIManager(KVX::KVXUIManager* manager) {
  manager->uiRootRect = root;
  manager->sharedBackgroundDimmer = dimmer;
  // The root gets its canvas size before the first updates, and the screen manager is updated
  // ahead of the UI manager.
  root->SetSizeDelta(manager->GetCanvasSize());
  screen->DoFirstUpdate();
  manager->DoFirstUpdate();
}

eng::SceneObject* SceneParts::MakeViewObject(const std::string& name) {
  auto* object = eng::SceneObject::Create(name, canvas);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 900});
  return object;
}

void SceneParts::Frame(float seconds) {
  tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  // Looked up anew on every frame, since a tween step or a test may have destroyed the manager.
  if (KVX::KVXUIManager* manager = KVX::KVXUIManager::instance().Get())
    manager->DoUpdate({seconds, seconds});
}

void SceneParts::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void SceneParts::Settle() {
  // 40 frames of 0.05 s make the two seconds. Running out of frames is not reported; the caller's
  // expectations have to notice.
  for (int i = 0; i < 40; ++i) {
    KVX::KVXUIManager* manager = KVX::KVXUIManager::instance().Get();
    if (manager == nullptr || !manager->IsViewAnimating()) return;
    Frame();
  }
}

std::vector<std::string> SceneParts::Events() const {
  std::vector<std::string> events;
  for (const std::string& entry : log) {
    // "A:update" is dropped, while "A:wasShown" and plain entries such as "blocked" stay.
    if (entry.find(":update") == std::string::npos) events.push_back(entry);
  }
  return events;
}

}  // namespace view_test

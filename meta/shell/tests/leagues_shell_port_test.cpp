// The shell as the league's port: the standard UI manager installs itself while it is the
// app's UI manager, and shows the league help popup from its template with the layout's
// picture and the body text on the first page; its close button takes it away.
#include "meta/shell/ui/manager_zvm_standard_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_raw_image_loader.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace leagues_shell_port_test {

using ZVM::Leagues::Port_ZVM_Leagues_Shell;
using ZVM::Shell::Controller_ZVM_Paginated_Popup;
using ZVM::Shell::Elements_ZVM_Paginated_Popup;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using ZVM::Shell::Page_ZVM_Paginated_Popup;

// Creates a child with a layout rect and returns it, so the caller can add the one component it
// needs in the same expression.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

// A one-page help popup whose page has a text and a picture loaded by path.
Controller_ZVM_Paginated_Popup* HelpTemplate() {
  // Builds the template in two linked parts: the controller on the root, and its elements on a
  // child layout that the controller reaches through layoutPrefabs.
  eng::SceneObject* root = eng::SceneObject::Create("LeaguesHelp");
  // The template stays inactive, since it serves only as the source of the copy that is shown.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Paginated_Popup>();
  eng::SceneObject* layout = Child(root, "Layout");
  auto* elements = layout->AddComponent<Elements_ZVM_Paginated_Popup>();
  elements->header = Child(layout, "Header")->AddComponent<eng::Label>();
  elements->closeButton = Child(layout, "Close")->AddComponent<KVX::KVXTMPButton>();
  elements->pageCount = Child(layout, "Count")->AddComponent<eng::Label>();
  eng::SceneObject* pageObject = Child(layout, "Page0");
  auto* page = pageObject->AddComponent<Page_ZVM_Paginated_Popup>();
  // The page's fields are filled in by hand: a canvas group on the page object itself, and the
  // text and picture on children of it.
  page->_group = pageObject->AddComponent<eng::CanvasGroup>();
  page->_pageText = Child(pageObject, "Text")->AddComponent<eng::Label>();
  eng::SceneObject* picture = Child(pageObject, "Picture");
  picture->AddComponent<eng::RawImage>();
  // The loader sits on the same object as the RawImage. The test reads the requested path from the
  // loader, so no picture file is needed.
  page->pageRawImageLoader = picture->AddComponent<KVX::KVXRawImageResourceLoader>();
  elements->pages.emplace_back(page);
  // Without this entry the controller would have no layout to show.
  controller->layoutPrefabs.emplace_back(elements);
  return controller;
}

TEST(LeaguesShellPortTest, TheUIManagerIsTheLeaguesShellWhileItIsTheAppsUIManager) {
  {
    view_test::BasicScene<Manager_ZVM_Standard_UI> scene;
    // Nothing registers the manager by hand: building the scene is enough for the port to return
    // it.
    EXPECT_EQ(Port_ZVM_Leagues_Shell::Get(), scene.ui);
    scene.ui->SetToolbarFarLeftButtonInteractable(false);  // no toolbar yet: nothing to do
    // Destroyed at once, so that the next line can check that the port no longer hands out the
    // manager that is gone.
    eng::DestroyImmediate(scene.ui->GetSceneObject());
    EXPECT_EQ(Port_ZVM_Leagues_Shell::Get(), nullptr);
  }
}

TEST(LeaguesShellPortTest, TheHelpPopupShowsTheLayoutsPictureAndTheBodyTextAndClosesByItsButton) {
  struct Case {
    const char* name;
    int width, height;
    const char* expectedPicture;
  };
  // The screen's shape decides the picture: 1080 by 1920 is taller than wide and expects the
  // portrait path, while 1920 by 1080 expects the landscape one.
  const Case cases[] = {{"portrait", 1080, 1920, "Leagues/HelpPortrait"},
                        {"landscape", 1920, 1080, "Leagues/HelpLandscape"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, because the screen size is given when the scene is built.
    view_test::BasicScene<Manager_ZVM_Standard_UI> scene(c.width, c.height);
    Controller_ZVM_Paginated_Popup* templ = HelpTemplate();
    KVX::KVXStringBackedTextureAsset portrait, landscape;
    // The two paths differ, so the path found on the page tells which asset was chosen.
    portrait.SetAssetPath("Leagues/HelpPortrait");
    landscape.SetAssetPath("Leagues/HelpLandscape");
    const KVX::Localization::LocString body(KVX::Localization::LocKeyFromName("ZVM_OK"));
    // Goes through the port, as the league's code would, and not through scene.ui, although both
    // are the same object here.
    Port_ZVM_Leagues_Shell::Get()->ShowLeaguesHelpPopup(templ, portrait, landscape, body);
    // Showing takes effect over later frames, so the scene has to settle before the top view is
    // read. The same holds after the close button below.
    scene.Settle();
    auto* shown = dynamic_cast<Controller_ZVM_Paginated_Popup*>(scene.ui->GetTopDisplayedView());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, templ) << "a copy of the template is shown";
    // Taken from the copy. The template's own elements are a different object and would say
    // nothing about what is displayed.
    auto* elements = shown->currentlyDisplayedElement();
    ASSERT_NE(elements, nullptr);
    Page_ZVM_Paginated_Popup* page = elements->GetPages().front().Get();
    // The body is passed as a localized string, so the expected text is resolved from the same
    // value instead of being written out.
    EXPECT_EQ(page->pageText(), KVX::Localization::LocStringExtentions::Get(body));
    EXPECT_EQ(page->pageRawImageLoader->resourceTexture.assetPath(), c.expectedPicture);
    shown->OnCloseButtonPressed();
    scene.Settle();
    EXPECT_FALSE(scene.ui->IsViewDisplayed(shown));
    // Closing the popup removes the copy only. The template was made by this test and is destroyed
    // by it before the next case builds another.
    eng::DestroyImmediate(templ->GetSceneObject());
  }
}

}  // namespace leagues_shell_port_test

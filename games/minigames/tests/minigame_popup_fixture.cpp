/*
 * Prepares the shared ground of the mini-game popup tests: the general popup stack is set up
 * first, then the real out-game driver is installed over its collect port. The top bar template
 * and the event queue are separate steps that a fixture asks for in its own setup, and collects_
 * holds nothing until StartEvents has run.
 */
#include "games/minigames/tests/minigame_popup_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "ui/kit/target_ui_currency.h"

namespace minigame_popup_fixture {

void MiniGamePopupTest::SetUp() {
  // The base goes first because the next step dereferences collectPort_, which this class inherits
  // and does not create.
  PopupStackTest::SetUp();
  // The screens' and handlers' own calls into the out-game driver go to the real one.
  outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
}

void MiniGamePopupTest::MissionTopBar(const std::string& guid) {
  // The factory captures nothing, so it can run after this method has returned, and a second run
  // builds a separate tree.
  Template(guid, "Top_UI_Mission_Menu", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Top_UI_Mission_Menu");
    root->AddComponent<eng::LayoutRect>();
    auto* bar = root->AddComponent<Corvel::MiniGame::Top_UI_Mission_Menu>();
    auto child = [root](const char* name) {
      eng::SceneObject* object = eng::SceneObject::Create(name, root);
      object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 40});
      return object;
    };
    bar->_textGem.SetComponent(child("Gem")->AddComponent<eng::Label>());
    bar->_textCash.SetComponent(child("Cash")->AddComponent<eng::Label>());
    bar->_textTicket.SetComponent(child("Ticket")->AddComponent<eng::Label>());
    bar->_TicketText.SetComponent(child("MissionTicket")->AddComponent<eng::Label>());
    bar->GemTarget = child("GemTarget")->AddComponent<K::Target_UI_Currency>();
    bar->CashTarget = child("CashTarget")->AddComponent<K::Target_UI_Currency>();
    bar->TicketTarget = child("TicketTarget")->AddComponent<K::Target_UI_Currency>();
    bar->_TicketTarget = child("MissionTicketTarget")->AddComponent<K::Target_UI_Currency>();
    bar->WithDrawPanelMask = child("Mask");
    return root;
  });
}

void MiniGamePopupTest::StartEvents() {
  collects_ = reward_collect_recorder::StartEvents();
}

}  // namespace minigame_popup_fixture

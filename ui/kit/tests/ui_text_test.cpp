// The text and button wrappers windows hold: reading and writing whatever text the template
// put there, localising it (kept across language changes only for a plain key), a delayed
// write, labelled buttons and tabs, and the tab group.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/meta_localize.h"

namespace ui_text_test {

using Corvel::UI::Button_UI_Tab;
using Corvel::UI::Group_UI_Tab_Button;
using Corvel::UI::UIButton;
using Corvel::UI::UIText;
using Corvel::UI::Component::Meta_Localize;

// The base fixture supplies the frame driver and the editable text tables; the record handed to it
// is a dollar currency.
class UITextTest : public editable_localize_tables::LocalizedTextTest {
 protected:
  UITextTest() : LocalizedTextTest({"en-us", 1.0f, "$", "USD"}) {}

  // A text object, with a Meta_Localize when asked.
  static eng::Label* MakeLabel(const char* name, bool withMeta = false) {
    auto* object = eng::SceneObject::Create(name);
    auto* label = object->AddComponent<eng::Label>();
    // This component is what keeps a plain key with the text, so labels made without it do not
    // follow a language change.
    if (withMeta) object->AddComponent<Meta_Localize>();
    return label;
  }
  // The tables are replaced before the event fires, because listeners look their keys up again
  // while it runs.
  void ChangeLanguage(std::map<std::string, std::string> texts) {
    tables_->texts = std::move(texts);
    Corvel::Manager_Localize::Instance().OnChangeLanguage().Invoke();
  }
};

TEST_F(UITextTest, ReadsAndWritesOnlyATextComponent) {
  eng::Label* label = MakeLabel("Title");
  UIText text(label);
  text.SetText("Hello");
  EXPECT_EQ(label->Text(), "Hello");
  EXPECT_EQ(text.text(), "Hello");
  EXPECT_EQ(text.GetComponent(), label);

  auto* image = eng::SceneObject::Create("Icon")->AddComponent<eng::Image>();
  // One wrapper holds nothing and the other holds a component that is not text. Writes, activation
  // and delayed writes must all pass silently for both, unlike the localising call, which warns.
  for (UIText other : {UIText(), UIText(image)}) {
    eng::LogCapture log;
    other.SetText("ignored");
    other.SetActive(false);
    other.SetTextDelayed("ignored", true);
    EXPECT_EQ(other.GetText(), "");
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0u);
  }
  EXPECT_TRUE(image->GetSceneObject()->ActiveSelf()) << "another kind of component is no text";
  text.SetActive(false);
  EXPECT_FALSE(label->GetSceneObject()->ActiveSelf());
  // The wrapper outlives its label here, so it has to notice the destruction instead of reading
  // through the old pointer.
  eng::DestroyImmediate(label->GetSceneObject());
  EXPECT_EQ(text.GetText(), "") << "a destroyed text reads as none";

  // A world text mesh is read and written, but a delayed write leaves it alone.
  auto* mesh = eng::SceneObject::Create("Score")->AddComponent<eng::TextMesh>();
  UIText world(mesh);
  world.SetText("10");
  EXPECT_EQ(world.GetText(), "10");
  // On a label, true would blank the text at once; the mesh keeps its 10 both now and after the
  // frames below.
  world.SetTextDelayed("20", true);
  EXPECT_EQ(mesh->Text(), "10");
  driver_.Tick(2);
  EXPECT_EQ(mesh->Text(), "10");
  world.SetActive(false);
  EXPECT_FALSE(mesh->GetSceneObject()->ActiveSelf());
}

TEST_F(UITextTest, APlainKeyFollowsLanguageChangesAFormattedOneNever) {
  tables_->texts = {{"TITLE", "Lobby"}, {"SCORE", "Score {0}"}};
  eng::Label* title = MakeLabel("Title", true);
  eng::Label* score = MakeLabel("Score", true);
  eng::Label* bare = MakeLabel("Bare");
  driver_.Tick();
  UIText(title).SetLocalizeKey("TITLE");
  UIText(score).SetLocalizeKeyFormat("SCORE", 12);
  UIText(bare).SetLocalizeKey("TITLE");
  EXPECT_EQ(title->Text(), "Lobby");
  EXPECT_EQ(score->Text(), "Score 12");
  EXPECT_EQ(bare->Text(), "Lobby") << "without Meta_Localize the text is still set";
  // Only the plain key on a label with Meta_Localize is looked up again. The formatted text keeps
  // Score 12, not Points 12, as its argument is not kept for another formatting.
  ChangeLanguage({{"TITLE", "Salon"}, {"SCORE", "Points {0}"}});
  EXPECT_EQ(title->Text(), "Salon");
  EXPECT_EQ(score->Text(), "Score 12");
  EXPECT_EQ(bare->Text(), "Lobby");
}

TEST_F(UITextTest, MissingKeysShowTheMarkerAndAMissingComponentWarns) {
  eng::Label* label = MakeLabel("Text");
  UIText text(label);
  text.SetLocalizeKey("K");
  EXPECT_EQ(label->Text(), "@K");
  text.SetLocalizeKeyFormat("K", "a", "b");
  // The marker is @, the key and a comma, then each argument followed by its own comma, which
  // explains the trailing one.
  EXPECT_EQ(label->Text(), "@K,a,b,");
  // An empty key blanks the text and shows no marker.
  text.SetLocalizeKey("");
  EXPECT_EQ(label->Text(), "");
  eng::LogCapture log;
  UIText().SetLocalizeKey("LOBBY_TITLE");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Warning, "Not found component. (SetLocalizeKey: LOBBY_TITLE)"));
}

TEST_F(UITextTest, ADelayedWriteLandsOneFrameLaterAndNotOnAnInactiveObject) {
  eng::Label* label = MakeLabel("Text");
  label->SetText("old");
  UIText text(label);
  // With true the old text disappears at once and the new one arrives a frame later; with false,
  // as below, the old text stays visible until then.
  text.SetTextDelayed("new", true);
  EXPECT_EQ(label->Text(), "");
  driver_.Tick();
  EXPECT_EQ(label->Text(), "new");
  text.SetTextDelayed("newer", false);
  EXPECT_EQ(label->Text(), "new");
  driver_.Tick();
  EXPECT_EQ(label->Text(), "newer");
  text.SetTextDelayed("lost", false);
  // The write is already pending when the object is switched off, and two frames later it still
  // has not landed.
  label->GetSceneObject()->SetActive(false);
  driver_.Tick(2);
  EXPECT_EQ(label->Text(), "newer");
  eng::Label* gone = MakeLabel("Gone");
  UIText(gone).SetTextDelayed("never", true);
  // Destroyed with a write pending: the label has to be checked again when the frame comes, as its
  // pointer is no longer valid.
  eng::DestroyImmediate(gone->GetSceneObject());
  driver_.Tick(2);  // the write of a destroyed text does not happen (ASan watches)
}

TEST_F(UITextTest, WritingAButtonsTextClearsItsKey) {
  tables_->texts = {{"PLAY", "Play"}};
  auto* object = eng::SceneObject::Create("Button");
  auto* button = object->AddComponent<UIButton>();
  eng::Label* label = MakeLabel("Label", true);
  label->GetSceneObject()->SetParent(object);
  // The wrapper is filled by hand here, as no template has put a label into the button.
  button->m_Text.SetComponent(label);
  driver_.Tick();
  button->SetLocalizeKey("PLAY");
  EXPECT_EQ(button->Text(), "Play");
  // Writing the text must also drop the key PLAY; if it stayed on the label, the language change
  // below would replace Custom with Jouer.
  button->SetText("Custom");
  EXPECT_EQ(button->Text(), "Custom");
  ChangeLanguage({{"PLAY", "Jouer"}});
  EXPECT_EQ(button->Text(), "Custom") << "the written text stays";
  button->SetInteractable(false, false);
  EXPECT_FALSE(button->Interactable());
  button->SetInteractable(true, true);
  EXPECT_TRUE(button->Interactable());

  // A button without a label accepts the write and reads back as empty.
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<UIButton>();
  bare->SetText("x");
  EXPECT_EQ(bare->Text(), "");
}

TEST_F(UITextTest, ATabHasOneCodeListenerAndShowsOneLabel) {
  auto* object = eng::SceneObject::Create("Tab");
  auto* tab = object->AddComponent<Button_UI_Tab>();
  eng::Label* on = MakeLabel("On", true);
  eng::Label* off = MakeLabel("Off", true);
  tab->m_OnText.SetComponent(on);
  tab->m_OffText.SetComponent(off);
  std::vector<std::string> calls;
  // A persistent listener stands for one set up in the template; setting the code callback must
  // not remove it.
  tab->OnValueChanged().AddPersistentListener(eng::UIEvent<bool>::Listener(
      [&](bool value) { calls.push_back(value ? "template on" : "template off"); }));
  tab->SetValueChangedCallback([&](bool) { calls.push_back("first"); });
  tab->SetValueChangedCallback(
      [&](bool value) { calls.push_back(value ? "second on" : "second off"); });
  tab->SetIsOn(true);
  // The first code callback is gone because the second replaced it, and the template's listener
  // runs before the code's.
  EXPECT_EQ(calls, (std::vector<std::string>{"template on", "second on"}));

  tables_->texts = {{"TAB", "Daily"}};
  driver_.Tick();
  tab->SetLocalizeKey("TAB");
  EXPECT_EQ(tab->OnText(), "Daily");
  EXPECT_EQ(tab->OffText(), "Daily");
  // The key belongs to both labels together, so writing one of them also stops the other from
  // following the language.
  tab->SetOnText("Today");
  EXPECT_EQ(tab->OnText(), "Today");
  ChangeLanguage({{"TAB", "Quotidien"}});
  EXPECT_EQ(tab->OnText(), "Today");
  EXPECT_EQ(tab->OffText(), "Daily") << "writing one label cleared the key of both";
  // The argument picks which label shows: false hides the on label and shows the off label,
  // although the tab itself is still on.
  tab->SetButtonTextVisible(false);
  EXPECT_FALSE(on->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(off->GetSceneObject()->ActiveSelf());
  tab->SetButtonTextVisible(true);
  EXPECT_TRUE(on->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(off->GetSceneObject()->ActiveSelf());
}

TEST_F(UITextTest, ATabGroupsClearSkipsDestroyedTabs) {
  auto* group = eng::SceneObject::Create("Tabs")->AddComponent<Group_UI_Tab_Button>();
  // The flag is set before Init, which carries it over to AllowSwitchOff, as the check below
  // shows.
  group->CanSwitchOff = true;
  group->Init();
  EXPECT_TRUE(group->AllowSwitchOff());
  std::vector<Button_UI_Tab*> tabs;
  for (const char* name : {"A", "B", "C"}) {
    tabs.push_back(eng::SceneObject::Create(name)->AddComponent<Button_UI_Tab>());
    // Joining the group is enough to put the tab in its list; nothing else adds it.
    tabs.back()->SetToggleGroup(group);
  }
  ASSERT_EQ(group->TabButtonList().size(), 3u);
  // The middle tab is destroyed so that Clear meets a dead entry with live ones on both sides.
  eng::DestroyImmediate(tabs[1]->GetSceneObject());
  group->Clear();
  for (const auto& slot : group->TabButtonList())
    EXPECT_FALSE(slot) << "only empty slots may remain";
  tabs[0]->SetIsOn(true);
  // Inside a group, turning on C would turn A off; both staying on proves that Clear detached the
  // tabs and did not merely empty the list.
  tabs[2]->SetIsOn(true);
  EXPECT_TRUE(tabs[0]->IsOn()) << "no longer in one group";
}

}  // namespace ui_text_test

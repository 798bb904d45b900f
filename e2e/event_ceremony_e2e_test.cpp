// The ceremony editor in the running client as a user reaches it: the profile editor's ceremony
// line opens it over the profile with the saved pair in use; taps on a message and, on the
// Special tab, on an emoji choose a new pair, and the apply button saves it. The tests check what
// the stand-in received and what the screen shows at each step (the --show picture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;

class EventCeremonyE2eTest : public e2e::ClientRunTest {
 protected:
  static constexpr const char* kEditor = "Popup_UI_Ceremony_Edit(Clone)";
  static constexpr const char* kProfile = "Up_UI_Common_Change_Profile_Pop(Clone)";

  // The client run from the lobby to the ceremony editor over the profile editor, then the
  // given taps, ending once the named window stands on a settled screen.
  ClientRun Walk(const std::string& until, const std::vector<std::string>& taps) {
    std::vector<std::string> args{"--show",
                                  "--until-window",
                                  until,
                                  "--tap",
                                  "Top_Common_Menu/Button_Profile",
                                  "--tap",
                                  "Button_Profile_Edit_Ceremony"};
    args.insert(args.end(), taps.begin(), taps.end());
    return RunClient(args, "");
  }
};

// The saved pair "Well played!" with "Champion!" in use, the locked message marked and apply
// switched off; "Good game!" and the owned emoji chosen switch apply on, and apply sends the pair
// once, closes the editor and leaves the profile showing the new message.
TEST_F(EventCeremonyE2eTest, TheProfileOpensTheCeremonyEditorWhoseApplySavesTheChosenPair) {
  StartStandin({"--scenario", "ceremony"});
  const ClientRun run =
      Walk(kProfile, {"--tap", "Cell_Ceremony_Basic_Cell_0", "--tap", "Toggle_Ceremony_Special",
                      "--tap", "Button_Ceremony_Emoji(Clone)", "--tap", "Button_Ceremony_Apply"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  ExpectNoError(run.log);

  // Opened: the preview of the saved pair, the Basic list with the saved message in use and the
  // message not owned locked, nothing to apply.
  const std::string opened =
      WindowSection(PictureAfter(run.log, "after tap Button_Profile_Edit_Ceremony"), kEditor);
  EXPECT_EQ(opened,
            "  window Popup_UI_Ceremony_Edit(Clone)\n"
            "    \"Edit ceremony\"\n"
            "    \"Well played!\"\n"
            "    \"Champion!\"\n"
            "    [Toggle_Ceremony_Basic] \"Basic\"\n"
            "    [Toggle_Ceremony_Special] \"Special\"\n"
            "    [Cell_Ceremony_Basic_Cell_0] \"Good game!\"\n"
            "    [Cell_Ceremony_Basic_Cell_1] \"In use\" \"Well played!\"\n"
            "    [Cell_Ceremony_Basic_Cell_2] \"Better luck next time!\" \"Locked\"\n"
            "    [Button_Ceremony_Apply off] \"Apply\"\n"
            "    [Button_Ceremony_Guide] \"?\"\n"
            "    [Button_Ceremony_Close]\n");
  // A new message chosen: the preview shows it and apply is on.
  const std::string chosen =
      WindowSection(PictureAfter(run.log, "after tap Cell_Ceremony_Basic_Cell_0"), kEditor);
  EXPECT_NE(chosen.find("    \"Good game!\"\n    \"Champion!\"\n"), std::string::npos) << chosen;
  EXPECT_NE(chosen.find("[Button_Ceremony_Apply] \"Apply\""), std::string::npos) << chosen;
  // The Special tab: the emoji row (the emoji not owned locked) and the special element in use.
  const std::string special =
      WindowSection(PictureAfter(run.log, "after tap Toggle_Ceremony_Special"), kEditor);
  EXPECT_NE(special.find("    [Button_Ceremony_Emoji(Clone)]\n"
                         "    [Button_Ceremony_Emoji(Clone)] \"Locked\"\n"
                         "    [Cell_Ceremony_Special_Cell_1] \"In use\" \"Champion!\"\n"),
            std::string::npos)
      << special;
  EXPECT_EQ(special.find("Cell_Ceremony_Basic"), std::string::npos) << special;
  // The emoji chosen takes the special element's place in the preview.
  const std::string emoji =
      WindowSection(PictureAfter(run.log, "after tap Button_Ceremony_Emoji(Clone)"), kEditor);
  EXPECT_NE(emoji.find("    \"Edit ceremony\"\n    \"Good game!\"\n    [Toggle_Ceremony_Basic]"),
            std::string::npos)
      << emoji;

  // The pair sent once: the message and the emoji.
  EXPECT_EQ(ArgsOf("/IAccountService/ChangeCeremony"),
            std::vector<std::string>{"[10400001, 10500001]"});
  // Saved: the editor closed, and the profile shows the new message.
  const auto picture = EndPicture(run.log);
  EXPECT_EQ(WindowSection(picture, kEditor), "") << Joined(picture);
  const std::string profile = WindowSection(picture, kProfile);
  EXPECT_NE(profile.find("\"Good game!\""), std::string::npos) << profile;
  EXPECT_EQ(profile.find("\"Well played!\""), std::string::npos) << profile;
  EXPECT_EQ(profile.find("\"Champion!\""), std::string::npos) << profile;
  EXPECT_EQ(run.log.find("| \"@"), std::string::npos) << "a text key without a text is shown";
}

// A locked message taken by a tap is not chosen (apply stays off), and a save the server refuses
// shows the refusal's own text and leaves the editor open with the choice.
TEST_F(EventCeremonyE2eTest, ALockedMessageIsNotChosenAndARefusedSaveKeepsTheEditorOpen) {
  StartStandin(
      {"--scenario", "ceremony", "--status", "/IAccountService/ChangeCeremony=NOT_FOUND_ACCOUNT"});
  const ClientRun run =
      Walk("Box_UI_MessageOk2", {"--tap", "Cell_Ceremony_Basic_Cell_2", "--tap",
                                 "Cell_Ceremony_Basic_Cell_0", "--tap", "Button_Ceremony_Apply"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const std::string locked =
      WindowSection(PictureAfter(run.log, "after tap Cell_Ceremony_Basic_Cell_2"), kEditor);
  EXPECT_NE(locked.find("    \"Well played!\"\n    \"Champion!\"\n"), std::string::npos) << locked;
  EXPECT_NE(locked.find("[Button_Ceremony_Apply off]"), std::string::npos) << locked;
  EXPECT_EQ(ArgsOf("/IAccountService/ChangeCeremony"),
            std::vector<std::string>{"[10400001, 10500010]"});
  const auto picture = EndPicture(run.log);
  // The error box: its title and the error code's own text.
  const std::string box = "  window Box_UI_MessageOk2(Clone)\n    \"Error\"\n    \"" +
                          ShippedText("NOT_FOUND_ACCOUNT") + "\"\n";
  EXPECT_NE(Joined(picture).find(box), std::string::npos) << box << Joined(picture);
  const std::string editor = WindowSection(picture, kEditor);
  EXPECT_NE(editor.find("    \"Good game!\"\n    \"Champion!\"\n"), std::string::npos)
      << Joined(picture);
  EXPECT_EQ(run.log.find("| \"@"), std::string::npos) << "a text key without a text is shown";
}

// The guide button opens the ceremonies' guide over the editor; the editor's close button leaves
// the saved pair as it was and sends nothing.
TEST_F(EventCeremonyE2eTest, TheGuideExplainsCeremoniesAndCloseSendsNothing) {
  StartStandin({"--scenario", "ceremony"});
  const ClientRun run = Walk(
      kProfile, {"--tap", "Cell_Ceremony_Basic_Cell_0", "--tap", "Button_Ceremony_Guide", "--tap",
                 "Popup_UI_Ceremony_Guide/Button_Close", "--tap", "Button_Ceremony_Close"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  ExpectNoError(run.log);
  const std::string guide = WindowSection(PictureAfter(run.log, "after tap Button_Ceremony_Guide"),
                                          "Popup_UI_Ceremony_Guide(Clone)");
  EXPECT_NE(guide.find("\"Winning ceremony\""), std::string::npos) << guide;
  EXPECT_NE(guide.find("[Button_Close]"), std::string::npos) << guide;
  EXPECT_EQ(ArgsOf("/IAccountService/ChangeCeremony"), std::vector<std::string>{});
  const auto picture = EndPicture(run.log);
  EXPECT_EQ(WindowSection(picture, kEditor), "") << Joined(picture);
  EXPECT_EQ(WindowSection(picture, "Popup_UI_Ceremony_Guide(Clone)"), "") << Joined(picture);
  const std::string profile = WindowSection(picture, kProfile);
  EXPECT_NE(profile.find("    \"Well played!\"\n    \"Champion!\"\n"), std::string::npos)
      << profile;
  EXPECT_EQ(run.log.find("| \"@"), std::string::npos) << "a text key without a text is shown";
}

}  // namespace

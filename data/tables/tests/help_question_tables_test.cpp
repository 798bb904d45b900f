// The help tables: questions kept per game, their localized texts, and the word search.
#include <unordered_map>

#include "data/tables/help_question_tables.h"
#include "foundation/util/foundation_ports.h"
#include "table_fixture.h"

namespace Corvel::Data {
namespace {

using table_fixture::TableTest;

// Localized strings from a map that the test can change while it runs. A missing key comes back
// with "@" in front, so a question without a text shows which key it asked for.
class Texts final : public Corvel::Util::ILocalizedStrings {
 public:
  std::unordered_map<std::string, std::string> texts;
  std::string GetString(std::string_view key) override {
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? "@" + std::string(key) : found->second;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get(""); }
};

class Game final : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "Rozed"; }
};

class HelpQuestionTablesTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    texts_ = std::make_shared<Texts>();
    // The game title here fills the {GameName} placeholder. The cash question has both a text for
    // the game and a general one, so the test can tell which of the two was taken.
    texts_->texts = {{"Game_Title_Pentroll", "Pentroll"},
                     {"all_Q", "How do I play {GameName}?"},
                     {"all_A", "Open {GameName}, then {GameName} starts."},
                     {"cash_Rozed_Q", "Rozed cash question"},
                     {"cash_Rozed_A", "Withdraw from the wallet"},
                     {"cash_Q", "Generic cash question"},
                     {"league_Q", "Leagues and tournaments"},
                     {"league_A", "Climb the ladder"}};
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Game>());
  }
  std::shared_ptr<Texts> texts_;
};

std::vector<std::string> Keys(const std::vector<std::shared_ptr<FAQData>>& questions) {
  std::vector<std::string> keys;
  for (const auto& question : questions) keys.push_back(question->Key);
  return keys;
}

TEST_F(HelpQuestionTablesTest, QuestionsAreKeptForTheGamesTheyListAndTakeTheirTexts) {
  // Despite its name, ExceptGames lists the games that keep the question, and a question without a
  // list is kept. Names are compared without case, spaces or punctuation, so " ro-zed ;" matches
  // Rozed. The whole name has to match, so "Rozed2" and "XRozed" do not, and "prefix" is dropped
  // along with "other".
  WriteTable("FAQData.json", R"([
    {"Key":"all","Category":"play"},
    {"Key":"upper","Category":"play","ExceptGames":"ROZED"},
    {"Key":"spaced","Category":"play","ExceptGames":"Solitaire , ro-zed ;, Bubble"},
    {"Key":"punct","Category":"play","ExceptGames":" [Rozed]!"},
    {"Key":"other","Category":"play","ExceptGames":"Solitaire,Bubble"},
    {"Key":"prefix","Category":"play","ExceptGames":"Rozed2,XRozed"},
    {"Key":"cash","Category":"money","SpecificKeyGames":"solitaire, rozed"},
    {"Key":"league","Category":"money","SpecificKeyGames":"Bubble"},
    {"Key":"all","Category":"again"}
  ])");
  Container_FAQ_Data questions;
  questions.Load();
  EXPECT_EQ(questions.GetKeyList(),
            (std::vector<std::string>{"all", "upper", "spaced", "punct", "cash", "league"}));
  // The repeated key is refused with the error line.
  EXPECT_EQ(CountContaining("FAQData, Exception ("), 1u);
  // The repeated row had the category "again", so "play" shows that the first row was kept.
  EXPECT_EQ(questions.GetData("all")->Category, "play");

  const auto all = questions.GetData("all");
  EXPECT_EQ(all->QuestionText, "How do I play Pentroll?");
  EXPECT_EQ(all->AnswerText, "Open Pentroll, then Pentroll starts.");
  const auto cash = questions.GetData("cash");
  // SpecificKeyGames names the current game, so the game code goes into the key. The league
  // question lists only Bubble and therefore uses the key without a code.
  EXPECT_EQ(cash->QuestionLocalizeKey(), "cash_Rozed_Q");
  EXPECT_EQ(cash->AnswerLocalizeKey(), "cash_Rozed_A");
  EXPECT_EQ(cash->QuestionText, "Rozed cash question");
  EXPECT_EQ(questions.GetData("league")->QuestionLocalizeKey(), "league_Q");
  EXPECT_EQ(questions.GetData("upper")->QuestionText, "@upper_Q");

  EXPECT_EQ(Keys(questions.GetQuestions("money")), (std::vector<std::string>{"cash", "league"}));
  // Categories, unlike game names, are compared with their case.
  EXPECT_EQ(Keys(questions.GetQuestions("Money")), std::vector<std::string>{});

  texts_->texts["all_Q"] = "Neue Sprache";
  questions.ReloadText();
  // The row fetched before the reload shows the new text, so ReloadText changes the existing rows
  // instead of replacing them.
  EXPECT_EQ(all->QuestionText, "Neue Sprache");
}

TEST_F(HelpQuestionTablesTest, ASearchFindsQuestionsHoldingAnyOfItsWords) {
  WriteTable("FAQData.json", R"([
    {"Key":"all"}, {"Key":"cash","SpecificKeyGames":"Rozed"}, {"Key":"league"}
  ])");
  Container_FAQ_Data questions;
  questions.Load();
  struct Case {
    std::string search;
    std::vector<std::string> keys;
  };
  // One matching word is enough, in the question or in the answer: "wallet" and "ladder" both come
  // from answers. Case is ignored, and a part of a word counts, so "tour" finds "tournaments".
  // Punctuation only separates words, so a search made of nothing else finds nothing, just like an
  // empty one. Results keep the order of the table.
  const std::vector<Case> cases = {
      {"wallet ladder", {"cash", "league"}},
      {"PLAY", {"all"}},
      {"tour", {"league"}},
      {"   ", {}},
      {"", {}},
      {"--- ,,, ", {}},
      {"zebra", {}},
      {"pentroll, cash!", {"all", "cash"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(Keys(questions.SearchQuestions(c.search)), c.keys);
  }
  const std::vector<std::string> words = {"x"};
  // A missing word list and an empty text both count as no match. In the last check the word "x"
  // is found inside "aXb" despite the different case.
  EXPECT_FALSE(Container_FAQ_Data::IsMatchForSearch(nullptr, "x"));
  EXPECT_FALSE(Container_FAQ_Data::IsMatchForSearch(&words, ""));
  EXPECT_TRUE(Container_FAQ_Data::IsMatchForSearch(&words, "aXb"));
}

}  // namespace
}  // namespace Corvel::Data

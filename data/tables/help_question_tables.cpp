/*
 * Loads the help categories and questions and keeps only the questions meant for the running game.
 * While the question table is filled, Add filters each record by its game list, chooses general or
 * game-specific localisation keys and resolves both texts, so that searches work on finished text.
 * The game code is taken once and cached, and game lists are compared with its lower-case form.
 * Searches read the stored strings, so after a change of language the texts must be resolved again
 * before they match the new one.
 */
#include "data/tables/help_question_tables.h"

#include "engine/runtime/json_record.h"
#include "engine/runtime/regex.h"
#include "engine/runtime/utf16.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"

namespace Corvel::Data {
namespace help_question_tables_detail {

// "\w" is a Unicode word character, as in the managed runtime.
const rt::Regex& WordPattern() {
  static const rt::Regex pattern("\\w+");
  return pattern;
}
// Matches whatever is not an ASCII letter, digit or comma, so blanks and punctuation around codes
// do not matter: "ab , c-d" is reduced to "ab,cd".
const rt::Regex& GameListFilter() {
  static const rt::Regex pattern("[^A-Za-z0-9,]+");
  return pattern;
}

// Copies the stretch before each match, then the tail after the last one. Without a match the tail
// is the whole text.
std::string RemoveMatches(const rt::Regex& pattern, const std::string& text) {
  std::string out;
  std::size_t at = 0;
  for (const rt::RegexMatch& match : pattern.Matches(text)) {
    out.append(text, at, match.Index() - at);
    at = match.Index() + match.Group(0)->size();
  }
  out.append(text, at, std::string::npos);
  return out;
}

// The searched text must not be empty, because an empty text is found at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  std::size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    // Going on behind the inserted text keeps a replacement that itself contains the searched text
    // from being replaced again.
    at += with.size();
  }
  return text;
}

}  // namespace help_question_tables_detail

void FAQData::SetLocalizeKey(std::string questionKey, std::string answerKey,
                             const std::string& gameCode) {
  _questionLocalizeKey = std::move(questionKey);
  _answerLocalizeKey = std::move(answerKey);
  ReloadText(gameCode);
}

// Starts from the localised strings each time, not from the current texts, where the placeholder
// has already been filled in. The keys must have been set before.
void FAQData::ReloadText(const std::string& gameCode) {
  using Corvel::Util::FoundationPorts;
  const std::string gameName = Corvel::Util::Util::GetGameName(gameCode);
  QuestionText = help_question_tables_detail::ReplaceAll(
      FoundationPorts::GetString(_questionLocalizeKey), "{GameName}", gameName);
  AnswerText = help_question_tables_detail::ReplaceAll(
      FoundationPorts::GetString(_answerLocalizeKey), "{GameName}", gameName);
}

void Container_FAQ_Category_Data::ReadRecords(const rt::Json& json,
                                              std::vector<Data_FAQ_Category>& records) {
  rt::JsonRead(json, records);
}

const std::string& Container_FAQ_Data::GameCode() const {
  // A flag marks the code as taken, so even an empty code is asked for only once.
  if (!_gameCodeTaken) {
    _gameCode = Corvel::Util::FoundationPorts::GameCode();
    _lowerGameCode = rt::u16::ToLowerInvariant(_gameCode);
    _gameCodeTaken = true;
  }
  return _gameCode;
}

const std::string& Container_FAQ_Data::LowerGameCode() const {
  // Called for its side effect: it fills both cached forms on first use.
  GameCode();
  return _lowerGameCode;
}

// Compares whole codes, not substrings. With the game code "ab", the list "ABC, AB" is cleaned to
// "abc,ab"; the part "abc" differs and "ab" matches.
bool Container_FAQ_Data::ListHoldsGame(const std::string& list) const {
  const std::string cleaned = help_question_tables_detail::RemoveMatches(
      help_question_tables_detail::GameListFilter(), rt::u16::ToLowerInvariant(list));
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = cleaned.find(',', start);
    const std::string part =
        cleaned.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (part == LowerGameCode()) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

bool Container_FAQ_Data::ContainsGame(const FAQData* record) const {
  if (record == nullptr) return false;
  if (record->ExceptGames.empty()) return true;
  return ListHoldsGame(record->ExceptGames);
}

bool Container_FAQ_Data::HasSpecificData(const FAQData* record) const {
  // Unlike in ContainsGame, an empty list means no here: without listed games the general texts
  // are used.
  if (record == nullptr || record->SpecificKeyGames.empty()) return false;
  return ListHoldsGame(record->SpecificKeyGames);
}

void Container_FAQ_Data::Add(const std::string& key, const Record& value) {
  // This also turns away a null record, so value can be dereferenced below.
  if (!ContainsGame(value.get())) return;
  if (HasSpecificData(value.get())) {
    // For key "K1" and game code "ab" the keys are "K1_ab_Q" and "K1_ab_A"; without specific texts
    // they are "K1_Q" and "K1_A". The code keeps its own letter case here.
    value->SetLocalizeKey(key + "_" + GameCode() + "_Q", key + "_" + GameCode() + "_A", GameCode());
  } else {
    value->SetLocalizeKey(key + "_Q", key + "_A", GameCode());
  }
  Container_Base_Table_Data::Add(key, value);
}

std::vector<Container_FAQ_Data::Record> Container_FAQ_Data::GetQuestions(
    const std::string& category) const {
  std::vector<Record> list;
  for (const auto& [key, question] : _container) {
    if (question->Category == category) list.push_back(question);
  }
  return list;
}

// One matching word is enough. Null words or an empty text match nothing.
bool Container_FAQ_Data::IsMatchForSearch(const std::vector<std::string>* words,
                                          const std::string& text) {
  if (words == nullptr || text.empty()) return false;
  const std::string lower = rt::u16::ToLowerInvariant(text);
  for (const std::string& word : *words) {
    if (lower.find(rt::u16::ToLowerInvariant(word)) != std::string::npos) return true;
  }
  return false;
}

// A search text without any word character yields no words and so an empty list. A question is
// listed once even when both its texts match.
std::vector<Container_FAQ_Data::Record> Container_FAQ_Data::SearchQuestions(
    const std::string& searchKey) const {
  std::vector<std::string> words;
  for (const rt::RegexMatch& match :
       help_question_tables_detail::WordPattern().Matches(searchKey)) {
    words.push_back(*match.Group(0));
  }
  std::vector<Record> list;
  for (const auto& [key, question] : _container) {
    if (IsMatchForSearch(&words, question->QuestionText) ||
        IsMatchForSearch(&words, question->AnswerText)) {
      list.push_back(question);
    }
  }
  return list;
}

void Container_FAQ_Data::ReloadText() {
  for (const auto& [key, question] : _container) question->ReloadText(GameCode());
}

void Container_FAQ_Data::ReadRecords(const rt::Json& json, std::vector<FAQData>& records) {
  rt::JsonRead(json, records);
}

}  // namespace Corvel::Data

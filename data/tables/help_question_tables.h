// The help tables: question categories, and the questions of the running game with their
// texts resolved through localisation when they are added, searchable by word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_containers.h"
#include "engine/runtime/describe.h"

namespace Corvel::Data {

struct Data_FAQ_Category {
  std::string Key;
  int32_t Order = 0;
  std::string Icon;
  std::string LocalizeKey;

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_FAQ_Category;
    v.Type(rt::RecordType("Corvel.Data.Data_FAQ_Category"));
    v.Member(rt::Field("Key", &R::Key));
    v.Member(rt::Field("Order", &R::Order));
    v.Member(rt::Field("Icon", &R::Icon));
    v.Member(rt::Field("LocalizeKey", &R::LocalizeKey));
  }
};

struct FAQData {
  std::string Key;
  std::string Category;
  std::string Question;
  int32_t Order = 0;
  // Game codes, comma-separated: when not empty, the question is kept only in those games.
  std::string ExceptGames;
  // Game codes, comma-separated, that have game-specific texts.
  std::string SpecificKeyGames;
  // Resolved when the record is added; not read from the table.
  std::string QuestionText;
  std::string AnswerText;

  void SetLocalizeKey(std::string questionKey, std::string answerKey, const std::string& gameCode);
  // Both texts in the current language, "{GameName}" replaced by the game's name.
  void ReloadText(const std::string& gameCode);
  const std::string& QuestionLocalizeKey() const { return _questionLocalizeKey; }
  const std::string& AnswerLocalizeKey() const { return _answerLocalizeKey; }

  std::string DataKey() const { return Key; }
  template <class V>
  static void Describe(V& v) {
    using R = FAQData;
    v.Type(rt::RecordType("Corvel.Data.FAQData"));
    v.Member(rt::Field("Key", &R::Key));
    v.Member(rt::Field("Category", &R::Category));
    v.Member(rt::Field("Question", &R::Question));
    v.Member(rt::Field("Order", &R::Order));
    v.Member(rt::Field("ExceptGames", &R::ExceptGames));
    v.Member(rt::Field("SpecificKeyGames", &R::SpecificKeyGames));
  }

 private:
  std::string _questionLocalizeKey;
  std::string _answerLocalizeKey;
};

class Container_FAQ_Category_Data
    : public Container_Base_Table_Data<std::string, Data_FAQ_Category> {
 public:
  std::string TableFileName() const override { return "Data_FAQ_Category.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_FAQ_Category>& records) override;
};

class Container_FAQ_Data : public Container_Base_Table_Data<std::string, FAQData> {
 public:
  // The game code, taken on first use and kept, and its lower-case form.
  const std::string& GameCode() const;
  const std::string& LowerGameCode() const;

  std::string TableFileName() const override { return "FAQData.json"; }
  // Whether the record's game list (ExceptGames) holds the running game; an empty list does.
  bool ContainsGame(const FAQData* record) const;
  bool HasSpecificData(const FAQData* record) const;
  std::vector<Record> GetQuestions(const std::string& category) const;
  // The questions whose question or answer text contains one of the search text's words
  // (ignoring letter case, also inside longer words).
  std::vector<Record> SearchQuestions(const std::string& searchKey) const;
  static bool IsMatchForSearch(const std::vector<std::string>* words, const std::string& text);
  // Resolves every question's texts again (after a change of language).
  void ReloadText();

 protected:
  void ReadRecords(const rt::Json& json, std::vector<FAQData>& records) override;
  // Drops the questions of other games silently, resolves the texts, then adds.
  void Add(const std::string& key, const Record& value) override;

 private:
  bool ListHoldsGame(const std::string& list) const;

  mutable bool _gameCodeTaken = false;
  mutable std::string _gameCode;
  mutable std::string _lowerGameCode;
};

}  // namespace Corvel::Data

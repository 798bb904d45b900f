// The nickname word filter, built from the word table's pattern list ("NicknameFilter"). A
// pattern is a word with optional asterisks saying where the word may stand: "bad" alone,
// "bad*" at the start, "*bad" at the end, "*bad*" anywhere. A parenthesis at an end of a
// pattern counts as an asterisk there for its kind (and is kept in the word); a pattern of
// one character is no kind and forbids nothing. Patterns and nicknames are lower-cased.
//
//   Outgame::WordFilter filter({"bad*", "*worse*"});
//   filter.IsForbiddenWord("Badge");  // true
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Regex;
}

namespace Corvel::Outgame {

// The forbidden words of one pattern kind.
class Container_Forbidden_Word {
 public:
  static constexpr const char* Wild = "*";
  virtual ~Container_Forbidden_Word() = default;

  std::vector<std::string> WordList;

  // Whether the pattern, as written, is of this kind.
  bool IsMatchType(const std::string& word) const;
  // Whether any word of the list passes this kind's test against the lower-cased nickname.
  bool IsMatch(const std::string& word) const;

 protected:
  virtual const rt::Regex& ForbiddenTypeRegEx() const = 0;
  virtual bool IsMatch(const std::string& forbiddenWord, const std::string& word) const = 0;
};

// No marker at either end: the whole nickname.
class MatchContainer_Forbidden_Word final : public Container_Forbidden_Word {
 protected:
  const rt::Regex& ForbiddenTypeRegEx() const override;
  bool IsMatch(const std::string& forbiddenWord, const std::string& word) const override;
};

// A marker at the end only: the nickname's start (culture-aware).
class StartContainer_Forbidden_Word final : public Container_Forbidden_Word {
 protected:
  const rt::Regex& ForbiddenTypeRegEx() const override;
  bool IsMatch(const std::string& forbiddenWord, const std::string& word) const override;
};

// A marker at the start only: the nickname's end (culture-aware).
class EndContainer_Forbidden_Word final : public Container_Forbidden_Word {
 protected:
  const rt::Regex& ForbiddenTypeRegEx() const override;
  bool IsMatch(const std::string& forbiddenWord, const std::string& word) const override;
};

// Markers at both ends: anywhere in the nickname.
class ContainsContainer_Forbidden_Word final : public Container_Forbidden_Word {
 protected:
  const rt::Regex& ForbiddenTypeRegEx() const override;
  bool IsMatch(const std::string& forbiddenWord, const std::string& word) const override;
};

class WordFilter {
 public:
  explicit WordFilter(const std::vector<std::string>& forbiddenWords);

  bool IsForbiddenWord(const std::string& word) const;
  // The prepared words of every kind.
  std::size_t Count() const;

 private:
  void Init(const std::vector<std::string>& forbiddenWords);

  // Match, start, end, contains: the order they are asked in.
  std::vector<std::unique_ptr<Container_Forbidden_Word>> _forbiddenWordContainer;
};

}  // namespace Corvel::Outgame

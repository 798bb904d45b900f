// The nickname word filter: a list of forbidden words, matched against the lower-cased text.
// A text is forbidden when it holds one of the words anywhere (the words are lower-cased when
// the filter is built; empty words are dropped).
//
//   Outgame::WordFilter filter({"bad", "Worse"});
//   filter.IsForbiddenWord("TheBADone");  // true
#pragma once

#include <string>
#include <vector>

namespace Corvel::Outgame {

class WordFilter {
 public:
  explicit WordFilter(const std::vector<std::string>& words);

  bool IsForbiddenWord(const std::string& text) const;
  std::size_t Count() const { return words_.size(); }

 private:
  std::vector<std::string> words_;
};

}  // namespace Corvel::Outgame

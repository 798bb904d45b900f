#include "framework/core/kvx_bezier_path_svg_parser.h"

#include <cctype>
#include <exception>

#include "engine/math/vector2.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/number_parse.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_screen.h"

namespace KVX::Common {
namespace kvx_bezier_path_svg_parser_detail {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetterRange(char c) {
  return c >= 'A' && c <= 'z';
}
bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The matches of "([A-z]+|-?\d+\.?\d*)", left to right.
std::vector<std::string> Tokenise(const std::string& data) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < data.size()) {
    const std::size_t start = i;
    if (IsLetterRange(data[i])) {
      while (i < data.size() && IsLetterRange(data[i])) ++i;
    } else if (IsDigit(data[i]) ||
               (data[i] == '-' && i + 1 < data.size() && IsDigit(data[i + 1]))) {
      if (data[i] == '-') ++i;
      while (i < data.size() && IsDigit(data[i])) ++i;
      if (i < data.size() && data[i] == '.') ++i;
      while (i < data.size() && IsDigit(data[i])) ++i;
    } else {
      ++i;
      continue;
    }
    tokens.push_back(data.substr(start, i - start));
  }
  return tokens;
}

eng::Vector3 At(const eng::Vector2& p) {
  return {p.x, p.y, 0.0f};
}

class PathBuilder {
 public:
  PathBuilder(const std::vector<std::string>& tokens, float scale)
      : tokens_(tokens), scale_(scale) {}

  KVXBezierPath Build() {
    KVXBezierPath path;
    while (SkipEmpty()) {
      const std::size_t before = next_;
      if (IsAsciiLetter(tokens_[next_][0])) {
        const std::string& token = tokens_[next_++];
        relative_ = std::islower(static_cast<unsigned char>(token[0])) != 0;
        command_.clear();
        for (char c : token)
          command_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      const std::string acted = command_;
      Act(path);
      previous_ = acted;
      // A pass that reads nothing (numbers before the first command, the arguments of an arc
      // or of an unknown command) would never end: its token is dropped.
      if (next_ == before) ++next_;
    }
    return path;
  }

 private:
  bool SkipEmpty() {
    while (next_ < tokens_.size() && tokens_[next_].empty()) ++next_;
    return next_ < tokens_.size();
  }

  float NextNumber() {
    if (!SkipEmpty()) return 0.0f;
    const std::string& token = tokens_[next_++];
    float value = 0.0f;
    if (!rt::TryParse(token, rt::DefaultNumberStyles<float>(), rt::Culture::Invariant(), value))
      value = 0.0f;
    return value * scale_;
  }

  eng::Vector2 NextPoint() {
    const float x = NextNumber();
    const float y = NextNumber();
    return relative_ ? eng::Vector2{current_.x + x, current_.y - y} : eng::Vector2{x, -y};
  }

  static eng::Vector2 Reflect(const eng::Vector2& k, const eng::Vector2& about) {
    return {2.0f * about.x - k.x, 2.0f * about.y - k.y};
  }

  void LineTo(KVXBezierPath& path, const eng::Vector2& end) {
    path.AddBezierCurve(KVXBezierCurve(At(current_), At(end)));
    current_ = end;
  }

  void Act(KVXBezierPath& path) {
    if (command_ == "M") {
      current_ = NextPoint();
      command_ = "L";
    } else if (command_ == "L") {
      LineTo(path, NextPoint());
    } else if (command_ == "H") {
      const float v = NextNumber();
      LineTo(path, {relative_ ? current_.x + v : v, current_.y});
    } else if (command_ == "V") {
      const float v = NextNumber();
      LineTo(path, {current_.x, relative_ ? current_.y - v : -v});
    } else if (command_ == "C") {
      const eng::Vector2 a = NextPoint(), b = NextPoint(), p = NextPoint();
      path.AddBezierCurve(KVXBezierCurve(At(current_), At(a), At(b), At(p)));
      lastControl_ = b;
      current_ = p;
    } else if (command_ == "S") {
      const eng::Vector2 b = NextPoint(), p = NextPoint();
      const eng::Vector2 r =
          previous_ == "C" || previous_ == "S" ? Reflect(lastControl_, current_) : current_;
      path.AddBezierCurve(KVXBezierCurve(At(current_), At(r), At(b), At(p)));
      lastControl_ = b;
      current_ = p;
    } else if (command_ == "Q") {
      const eng::Vector2 a = NextPoint(), p = NextPoint();
      path.AddBezierCurve(KVXBezierCurve(At(current_), At(a), At(p)));
      lastControl_ = a;
      current_ = p;
    } else if (command_ == "T") {
      const eng::Vector2 p = NextPoint();
      const eng::Vector2 r =
          previous_ == "Q" || previous_ == "T" ? Reflect(lastControl_, current_) : current_;
      path.AddBezierCurve(KVXBezierCurve(At(current_), At(r), At(p)));
      lastControl_ = r;
      current_ = p;
    }
  }

  const std::vector<std::string>& tokens_;
  float scale_;
  std::size_t next_ = 0;
  eng::Vector2 current_{0.0f, 0.0f};
  eng::Vector2 lastControl_{0.0f, 0.0f};
  std::string command_;
  bool relative_ = false;
  std::string previous_;
};

}  // namespace kvx_bezier_path_svg_parser_detail

std::optional<KVXBezierPath> KVXBezierPathSVGParser::CreateBezierPathFromTextAsset(
    const eng::TextAsset& argTextAsset, float argScaleFactor) {
  std::optional<std::vector<std::string>> tokens = ParsePathPoints(argTextAsset.Text());
  if (!tokens) return std::nullopt;
  return CreateBezierPathFromPathPoints(*tokens, argScaleFactor);
}

std::optional<std::vector<std::string>> KVXBezierPathSVGParser::ParsePathPoints(
    const std::string& svgPathXmlString) {
  try {
    const KVXUtil::KVXXmlDocument document = KVXUtil::LoadDocumentFromXmlString(svgPathXmlString);
    std::optional<std::string> data = document.AttributeInNamespace(SVG_NAMESPACE, "svg/path", "d");
    if (!data)
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return kvx_bezier_path_svg_parser_detail::Tokenise(*data);
  } catch (const std::exception& failure) {
    KVXLogger::LogErrorFormat("Error parsing SVG Path: {0}", std::string(failure.what()));
    return std::nullopt;
  }
}

KVXBezierPath KVXBezierPathSVGParser::CreateBezierPathFromPathPoints(
    const std::vector<std::string>& argPathPoints, float argScaleFactor) {
  return kvx_bezier_path_svg_parser_detail::PathBuilder(argPathPoints, argScaleFactor).Build();
}

}  // namespace KVX::Common

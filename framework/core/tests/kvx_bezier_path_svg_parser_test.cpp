/*
 * Feeds SVG path data through both parser steps: the document is first reduced to a flat list of
 * tokens, and the tokens are then turned into Bezier curves. Most tests wrap bare path data in a
 * minimal document and compare the resulting curves with known points. SVG counts y downwards and
 * the curves count it upwards, so expected y values have the opposite sign of those in the data.
 * The last tests cover which path element is chosen and how unreadable documents are reported.
 */
#include "framework/core/kvx_bezier_path_svg_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXBezierCurve;
using KVX::KVXBezierPath;
using KVX::Common::KVXBezierPathSVGParser;

// The namespace is required, because a path outside it is not found. The data goes in unescaped,
// so it must not contain quotes or markup characters.
std::string Svg(const std::string& data) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\"><path d=\"" + data + "\"/></svg>";
}

KVXBezierPath Parse(const std::string& data, float scale = 1.0f) {
  auto tokens = KVXBezierPathSVGParser::ParsePathPoints(Svg(data));
  EXPECT_TRUE(tokens.has_value());
  // Falling back to an empty list lets a failed parse show up as a test failure instead of an
  // exception from an empty optional.
  return KVXBezierPathSVGParser::CreateBezierPathFromPathPoints(
      tokens.value_or(std::vector<std::string>{}), scale);
}

void ExpectPoint(const eng::Vector3& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-4f);
  EXPECT_NEAR(actual.y, y, 1e-4f);
  EXPECT_EQ(actual.z, 0.0f);
}

void ExpectLine(const KVXBezierCurve& curve, float x0, float y0, float x1, float y1) {
  ExpectPoint(curve.GetStartPoint(), x0, y0);
  ExpectPoint(curve.GetEndPoint(), x1, y1);
  // The midpoint catches a curve that shares both ends but bows to one side between them.
  ExpectPoint(curve.GetPointAlongCurve(0.5f), (x0 + x1) / 2, (y0 + y1) / 2);
}

// The first control point from the start tangent: 2 (C - P0) for a quadratic curve,
// 3 (A - P0) for a cubic one.
eng::Vector3 FirstControl(const KVXBezierCurve& curve, float degree) {
  const eng::Vector3 start = curve.GetStartPoint();
  const eng::Vector3 tangent = curve.GetTangentAlongCurve(0.0f);
  return {start.x + tangent.x / degree, start.y + tangent.y / degree, 0.0f};
}

TEST(KVXBezierPathSVGParserTest, TokensAreLetterRunsAndNumbers) {
  auto tokens = KVXBezierPathSVGParser::ParsePathPoints(Svg("M10,-20.5L 3. 4+5 .5 1e3 - 7 ab_c"));
  ASSERT_TRUE(tokens.has_value());
  // A number must start with a digit or with a minus directly before one. The plus signs, the lone
  // minus and the dot in front of .5 are therefore dropped, and 1e3 falls apart into three tokens.
  EXPECT_EQ(*tokens, (std::vector<std::string>{"M", "10", "-20.5", "L", "3.", "4", "5", "5", "1",
                                               "e", "3", "7", "ab_c"}));
}

TEST(KVXBezierPathSVGParserTest, LinesMovesAndAxisLines) {
  KVXBezierPath absolute = Parse("M 10 20 L 30 40");
  ASSERT_EQ(absolute.bezierCurves().size(), 1u);
  ExpectLine(absolute.bezierCurves()[0], 10, -20, 30, -40);

  KVXBezierPath relative = Parse("m 10 20 30 40");
  ASSERT_EQ(relative.bezierCurves().size(), 1u);
  // A second pair after a move is a line, relative here because the move was: 10 + 30 = 40 and 20
  // + 40 = 60, negated to -60.
  ExpectLine(relative.bezierCurves()[0], 10, -20, 40, -60);

  KVXBezierPath axis = Parse("M 0 0 h 5 v 5");
  ASSERT_EQ(axis.bezierCurves().size(), 2u);
  ExpectLine(axis.bezierCurves()[0], 0, 0, 5, 0);
  ExpectLine(axis.bezierCurves()[1], 5, 0, 5, -5);

  KVXBezierPath closed = Parse("M 0 0 L 10 0 Z");
  // Closing the path adds no curve, so the way back to the start is not part of the result.
  EXPECT_EQ(closed.bezierCurves().size(), 1u);
}

TEST(KVXBezierPathSVGParserTest, SmoothQuadraticReflectsTheLastControlPoint) {
  KVXBezierPath path = Parse("M 0 0 Q 5 10 10 0 T 20 0");
  ASSERT_EQ(path.bezierCurves().size(), 2u);
  ExpectPoint(FirstControl(path.bezierCurves()[0], 2), 5, -10);
  // The control point (5, 10) mirrored through the joint (10, 0) is (15, -10), which becomes (15,
  // 10) once y is negated.
  ExpectPoint(FirstControl(path.bezierCurves()[1], 2), 15, 10);
  ExpectPoint(path.bezierCurves()[1].GetEndPoint(), 20, 0);
}

TEST(KVXBezierPathSVGParserTest, SmoothCubicReflectsOnlyAfterACurve) {
  KVXBezierPath curves = Parse("M 0 0 C 0 10 10 10 10 0 S 20 -10 20 0");
  ASSERT_EQ(curves.bezierCurves().size(), 2u);
  // The second control point (10, 10) mirrored through (10, 0) gives (10, -10), so y is 10 after
  // negation. After a line there is nothing to mirror and the current point itself serves as the
  // control.
  ExpectPoint(FirstControl(curves.bezierCurves()[1], 3), 10, 10);

  KVXBezierPath afterLine = Parse("M 0 0 L 10 0 S 20 10 20 0");
  ASSERT_EQ(afterLine.bezierCurves().size(), 2u);
  ExpectPoint(FirstControl(afterLine.bezierCurves()[1], 3), 10, 0);
}

TEST(KVXBezierPathSVGParserTest, ScaleAppliesToRelativeNumbersBeforeTheyAreAdded) {
  KVXBezierPath path = Parse("M 100 200 l 300 400", 0.01f);
  ASSERT_EQ(path.bezierCurves().size(), 1u);
  // Both the start and the offset are scaled: x goes from 1 to 1 + 3 = 4, and y from 2 to 2 + 4 =
  // 6 before negation. Scaling only the offset would put the line in the wrong place.
  ExpectLine(path.bezierCurves()[0], 1, -2, 4, -6);
}

TEST(KVXBezierPathSVGParserTest, MissingNumbersCountAsZero) {
  KVXBezierPath path = Parse("M 5 5 L 7");
  ASSERT_EQ(path.bezierCurves().size(), 1u);
  ExpectLine(path.bezierCurves()[0], 5, -5, 7, 0);
}

TEST(KVXBezierPathSVGParserTest, TokensNoCommandReadsAreSkippedSoBuildingEnds) {
  struct Case {
    const char* data;
    std::size_t curves;
  };
  // Numbers before the first command, arcs and stray letters each have to use up their tokens, or
  // the building loop would never finish. Lines that follow them are still read.
  for (const Case& c : {Case{"3 4 M 0 0 L 1 1", 1}, Case{"M 0 0 A 5 5 0 0 1 10 10 L 1 1", 1},
                        Case{"M 0 0 Z _ [ L 2 2", 1}, Case{"1 2 3", 0}, Case{"A 1", 0}}) {
    SCOPED_TRACE(c.data);
    std::vector<std::string> tokens = KVXBezierPathSVGParser::ParsePathPoints(Svg(c.data)).value();
    EXPECT_EQ(
        KVXBezierPathSVGParser::CreateBezierPathFromPathPoints(tokens, 1.0f).bezierCurves().size(),
        c.curves);
  }
  // Arc arguments are skipped one by one; the line after them still starts where the move ended.
  KVXBezierPath path = Parse("M 1 1 A 5 5 0 0 1 10 10 L 2 2");
  ExpectLine(path.bezierCurves().at(0), 1, -1, 2, -2);
}

TEST(KVXBezierPathSVGParserTest, OnlyTheFirstDirectPathInTheSvgNamespaceIsRead) {
  // The nested path comes first in the text but is not a direct child of the root, so it is passed
  // over. The second direct path is ignored as well. The prefix shows that names are matched by
  // namespace, not by spelling.
  const std::string nested =
      "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><g><s:path d=\"M 9 9 L 8 8\"/></g>"
      "<s:path d=\"M 0 0 L 1 1\"/><s:path d=\"M 0 0 L 2 2 L 3 3\"/></s:svg>";
  auto tokens = KVXBezierPathSVGParser::ParsePathPoints(nested);
  ASSERT_TRUE(tokens.has_value());
  EXPECT_EQ(*tokens, (std::vector<std::string>{"M", "0", "0", "L", "1", "1"}));
}

TEST(KVXBezierPathSVGParserTest, UnreadableDocumentsAreLoggedAndGiveNoTokens) {
  testing_support::FrameDriver driver;
  // In turn: broken XML, a path outside the namespace, a path without data and a document without
  // a path. All four end in the same way, with no tokens and one logged error.
  for (const char* text : {"<svg><path", "<svg><path d=\"M 0 0\"/></svg>",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\"><path/></svg>",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>"}) {
    SCOPED_TRACE(text);
    // A new capture for each text keeps the count at one instead of adding up over the loop.
    eng::LogCapture log;
    EXPECT_FALSE(KVXBezierPathSVGParser::ParsePathPoints(text).has_value());
    ASSERT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_NE(log.Entries().back().message.find("Error parsing SVG Path: "), std::string::npos);
  }
  // The failure passes through the text asset entry point as an empty result, not as an empty
  // path.
  EXPECT_FALSE(
      KVXBezierPathSVGParser::CreateBezierPathFromTextAsset(eng::TextAsset("bad", {'<'}), 1.0f));
}

TEST(KVXBezierPathSVGParserTest, TextAssetGivesItsPath) {
  const std::string svg = Svg("M 0 0 L 10 0");
  auto path = KVXBezierPathSVGParser::CreateBezierPathFromTextAsset(
      eng::TextAsset("motion", std::vector<uint8_t>(svg.begin(), svg.end())), 2.0f);
  ASSERT_TRUE(path.has_value());
  // The scale of 2 reaches the builder through the asset call, so 10 becomes 20.
  ExpectLine(path->bezierCurves().at(0), 0, 0, 20, 0);
}

}  // namespace

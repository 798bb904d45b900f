#include "engine/runtime/json_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace json_record_test {

RT_ENUM(SoundKind, std::int32_t, (Bgm, 0)(Sfx, 1)(UI, 2)(Voice, 3)(Ui, 4))

// Without a name table: numbers and number texts only.
enum class Plain : std::uint8_t { Zero, One };

struct TableEntry {
  rt::NStr Code;
  std::int32_t Version = 1;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.TableEntry"));
    v.Member(rt::Field("Code", &TableEntry::Code));
    v.Member(rt::Field("Version", &TableEntry::Version));
  }
};

struct Range {
  float Min = 0;
  float Max = 1;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Range"));
    v.Member(rt::Field("Min", &Range::Min));
    v.Member(rt::Field("Max", &Range::Max));
  }
};

// Walked in place by the outer record (no entry points of its own).
struct Person {
  std::string Name = "nobody";

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Person"));
    v.Member(rt::Field("Name", &Person::Name));
  }
};

struct Sound : TableEntry {
  SoundKind Type = SoundKind::Bgm;
  double Volume = 0.5;
  bool IsLoop = false;
  Range Window;
  std::vector<std::int32_t> Steps;
  rt::NList<std::string> Tags;
  std::optional<std::int32_t> Limit;
  rt::Dictionary<std::string, std::int32_t> Counts;
  std::vector<Range> Ranges;
  rt::Ref<Person> Owner;
  std::int64_t Big = 0;
  std::uint16_t Small = 0;
  std::string Secret = "kept";
  std::string Alias;

  std::int32_t StepCount() const { return static_cast<std::int32_t>(Steps.size()); }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Sound").Base<TableEntry>());
    v.Member(rt::Field("Type", &Sound::Type));
    v.Member(rt::Field("Volume", &Sound::Volume));
    v.Member(rt::Field("IsLoop", &Sound::IsLoop));
    v.Member(rt::Field("Window", &Sound::Window));
    v.Member(rt::Field("Steps", &Sound::Steps));
    v.Member(rt::Field("Tags", &Sound::Tags));
    v.Member(rt::Field("Limit", &Sound::Limit));
    v.Member(rt::Field("Counts", &Sound::Counts));
    v.Member(rt::Field("Ranges", &Sound::Ranges));
    v.Member(rt::Field("Owner", &Sound::Owner));
    v.Member(rt::Field("Big", &Sound::Big));
    v.Member(rt::Field("Small", &Sound::Small));
    v.Member(rt::Field("Secret", &Sound::Secret).Private());
    v.Member(rt::Field("Alias", &Sound::Alias).Marker("JsonProperty", "alias_name"));
    v.Member(rt::Property("StepCount", &Sound::StepCount));
  }
};

RT_JSON_DECLARE(Range)
RT_JSON_DECLARE(Sound)
RT_JSON_DEFINE(Range)
RT_JSON_DEFINE(Sound)

}  // namespace json_record_test

namespace {

using json_record_test::Sound;
using json_record_test::SoundKind;

Sound SampleSound() {
  Sound sound;
  sound.Code = "click";
  sound.Version = 3;
  sound.Type = SoundKind::UI;
  sound.Volume = 0.1 + 0.2;
  sound.IsLoop = true;
  sound.Window = {0.25f, 0.1f};
  sound.Steps = {1, 2, 3};
  sound.Tags = rt::NList<std::string>{"a", "b"};
  sound.Limit = 7;
  sound.Counts.Add("z", 1);
  sound.Counts.Add("a", 2);
  sound.Ranges = {{1, 2}, {3, 4}};
  sound.Owner = rt::New<json_record_test::Person>();
  sound.Owner->Name = "ops";
  sound.Big = std::numeric_limits<std::int64_t>::min();
  sound.Small = 65535;
  sound.Secret = "changed";
  sound.Alias = "other";
  return sound;
}

void ExpectSameSound(const Sound& a, const Sound& b) {
  EXPECT_EQ(a.Code, b.Code);
  EXPECT_EQ(a.Version, b.Version);
  EXPECT_EQ(a.Type, b.Type);
  EXPECT_EQ(a.Volume, b.Volume);
  EXPECT_EQ(a.IsLoop, b.IsLoop);
  EXPECT_EQ(a.Window.Min, b.Window.Min);
  EXPECT_EQ(a.Window.Max, b.Window.Max);
  EXPECT_EQ(a.Steps, b.Steps);
  EXPECT_EQ(a.Tags, b.Tags);
  EXPECT_EQ(a.Limit, b.Limit);
  EXPECT_EQ(json_record_test::ToJson(a)["Counts"], json_record_test::ToJson(b)["Counts"]);
  ASSERT_EQ(a.Ranges.size(), b.Ranges.size());
  EXPECT_EQ((a.Owner == nullptr), (b.Owner == nullptr));
  if (a.Owner && b.Owner) {
    EXPECT_EQ(a.Owner->Name, b.Owner->Name);
  }
  EXPECT_EQ(a.Big, b.Big);
  EXPECT_EQ(a.Small, b.Small);
  EXPECT_EQ(a.Alias, b.Alias);
}

TEST(JsonRecordTest, WritesBaseMembersFirstInDescriptionOrder) {
  const rt::Json json = json_record_test::ToJson(SampleSound());
  EXPECT_EQ(json.ToString(),
            R"({"Code":"click","Version":3,"Type":2,"Volume":0.30000000000000004,"IsLoop":true,)"
            R"("Window":{"Min":0.25,"Max":0.1},"Steps":[1,2,3],"Tags":["a","b"],"Limit":7,)"
            R"("Counts":{"z":1,"a":2},"Ranges":[{"Min":1.0,"Max":2.0},{"Min":3.0,"Max":4.0}],)"
            R"("Owner":{"Name":"ops"},"Big":-9223372036854775808,"Small":65535,)"
            R"("alias_name":"other","StepCount":3})");
}

TEST(JsonRecordTest, NullMembersAreWrittenAsNull) {
  const rt::Json json = json_record_test::ToJson(Sound{});
  for (const char* name : {"Code", "Tags", "Limit", "Owner"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(json.Find(name), nullptr);
    EXPECT_TRUE(json[name].IsNull());
  }
  EXPECT_EQ(json["Steps"].ToString(), "[]");
  EXPECT_EQ(json["Counts"].ToString(), "{}");
}

TEST(JsonRecordTest, RoundTripThroughText) {
  const Sound original = SampleSound();
  const std::string text = rt::JsonSerialize(original, rt::JsonFormatting::Indented);
  const Sound copy = rt::JsonDeserialize<Sound>(text);
  ExpectSameSound(original, copy);
  EXPECT_EQ(copy.Secret, "kept");  // private members are not carried over
  const Sound nulls = rt::JsonClone(Sound{});
  EXPECT_TRUE(nulls.Code.IsNull());
  EXPECT_TRUE(nulls.Tags.IsNull());
  EXPECT_FALSE(nulls.Limit.has_value());
  EXPECT_EQ(nulls.Owner, nullptr);
}

TEST(JsonRecordTest, ListOfRecordsAsATable) {
  const auto sounds = rt::JsonDeserialize<std::vector<Sound>>(
      R"([{"code":"a","TYPE":1,"bgmVolume":2,"Unknown":{"x":[1]}},
          {"Code":"b","Window":{"Max":5},"Volume":"1,000.5"}])");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].Code, "a");
  EXPECT_EQ(sounds[0].Type, SoundKind::Sfx);
  EXPECT_EQ(sounds[0].Volume, 0.5);  // missing member keeps the default
  EXPECT_EQ(sounds[0].Version, 1);
  EXPECT_EQ(sounds[1].Window.Min, 0.0f);  // nested record filled in place
  EXPECT_EQ(sounds[1].Window.Max, 5.0f);
  EXPECT_EQ(sounds[1].Volume, 1000.5);
}

// A record of one member per type, to read single values leniently.
struct Scalars {
  std::int32_t I = -1;
  std::uint8_t U8 = 9;
  std::int64_t L = -1;
  float F = -1;
  double D = -1;
  bool B = false;
  std::string S = "default";
  rt::NStr N = "default";
  SoundKind E = SoundKind::Voice;
  json_record_test::Plain P = json_record_test::Plain::Zero;
  std::optional<double> O = 1.5;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Scalars"));
    v.Member(rt::Field("I", &Scalars::I));
    v.Member(rt::Field("U8", &Scalars::U8));
    v.Member(rt::Field("L", &Scalars::L));
    v.Member(rt::Field("F", &Scalars::F));
    v.Member(rt::Field("D", &Scalars::D));
    v.Member(rt::Field("B", &Scalars::B));
    v.Member(rt::Field("S", &Scalars::S));
    v.Member(rt::Field("N", &Scalars::N));
    v.Member(rt::Field("E", &Scalars::E));
    v.Member(rt::Field("P", &Scalars::P));
    v.Member(rt::Field("O", &Scalars::O));
  }
};

struct LenientCase {
  const char* json;
  const char* expected;  // the record written back, members that changed only
};

// Reads `json` into fresh Scalars and gives the members that differ from the defaults.
std::string ChangedMembers(const char* json) {
  const Scalars read = rt::JsonDeserialize<Scalars>(json);
  const rt::Json defaults = rt::JsonWrite(Scalars{});
  const rt::Json written = rt::JsonWrite(read);
  rt::Json changed = rt::Json::NewObject();
  for (const rt::JsonMember& member : written.AsObject()) {
    if (!(member.value == defaults[member.name]) ||
        member.value.Kind() != defaults[member.name].Kind()) {
      changed.Set(member.name, member.value);
    }
  }
  return changed.ToString();
}

TEST(JsonRecordTest, LenientReads) {
  const LenientCase cases[] = {
      {R"({})", R"({})"},
      {R"({"i":5,"unknown":1})", R"({"I":5})"},
      {R"({"I":"  -42 "})", R"({"I":-42})"},
      {R"({"I":2.5,"L":3.5})", R"({"I":2,"L":4})"},  // half to even
      {R"({"I":-2147483648})", R"({"I":-2147483648})"},
      {R"({"U8":"255"})", R"({"U8":255})"},
      {R"({"L":"9223372036854775807"})", R"({"L":9223372036854775807})"},
      {R"({"F":"1e3","D":"-.5"})", R"({"F":1000.0,"D":-0.5})"},
      {R"({"F":0.1})", R"({"F":0.1})"},
      {R"({"F":1e300})", R"({"F":"Infinity"})"},
      {R"({"D":"NaN"})", R"({"D":"NaN"})"},
      {R"({"D":7})", R"({"D":7.0})"},
      {R"({"D":"1,234,,5.5"})", R"({"D":12345.5})"},
      {R"({"B":"TRUE"})", R"({"B":true})"},
      {R"({"B":1})", R"({"B":true})"},
      {R"({"S":5,"N":1.5})", R"({"S":"5","N":"1.5"})"},
      {R"({"S":true,"N":false})", R"({"S":"True","N":"False"})"},
      {R"({"S":12345678901234567890})", R"({"S":"12345678901234567890"})"},
      {R"({"S":null,"N":null})", R"({"S":"","N":null})"},
      {R"({"E":2})", R"({"E":2})"},
      {R"({"E":"1"})", R"({"E":1})"},
      {R"({"E":42})", R"({"E":42})"},  // undefined values are kept, as the managed reader does
      {R"({"E":"Sfx"})", R"({"E":1})"},
      {R"({"E":"sfx"})", R"({"E":1})"},
      {R"({"E":"UI"})", R"({"E":2})"},  // exact name before the ignore-case one
      {R"({"E":"ui"})", R"({"E":2})"},  // else the first ignore-case match
      {R"({"E":" 7 "})", R"({"E":7})"},
      {R"({"P":"1","p":0})", R"({"P":1})"},
      {R"({"P":1})", R"({"P":1})"},
      {R"({"O":null})", R"({"O":null})"},
      {R"({"O":""})", R"({"O":null})"},
      {R"({"O":"2.5"})", R"({"O":2.5})"},
  };
  for (const LenientCase& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(ChangedMembers(c.json), c.expected);
  }
}

struct FailureCase {
  const char* json;
  const char* message;
};

TEST(JsonRecordTest, ValuesThatDoNotFitFailWithThePath) {
  const FailureCase cases[] = {
      {R"({"I":"abc"})", "Error converting value \"abc\" to type 'System.Int32'. Path 'I'."},
      {R"({"I":"1.0"})", "Error converting value \"1.0\" to type 'System.Int32'. Path 'I'."},
      {R"({"I":null})", "Error converting value {null} to type 'System.Int32'. Path 'I'."},
      {R"({"I":true})", "Error converting value True to type 'System.Int32'. Path 'I'."},
      {R"({"I":3000000000})",
       "JSON integer 3000000000 is too large or small for an Int32. Path 'I'."},
      {R"({"U8":-1})", "JSON integer -1 is too large or small for a Byte. Path 'U8'."},
      {R"({"L":1e19})", "Error converting value 1E+19 to type 'System.Int64'. Path 'L'."},
      {R"({"D":"1.2.3"})", "Error converting value \"1.2.3\" to type 'System.Double'. Path 'D'."},
      // Group separators only follow a digit of the whole part.
      {R"({"D":",5"})", "Error converting value \",5\" to type 'System.Double'. Path 'D'."},
      {R"({"D":"-,5"})", "Error converting value \"-,5\" to type 'System.Double'. Path 'D'."},
      {R"({"B":"yes"})", "Error converting value \"yes\" to type 'System.Boolean'. Path 'B'."},
      {R"({"S":[1]})", "Error reading string. Unexpected token: StartArray. Path 'S'."},
      {R"({"E":1.5})",
       "Error converting value 1.5 to type 'json_record_test.SoundKind'. Path 'E'."},
      {R"({"E":"Loud"})",
       "Error converting value \"Loud\" to type 'json_record_test.SoundKind'. Path 'E'."},
      {R"({"P":"One"})",
       "Error converting value \"One\" to type 'json_record_test.Plain'. Path 'P'."},
      {R"({"P":256})", "JSON integer 256 is too large or small for a Plain. Path 'P'."},
      {R"([1])", "Error converting value [1] to type 'Corvel.Test.Scalars'. Path ''."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      rt::JsonDeserialize<Scalars>(c.json);
      ADD_FAILURE() << "no failure";
    } catch (const rt::JsonSerializationException& failure) {
      EXPECT_EQ(failure.Message(), c.message);
    }
  }
}

TEST(JsonRecordTest, NestedFailuresNameTheFullPath) {
  try {
    rt::JsonDeserialize<std::vector<Sound>>(R"([{}, {"Ranges":[{"Min":1},{"Max":"wide"}]}])");
    FAIL() << "no failure";
  } catch (const rt::JsonSerializationException& failure) {
    EXPECT_EQ(failure.Message(),
              "Error converting value \"wide\" to type 'System.Single'. Path '[1].Ranges[1].Max'.");
  }
  try {
    rt::JsonDeserialize<Sound>(R"({"Counts":{"a b":"x"}})");
    FAIL() << "no failure";
  } catch (const rt::JsonSerializationException& failure) {
    EXPECT_EQ(failure.Message(),
              "Error converting value \"x\" to type 'System.Int32'. Path 'Counts['a b']'.");
  }
}

TEST(JsonRecordTest, NullsAndReplacements) {
  Sound sound = SampleSound();
  json_record_test::FromJson(
      rt::Json::Parse(R"({"Code":null,"Tags":null,"Steps":null,"Limit":null,"Owner":null,)"
                      R"("Window":null,"Counts":{"n":5},"Ranges":[{"Min":9}]})"),
      sound);
  EXPECT_TRUE(sound.Code.IsNull());
  EXPECT_TRUE(sound.Tags.IsNull());
  EXPECT_TRUE(sound.Steps.empty());
  EXPECT_FALSE(sound.Limit.has_value());
  EXPECT_EQ(sound.Owner, nullptr);
  EXPECT_EQ(sound.Window.Max, 1.0f);  // reset to the record's defaults
  EXPECT_EQ(sound.Counts.Count(), 1);
  EXPECT_EQ(sound.Counts["n"], 5);
  ASSERT_EQ(sound.Ranges.size(), 1u);  // replaced, not appended
  EXPECT_EQ(sound.Ranges[0].Min, 9.0f);
  EXPECT_EQ(sound.Ranges[0].Max, 1.0f);
  EXPECT_EQ(sound.Alias, "other");  // absent member keeps its value
}

TEST(JsonRecordTest, ExactNameMatchWinsOverIgnoreCaseAndCanBeRequired) {
  Sound sound;
  json_record_test::FromJson(rt::Json::Parse(R"({"code":"lower","Code":"exact"})"), sound);
  EXPECT_EQ(sound.Code, "exact");
  Sound strict;
  rt::JsonReadOptions options;
  options.ignore_case = false;
  json_record_test::FromJson(rt::Json::Parse(R"({"code":"lower","alias_name":"x"})"), strict,
                             options);
  EXPECT_TRUE(strict.Code.IsNull());
  EXPECT_EQ(strict.Alias, "x");
}

// The engine serializer's form: public and SerializeField fields, no properties, no nulls.
struct StoredModel {
  rt::NStr Title;
  rt::NList<std::int32_t> Scores;
  std::int32_t hidden = 4;
  std::int32_t kept = 5;

  std::int32_t Total() const { return 1; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.StoredModel"));
    v.Member(rt::Field("Title", &StoredModel::Title));
    v.Member(rt::Field("Scores", &StoredModel::Scores));
    v.Member(rt::Field("hidden", &StoredModel::hidden).Private());
    v.Member(rt::Field("kept", &StoredModel::kept).Private().Marker("SerializeField"));
    v.Member(rt::Property("Total", &StoredModel::Total));
  }
};

TEST(JsonRecordTest, EngineSerializerStyle) {
  rt::JsonWriteOptions options;
  options.style = rt::JsonRecordStyle::EngineSerializer;
  EXPECT_EQ(rt::JsonSerialize(StoredModel{}, rt::JsonFormatting::None, options),
            R"({"Title":"","Scores":[],"kept":5})");
  EXPECT_EQ(rt::JsonSerialize(StoredModel{}), R"({"Title":null,"Scores":null,"Total":1})");
  rt::JsonReadOptions read;
  read.style = rt::JsonRecordStyle::EngineSerializer;
  const auto model = rt::JsonReadAs<StoredModel>(
      rt::Json::Parse(R"({"Title":"t","Scores":[1],"hidden":9,"kept":8})"), read);
  EXPECT_EQ(model.Title, "t");
  EXPECT_EQ(model.Scores.Count(), 1);
  EXPECT_EQ(model.hidden, 4);
  EXPECT_EQ(model.kept, 8);
}

TEST(JsonRecordTest, MapsAndSets) {
  std::map<std::int32_t, std::string> names{{2, "two"}, {10, "ten"}};
  const rt::Json json = rt::JsonWrite(names);
  EXPECT_EQ(json.ToString(), R"({"2":"two","10":"ten"})");
  EXPECT_EQ((rt::JsonReadAs<std::map<std::int32_t, std::string>>(json)), names);

  rt::HashSet<std::int32_t> set;
  set.Add(5);
  set.Add(1);
  EXPECT_EQ(rt::JsonSerialize(set), "[5,1]");
  const auto read = rt::JsonDeserialize<rt::HashSet<std::int32_t>>("[3,3,4]");
  EXPECT_EQ(rt::JsonSerialize(read), "[3,4]");
  EXPECT_THROW(rt::JsonDeserialize<rt::HashSet<std::int32_t>>("{}"),
               rt::JsonSerializationException);
}

}  // namespace

namespace {

struct Period {
  rt::DateTime StartDate;
  rt::DateTime EndDate;
  rt::Decimal Price;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Period"));
    v.Member(rt::Field("StartDate", &Period::StartDate));
    v.Member(rt::Field("EndDate", &Period::EndDate));
    v.Member(rt::Field("Price", &Period::Price));
  }
};

TEST(JsonRecordTest, DatesAndDecimals) {
  Period period;
  period.StartDate = rt::DateTime(2024, 3, 7, 10, 0, 0);
  period.EndDate = rt::DateTime(2024, 3, 8, 23, 59, 59, 500, rt::DateTimeKind::Utc);
  period.Price = rt::Decimal::Parse("12.25");
  EXPECT_EQ(
      rt::JsonSerialize(period),
      R"({"StartDate":"2024-03-07T10:00:00","EndDate":"2024-03-08T23:59:59.5Z","Price":12.25})");

  const auto read = rt::JsonDeserialize<Period>(
      R"({"StartDate":"2024-03-07T10:00:00","EndDate":"2024-03-08T23:59:59.5Z","Price":"12.50"})");
  EXPECT_EQ(read.StartDate, period.StartDate);
  EXPECT_EQ(read.StartDate.Kind(), rt::DateTimeKind::Unspecified);
  EXPECT_EQ(read.EndDate, period.EndDate);
  EXPECT_EQ(read.EndDate.Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ(read.Price.ToString(), "12.50");  // a number text keeps its scale
  EXPECT_EQ(rt::JsonDeserialize<Period>(R"({"Price":0.1})").Price.ToString(), "0.1");
  EXPECT_THROW(rt::JsonDeserialize<Period>(R"({"StartDate":"soon"})"),
               rt::JsonSerializationException);
  EXPECT_THROW(rt::JsonDeserialize<Period>(R"({"Price":1e300})"), rt::JsonSerializationException);
}

}  // namespace

namespace {

// Properties are read through their setters; computed properties and read-only fields are
// written only.
class Levelled {
 public:
  std::int32_t Level() const { return level_; }
  void SetLevel(std::int32_t value) { level_ = value * 10; }
  std::int32_t Doubled() const { return level_ * 2; }
  std::int32_t Fixed = 3;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Levelled"));
    v.Member(rt::Property("Level", &Levelled::Level, &Levelled::SetLevel));
    v.Member(rt::Property("Doubled", &Levelled::Doubled));
    v.Member(rt::Field("Fixed", &Levelled::Fixed).ReadOnly());
  }

 private:
  std::int32_t level_ = 1;
};

TEST(JsonRecordTest, PropertiesAndReadOnlyFields) {
  EXPECT_EQ(rt::JsonSerialize(Levelled{}), R"({"Level":1,"Doubled":2,"Fixed":3})");
  const auto read = rt::JsonDeserialize<Levelled>(R"({"Level":4,"Doubled":100,"Fixed":9})");
  EXPECT_EQ(read.Level(), 40);
  EXPECT_EQ(read.Doubled(), 80);
  EXPECT_EQ(read.Fixed, 3);
}

}  // namespace

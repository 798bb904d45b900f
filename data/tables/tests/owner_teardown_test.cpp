// Tables let go by their owner from inside their own call-outs: an action or condition of a
// walk, or a log sink reached during a load or a save, reloads the managers, which drops the
// container still at work. Run under ASan, these show that nothing touches a freed container.
#include "data/tables/manager_table_data.h"
#include "data/tables/manager_version_data.h"
#include "table_fixture.h"

namespace Corvel::Data {
namespace {

using table_fixture::TableTest;

// Runs the reload once, when a line containing the text is logged.
class ReloadOnLog {
 public:
  ReloadOnLog(std::string text, std::function<void()> reload)
      : text_(std::move(text)), reload_(std::move(reload)) {
    // The sink holds a pointer to this object, so the object must stay in place until the
    // destructor removes the sink.
    id_ = eng::Log::AddSink([this](const eng::LogEntry& entry) {
      if (fired_ || entry.message.find(text_) == std::string::npos) return;
      // Set before the reload, because the reload can log the same line again and would otherwise
      // call itself without end.
      fired_ = true;
      reload_();
    });
  }
  ~ReloadOnLog() { eng::Log::RemoveSink(id_); }
  bool Fired() const { return fired_; }

 private:
  std::string text_;
  std::function<void()> reload_;
  bool fired_ = false;
  int id_ = 0;
};

class OwnerTeardownTest : public TableTest {};

TEST_F(OwnerTeardownTest, TablesDroppedFromInsideTheirOwnCallOutsAreNotTouchedAgain) {
  // The second A is there on purpose: it triggers the exception line that the last case waits for,
  // and it leaves two rows out of three.
  WriteTable("ScoreData.json",
             R"([{"Key":"A","Value":1},{"Key":"B","Value":2},{"Key":"A","Value":3}])");
  auto& tables = Manager_Table_Data::Instance();
  struct Case {
    std::string label;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {"a walk's action reloads",
       [&] {
         tables.Load();
         int seen = 0;
         // The reload on the first row replaces the container, yet the walk goes on over the old
         // rows to B. A count of 2 means that it neither stopped early nor started again.
         tables.Container_Score_Data()->ForEach([&](const std::shared_ptr<ScoreData>&) {
           if (++seen == 1) tables.Reload();
         });
         EXPECT_EQ(seen, 2);
       }},
      {"a keyed walk's action reloads",
       [&] {
         tables.Load();
         std::vector<std::string> keys;
         tables.Container_Score_Data()->ForEach(
             [&](const std::string& key, const std::shared_ptr<ScoreData>&) {
               keys.push_back(key);
               if (keys.size() == 1) tables.Reload();
             });
         EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
       }},
      {"a search's condition reloads",
       [&] {
         tables.Load();
         // The search goes on to B after the reload at A, and the row it returns must stay valid
         // although its container has been dropped.
         const auto found = tables.Container_Score_Data()->Find([&](const ScoreData& row) {
           if (row.Key == "A") tables.Reload();
           return row.Key == "B";
         });
         ASSERT_TRUE(found);
         EXPECT_EQ(found->Value, 2);
       }},
      {"a sink reloads while the manager loads",
       [&] {
         // The reload comes in the middle of the manager's own load. Two rows afterwards show that
         // the outer load neither lost nor doubled the table.
         ReloadOnLog sink("Table Data Load, TableFileName (ScoreData.json)",
                          [&] { tables.Reload(); });
         tables.Load();
         EXPECT_TRUE(sink.Fired());
         EXPECT_EQ(tables.Container_Score_Data()->Count(), 2);
       }},
      {"a sink reloads while one table loads on its own",
       [&] {
         ReloadOnLog sink("ScoreData, Exception (", [&] { tables.Reload(); });
         // The container is loaded directly, without the manager's Load. Loaded is then asked of
         // the container fetched anew, the one the reload put in place.
         tables.Container_Score_Data()->Load();
         EXPECT_TRUE(sink.Fired());
         EXPECT_TRUE(tables.Container_Score_Data()->Loaded());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one manager instance, so each begins from Init and not from what the case
    // before it left behind.
    tables.Init();
    c.run();
  }
}

TEST_F(OwnerTeardownTest, VersionDataDroppedWhileItSavesOrLoadsIsNotTouchedAgain) {
  auto& versions = Manager_Version_Data::Instance();
  Shared::Base_Metadata_Item item;
  item.item_id = 4;
  item.is_active = 1;
  // The repeated id makes the save log the line that the sink waits for.
  const rt::NList<Shared::Base_Metadata_Item> repeated({item, item});
  {
    ReloadOnLog sink("ItemData, Exception (", [&] { versions.Reload(); });
    versions.Container_Item_Data()->Save(2, repeated);
    EXPECT_TRUE(sink.Fired());
  }
  // This asks the replacement container, so the version saved during the reload must have survived
  // the old one.
  EXPECT_EQ(versions.Container_Item_Data()->Version(), 2);
  {
    // The saved copy still causes the repeated-id line when it is read, so the load is interrupted
    // in the same way as the save.
    ReloadOnLog sink("ItemData, Exception (", [&] { versions.Reload(); });
    versions.Load();
    EXPECT_TRUE(sink.Fired());
  }
  EXPECT_EQ(versions.Container_Item_Data()->Count(), 1);
}

}  // namespace
}  // namespace Corvel::Data

/*
 * Checks that haptic rows can be read through the port that RegisterHapticPorts installs, without
 * going to the table container. The port is fetched once, before the tables are loaded, and the
 * same object is asked again after a load and after a reload. Its answers must therefore come from
 * the containers that Manager_Table_Data holds at the moment of the call.
 */
#include "data/tables/haptic_table_port.h"

#include <gtest/gtest.h>

#include "data/tables/haptic_ports.h"
#include "data/tables/manager_table_data.h"
#include "data/tables/tests/table_fixture.h"

namespace Corvel::Data {
namespace {

class HapticTablePortTest : public table_fixture::TableTest {
 protected:
  // The port is kept in static state, so it is cleared here to stop it from reaching the next
  // test.
  void TearDown() override { Game::HapticPorts::SetHapticDataTable(nullptr); }
};

TEST_F(HapticTablePortTest, TheHapticManagerReadsTheRowsOfTheTableLoadedNow) {
  WriteTable("HapticData.json",
             R"([{"Key":"tap","Type":6,"Amplitude":0.5,"Duration":0.1,"HapticPath":"Haptics/tap"},
                 {"Key":"clip","Type":"Haptic_Clip"}])");
  RegisterHapticPorts();
  const auto port = Game::HapticPorts::HapticDataTable();
  ASSERT_TRUE(port);
  auto& manager = Manager_Table_Data::Instance();
  // Before the tables are read no key has a row.
  EXPECT_FALSE(port->GetData("tap"));

  manager.Load();
  const auto tap = port->GetData("tap");
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->Key, "tap");
  EXPECT_EQ(tap->Type, 6);
  EXPECT_FLOAT_EQ(tap->Amplitude, 0.5f);
  EXPECT_FLOAT_EQ(tap->Duration, 0.1f);
  EXPECT_EQ(tap->HapticPath, "Haptics/tap");
  ASSERT_TRUE(port->GetData("clip"));
  // The type was written by name in the file and arrives as its number, 10.
  EXPECT_EQ(port->GetData("clip")->Type, 10);
  // Keys are compared exactly, including their case.
  EXPECT_FALSE(port->GetData("Tap"));
  EXPECT_FALSE(port->GetData(""));

  // A reload swaps in fresh containers; the port follows them.
  WriteTable("HapticData.json", R"([{"Key":"buzz","Type":0,"Amplitude":1}])");
  manager.Reload();
  // The row "tap" was in the earlier table alone, so finding it would mean that the port still
  // held the old container.
  EXPECT_FALSE(port->GetData("tap"));
  ASSERT_TRUE(port->GetData("buzz"));
  EXPECT_EQ(port->GetData("buzz")->Type, 0);
}

}  // namespace
}  // namespace Corvel::Data

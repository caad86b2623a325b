/*
 * Writes village centres to text and reads them back, then feeds the reader damaged text, which
 * has to give fewer villages or none.
 */
#include "mods/creatures/villages/village_records.hpp"

#include <gmock/gmock.h>

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VillageRecordsTest, CentresComeBackAsTheyWereWritten) {
  const VillageCentres centres{{10, 4, -20}, {-600.5, 0, 3}};
  EXPECT_EQ(read_village_centres(write_village_centres(centres)), centres);
  EXPECT_THAT(read_village_centres(write_village_centres({})), IsEmpty());
}

TEST(VillageRecordsTest, StoredTextThatIsNoListGivesNoVillages) {
  // The last text is a proper list that lacks the leading return.
  for (const char* stored : {"", "return", "return 5", "return \"villages\"", "return {", "{{x=1,y=2,z=3}}"}) {
    EXPECT_THAT(read_village_centres(stored), IsEmpty()) << stored;
  }
}

TEST(VillageRecordsTest, AnEntryThatIsNoPositionIsSkipped) {
  // A missing or non-numeric coordinate drops that entry alone; an extra field does no harm, and
  // the order is kept.
  const VillageCentres centres =
      read_village_centres(R"(return {{x=1,y=2,z=3},5,"x",{x=1,y=2},{x="1",y=2,z=3},{x=7,y=8,z=9,age=2}})");
  EXPECT_THAT(centres, ElementsAre(Vec3{1, 2, 3}, Vec3{7, 8, 9}));
}

}  // namespace
}  // namespace terravox

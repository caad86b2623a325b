#include "support/records/saved_fields.hpp"

#include <array>

#include <gtest/gtest.h>

#include "support/records/value_text.hpp"

namespace terravox {
namespace {

enum class Gait { walk, trot };

constexpr std::array<std::string_view, 2> stored_names(Gait /*gait*/) {
  return {"walk", "trot"};
}

struct Sample {
  int count = 5;
  double share = 0;
  Gait gait = Gait::walk;
  std::optional<std::string> name;
  std::optional<bool> flag;
  Box box;
  Vec3 point;
  std::vector<std::vector<std::string>> offers;
  std::variant<double, Ratings<double>> armor;
  NameMap<Vec3> marks;
  NameSet tags;

  static void saved_fields(auto field) {
    field("count", &Sample::count);
    field("share", &Sample::share);
    field("gait", &Sample::gait);
    field("name", &Sample::name);
    field("flag", &Sample::flag);
    field("box", &Sample::box);
    field("point", &Sample::point);
    field("offers", &Sample::offers);
    field("armor", &Sample::armor);
    field("marks", &Sample::marks);
    field("tags", &Sample::tags);
  }

  friend bool operator==(const Sample&, const Sample&) = default;
};

std::string stored(const Sample& sample) {
  RecordWriter record;
  record.write_fields(sample);
  return std::move(record).finish();
}

Sample restored(std::string_view text) {
  Sample sample;
  RecordReader::read_fields(deserialize_value(text), sample);
  return sample;
}

TEST(SavedFields, SurviveTheRoundTripAndOnlyChangedOnesAreWritten) {
  const Sample sample{
      .count = 0,
      .share = 1e-7 / 3,
      .gait = Gait::trot,
      .name = "\"},\n",
      .flag = false,
      .box = {-0.4, -1, -0.4, 0.4, 0.3, 0.4},
      .point = {1, 2e20, -3},
      .offers = {{"bread 8", "emerald 2"}, {}},
      .armor = Ratings<double>{{"fleshy", 70}, {"odd name", 0.5}},
      .marks = {{"default:chest", {1, 0, -2}}, {"home", {}}},
      .tags = {"default:water_source", "a \"quoted\" name"},
  };
  EXPECT_EQ(restored(stored(sample)), sample);
  EXPECT_EQ(stored({}), "return {}");
  EXPECT_EQ(stored({.gait = Gait::trot}), R"(return {gait="trot"})");
  EXPECT_EQ(stored({.tags = {"default:lava_source"}}), R"(return {tags={["default:lava_source"]=true}})");
}

TEST(SavedFields, OfTheWrongShapeCountAsAbsent) {
  const auto text = R"(return {count=1.5,share=2,gait="fly",name=3,flag="x",box={1,2},point={x=1},offers={{1}},)"
                    R"(armor="",marks={home={x=1},[2]={x=0,y=0,z=0}},tags={a=false}})";
  EXPECT_EQ(restored(text), Sample{.share = 2});
  EXPECT_EQ(restored(R"(return {marks={[3]={x=1,y=2,z=3}},tags={"listed"}})"), Sample{}) << "only names are keys";
}

}  // namespace
}  // namespace terravox

// A march preset read from the login data's stored form: the name, the commander (or the older
// "commander" key), and troop counts with unreadable tier, type and count entries skipped.
#include "model/state/march_preset.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(MarchPresetTest, TheStoredFormGivesNameCommanderAndTheReadableTroops) {
    struct Case {
        const char* json;
        const char* name;
        std::uint32_t commander;
        std::size_t troops;
    };
    const Case cases[] = {
        {R"({"name":"Raid","preset":{"commanderId":7,"troops":{"1":{"1":100,"2":"50"},"3":{"4":5}}}})",
         "Raid", 7, 3},
        {R"({"name":"Old","preset":{"commander":8,"troops":{"2":{"1":1}}}})", "Old", 8, 1},
        // A tier or type that is no number, a count that is no whole number: left out.
        {R"({"name":"Bad","preset":{"commanderId":9,"troops":{"x":{"1":1},"1":{"y":2,"2":"a","3":1.5,"4":4}}}})",
         "Bad", 9, 1},
        {R"({"preset":{}})", "", 0, 0},
        {R"([1,2])", "", 0, 0},
    };
    for (const Case& c : cases) {
        const MarchPreset preset(4, boost::json::parse(c.json));
        EXPECT_EQ(preset.PresetIndex, 4);
        EXPECT_EQ(preset.PresetName, c.name) << c.json;
        EXPECT_EQ(preset.CommanderId, c.commander) << c.json;
        EXPECT_EQ(preset.Troops.size(), c.troops) << c.json;
    }
    const MarchPreset raid(1, boost::json::parse(cases[0].json));
    EXPECT_EQ(raid.CountOf(1, 2), 50);
    EXPECT_EQ(raid.CountOf(3, 4), 5);
    EXPECT_EQ(raid.CountOf(2, 2), 0);
}

}  // namespace
}  // namespace bluegray

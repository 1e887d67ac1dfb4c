/*
 * Checks that the cache of two JSON files gives back what was written and that a write that fails
 * keeps the previous content.
 */
#include "core/net/config_cache.hpp"
#include "platform/store_temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace bluegray::testing {
namespace {

TEST(ConfigCache, BothFilesRoundTripAndTheVersionKeepsItsJsonType) {
    TempDir dir;
    ConfigCache cache(dir.path());
    // A fresh directory holds neither file, and that reads as no value rather than as an error.
    EXPECT_FALSE(cache.Read().has_value());
    cache.WriteConfig(boost::json::parse(R"({"a":[1,2]})"));
    cache.WriteMd5(boost::json::parse(R"({"v":7})"));
    const auto read = cache.Read();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->configMd5Json, boost::json::parse(R"({"v":7})"));
    EXPECT_EQ(read->config.ToNode(), boost::json::parse(R"({"a":[1,2]})"));
}

TEST(ConfigCache, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    ConfigCache cache(dir.path());
    cache.WriteConfig(boost::json::parse(R"({"old":true})"));
    std::filesystem::create_directory(dir / "config.json.tmp");  // the temporary file cannot be made
    EXPECT_THROW(cache.WriteConfig(boost::json::parse(R"({"new":true})")), std::runtime_error);
    // The failed write must not have touched the earlier file, so it still reads as old.
    ASSERT_TRUE(cache.ReadConfig());
    EXPECT_EQ(cache.ReadConfig()->ToNode(), boost::json::parse(R"({"old":true})"));
}

}  // namespace
}  // namespace bluegray::testing

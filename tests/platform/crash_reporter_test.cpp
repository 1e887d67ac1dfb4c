// The crash-reporter stand-in keeps a bounded ring of its most recent records.
#include "platform/standins/crash_reporter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray {
namespace {

TEST(CrashReporter, KeepsOnlyTheMostRecentRecordsInOrder) {
    CrashReporter& reporter = CrashReporter::Instance();
    // The reporter is one shared instance, so records left by other tests have to go before
    // counting.
    reporter.Clear();
    // Records 0 to 249 are pushed out and 250 becomes the oldest. Even numbers are logs and odd
    // ones exceptions, so the kept range starts with a log and, with an even Capacity, is half
    // exceptions.
    const std::size_t total = CrashReporter::Capacity + 250;
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 2 == 0) {
            reporter.Log("log " + std::to_string(i));
        } else {
            reporter.RecordException("error " + std::to_string(i));
        }
    }
    const auto records = reporter.Records();
    ASSERT_EQ(records.size(), CrashReporter::Capacity);
    EXPECT_EQ(reporter.Dropped(), 250u);
    EXPECT_EQ(records.front().text, "log 250") << "the oldest kept one";
    EXPECT_EQ(records.back().text, "error " + std::to_string(total - 1));
    EXPECT_EQ(reporter.Exceptions().size(), CrashReporter::Capacity / 2);
    reporter.Clear();
    EXPECT_TRUE(reporter.Records().empty());
    EXPECT_EQ(reporter.Dropped(), 0u);
}

}  // namespace
}  // namespace bluegray

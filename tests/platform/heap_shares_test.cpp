/*
 * Drives the ledger with an invented heap reading: the fixture hands it a callback that returns
 * heap_, and the work passed to Around or Part changes heap_ as if it allocated or freed. The
 * entries are then looked up by owner and kind. The ledger is static, so each test starts with it
 * cleared and enabled and leaves it off and empty.
 */
#include "platform/memory/heap_shares.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bluegray {
namespace {

// The heap as the ledger reads it: the test says what each piece of work keeps.
class HeapSharesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeapShares::Clear();
        HeapShares::Enable(true, [this] { return heap_; });
    }
    void TearDown() override {
        // The reader captures this fixture, so it must be off before the fixture is destroyed.
        HeapShares::Enable(false);
        HeapShares::Clear();
    }
    double Bytes(const std::string& owner, const std::string& kind) const {
        for (const HeapShares::Share& share : HeapShares::Shares())
            if (share.owner == owner && share.kind == kind) return share.bytes;
        // Means no such share. Real shares can be negative too, so an expected value of exactly -1
        // would be ambiguous.
        return -1;
    }
    double heap_ = 1000;
};

TEST_F(HeapSharesTest, NestedWorkCountsToItsOwnOwnerAndNotToTheOneAroundIt) {
    HeapShares::Around("store", "install", [&] {
        heap_ += 100;
        HeapShares::Around("ui", "screen", [&] { heap_ += 40; });
        HeapShares::Around("ui", "screen", [&] { heap_ += 2; });
        heap_ -= 10;  // the install freed some of its own
    });
    HeapShares::Around("store", "config", [&] { heap_ -= 5; });
    // The heap rose by 132 in all during the install; less the 42 of the nested screens, 90
    // remain.
    EXPECT_EQ(Bytes("store", "install"), 90);
    EXPECT_EQ(Bytes("ui", "screen"), 42);
    EXPECT_EQ(Bytes("store", "config"), -5);  // freed more than it kept
    // The two screen runs merge into one entry with a count of 2.
    ASSERT_EQ(HeapShares::Shares().size(), 3u);
    for (const HeapShares::Share& share : HeapShares::Shares()) {
        if (share.owner == "ui") {
            EXPECT_EQ(share.count, 2);
        }
    }
}

TEST_F(HeapSharesTest, WorkThatThrowsIsCountedAndTheStackUnwinds) {
    EXPECT_THROW(HeapShares::Around("items", "config",
                                    [&] {
                                        heap_ += 7;
                                        throw std::runtime_error("bad table");
                                    }),
                 std::runtime_error);
    HeapShares::Around("map", "login", [&] { heap_ += 3; });
    EXPECT_EQ(Bytes("items", "config"), 7);
    EXPECT_EQ(Bytes("map", "login"), 3);
}

TEST_F(HeapSharesTest, APartCountsToTheOpenShareOwnerUnderItsOwnKindAndNotToTheShare) {
    HeapShares::Around("model", "config", [&] {
        heap_ += 10;
        HeapShares::Part("kingdoms", [&] {
            heap_ += 30;
            HeapShares::Part("titles", [&] { heap_ += 4; });
        });
        HeapShares::Part("kingdoms", [&] { heap_ += 1; });
    });
    // The total rise of 45 splits without overlap into 10, 30 + 1 and 4.
    EXPECT_EQ(Bytes("model", "config"), 10);
    EXPECT_EQ(Bytes("model", "config:kingdoms"), 31);
    EXPECT_EQ(Bytes("model", "config:kingdoms:titles"), 4);
    // Outside any share a part is only its work.
    bool ran = false;
    HeapShares::Part("loose", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(HeapShares::Shares().size(), 3u);
}

TEST_F(HeapSharesTest, OffItOnlyRunsTheWork) {
    HeapShares::Enable(false);
    bool ran = false;
    HeapShares::Around("city", "install", [&] {
        ran = true;
        heap_ += 50;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(HeapShares::Shares().empty());
}

}  // namespace
}  // namespace bluegray

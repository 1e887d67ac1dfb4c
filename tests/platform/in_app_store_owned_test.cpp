// The platform store stand-in's owned purchases: a purchase that goes through is owned until it is
// consumed, and the file it is kept in brings it back after a restart (a Reset), with order ids
// going on after the kept ones; cancelled and failed purchases own nothing; a file that is no
// purchases list owns nothing and is replaced at the next purchase.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/standins/in_app_store.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

constexpr const char* kOwnedCatalogue = R"({"products": [
  {"productId": "p.ok", "price": "$1", "purchase": {"outcome": "success"}},
  {"productId": "p.cancel", "price": "$1", "purchase": {"outcome": "cancel"}},
  {"productId": "p.fail", "price": "$1", "purchase": {"outcome": "failure"}}]})";

class InAppStoreOwnedTest : public ::testing::Test {
  protected:
    InAppStoreOwnedTest() { Start(); }
    ~InAppStoreOwnedTest() override {
        InAppStore::Instance().Reset();
        InAppStore::Instance().KeepPurchasesIn({});
    }
    // A start of the program: the memory gone, the file read again.
    void Start() {
        InAppStore::Instance().Reset();
        InAppStore::Instance().LoadText(kOwnedCatalogue);
        InAppStore::Instance().KeepPurchasesIn(file.string());
    }
    std::string Buy(const std::string& product, const std::string& payload = {}) {
        std::string order;
        InAppStore::Instance().Purchase(
            product, [&order](InAppStore::PurchaseResult result) { order = result.orderId; }, payload);
        return order;
    }
    static std::vector<std::string> Owned() {
        std::vector<std::string> owned;
        for (const auto& purchase : InAppStore::Instance().Unconsumed())
            owned.push_back(purchase.orderId + " " + purchase.productId + " " + purchase.payload);
        return owned;
    }

    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "owned" / "purchases.json";
};

TEST_F(InAppStoreOwnedTest, APurchaseStaysOwnedAcrossARestartUntilConsumed) {
    EXPECT_EQ(Buy("p.ok", "first"), "order-1");
    EXPECT_EQ(Buy("p.cancel"), "");
    EXPECT_EQ(Buy("p.fail"), "");
    EXPECT_EQ(Owned(), std::vector<std::string>{"order-1 p.ok first"});

    Start();
    EXPECT_EQ(Owned(), std::vector<std::string>{"order-1 p.ok first"});
    EXPECT_EQ(Buy("p.ok", "second"), "order-2") << "order ids go on after the kept ones";
    EXPECT_FALSE(InAppStore::Instance().Consume("order-9"));
    EXPECT_TRUE(InAppStore::Instance().Consume("order-1"));
    EXPECT_FALSE(InAppStore::Instance().Consume("order-1")) << "consumed once";

    Start();
    EXPECT_EQ(Owned(), std::vector<std::string>{"order-2 p.ok second"});
}

TEST_F(InAppStoreOwnedTest, AFileThatIsNoPurchasesListOwnsNothingAndIsReplaced) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"purchases": 3})";
    Start();
    EXPECT_TRUE(Owned().empty());
    EXPECT_EQ(Buy("p.ok"), "order-1");
    Start();
    EXPECT_EQ(Owned(), std::vector<std::string>{"order-1 p.ok "});
}

TEST_F(InAppStoreOwnedTest, WithoutAFilePurchasesAreOwnedInMemoryOnly) {
    InAppStore::Instance().KeepPurchasesIn({});
    Buy("p.ok");
    EXPECT_EQ(Owned().size(), 1u);
    InAppStore::Instance().Reset();
    EXPECT_TRUE(Owned().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace bluegray

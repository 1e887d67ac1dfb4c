// The interface's built-in terms beside the term tables the local game server publishes, one per
// product: a game shows the same words whether its terms came from a download, from the cached
// table or from the built-in terms alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/localization/localization.hpp"
#include "ui/core/interface_terms.hpp"

namespace bluegray {
namespace {

class InterfaceTermsTest : public ::testing::Test {
  protected:
    ~InterfaceTermsTest() override { Localization::Instance().Clear(); }
};

// Every built-in term has a text, and each product's table holds it with the same English text.
TEST_F(InterfaceTermsTest, EveryBuiltInTermIsInEachProductsTableWithTheSameText) {
    const std::filesystem::path tables =
        std::filesystem::path(BLUEGRAY_SOURCE_DIR) / "devserver/fixtures/i18n";
    int products = 0;
    for (const auto& product : std::filesystem::directory_iterator(tables)) {
        SCOPED_TRACE(product.path().filename().string());
        std::ifstream file(product.path() / "0.1.0.gz.csv", std::ios::binary);
        ASSERT_TRUE(file) << "no published table";
        std::ostringstream content;
        content << file.rdbuf();
        Localization::Instance().ImportCsv(content.str(), true);
        for (const InterfaceTerms::Term& term : InterfaceTerms::BuiltIn()) {
            EXPECT_FALSE(term.text.empty()) << term.key;
            EXPECT_EQ(Localization::Instance().GetIn(term.key, "en"), term.text) << term.key;
        }
        ++products;
    }
    EXPECT_EQ(products, 3);
}

// No key has two built-in texts: the first would silently win over a later one.
TEST_F(InterfaceTermsTest, EachBuiltInKeyHasOneText) {
    std::set<std::string_view> seen;
    for (const InterfaceTerms::Term& term : InterfaceTerms::BuiltIn())
        EXPECT_TRUE(seen.insert(term.key).second) << term.key;
}

// The built-in terms fill what a table lacks and leave what it holds.
TEST_F(InterfaceTermsTest, TheBuiltInTermsFillOnlyWhatTheTableLacks) {
    Localization::Instance().ImportCsv("Key,English [en]\nOk,Fine\nReconnect,\n", true);
    InterfaceTerms::AddMissing();
    EXPECT_EQ(Localization::Instance().Get("Ok"), "Fine");
    EXPECT_EQ(Localization::Instance().Get("Reconnect"), "Reconnect");
    EXPECT_EQ(Localization::Instance().Get("LostConnection"), "Connection lost");
}

}  // namespace
}  // namespace bluegray

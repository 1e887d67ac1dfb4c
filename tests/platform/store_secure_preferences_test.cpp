#include "platform/store/secure_preferences.hpp"

#include "platform/crypto/aes.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/log/log.hpp"
#include "store_temp_dir.hpp"
#include "support/log_text_capture.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

using crypto::Bytes;
using testing::TempDir;

const Bytes kKey = crypto::ToBytes("0123456789abcdefghijklmnopqrstuv");

using LogCapture = testing::LogTextCapture;

// The stored form of a value, made by hand with a chosen vector: vector, then ciphertext, in Base64.
std::string Stored(std::string_view plain, const Bytes& key = kKey) {
    Bytes iv(16, 7);
    Bytes cipher = crypto::Aes256CbcEncrypt(key, iv, crypto::AsBytes(plain));
    iv.insert(iv.end(), cipher.begin(), cipher.end());
    return crypto::Base64Encode(iv);
}

TEST(SecurePreferences, TypedValuesSurviveARestartAndAreNotStoredInClear) {
    TempDir dir;
    {
        Settings store(dir / "settings.db");
        SecurePreferences prefs(store, kKey);
        prefs.SetString("AppleUserIdKey", "apple-user-0042");
        prefs.SetInt("count", -12);
        prefs.SetFloat("ratio", 0.1);
        prefs.SetBool("VeldTransitionEnabled", true);
        prefs.Save();
        const std::string stored = store.GetString(SecurePreferences::StoredKey("AppleUserIdKey"));
        EXPECT_EQ(stored.find("apple-user"), std::string::npos);
        // Vector and one block of ciphertext at least.
        EXPECT_GE(crypto::Base64Decode(stored).size(), 32u);
    }
    Settings store(dir / "settings.db");
    SecurePreferences prefs(store, kKey);
    EXPECT_EQ(prefs.GetString("AppleUserIdKey"), "apple-user-0042");
    EXPECT_EQ(prefs.GetInt("count"), -12);
    EXPECT_EQ(prefs.GetFloat("ratio"), 0.1);
    EXPECT_TRUE(prefs.GetBool("VeldTransitionEnabled"));
    // Typed like the settings: another type answers the default.
    EXPECT_EQ(prefs.GetInt("AppleUserIdKey", 9), 9);
    EXPECT_EQ(prefs.GetString("count", "-"), "-");
    EXPECT_TRUE(prefs.HasKey("count"));
}

class SecurePreferencesOnAStore : public ::testing::Test {
  protected:
    TempDir dir;
    Settings store{dir / "settings.db"};
    SecurePreferences prefs{store, kKey};
};

TEST_F(SecurePreferencesOnAStore, TheSameValueIsStoredDifferentlyEachTime) {
    prefs.SetString("a", "same");
    const std::string first = store.GetString(SecurePreferences::StoredKey("a"));
    prefs.SetString("a", "same");
    EXPECT_NE(store.GetString(SecurePreferences::StoredKey("a")), first);
    EXPECT_EQ(prefs.GetString("a"), "same");
}

TEST_F(SecurePreferencesOnAStore, ValuesThatDoNotDecryptReadAsMissingAndAreLoggedWithoutTheirContent) {
    prefs.SetString("token", "secret-token-value");
    const std::string tokenStored = store.GetString(SecurePreferences::StoredKey("token"));

    struct Case {
        const char* what;
        std::string stored;
    };
    const Bytes otherKey = crypto::ToBytes("vutsrqponmlkjihgfedcba9876543210");
    for (const auto& c : {
             Case{"another key", Stored(std::string("stoken") + '\0' + "secret-token-value", otherKey)},
             Case{"copied from another name", tokenStored},
             Case{"not Base64", "secret-token-value"},
             Case{"only a vector", crypto::Base64Encode(Bytes(16, 1))},
             Case{"unknown type", Stored(std::string("xtarget") + '\0' + "secret-token-value")},
             Case{"no name", Stored("secret-token-value")},
         }) {
        store.SetString(SecurePreferences::StoredKey("target"), c.stored);
        LogCapture log;
        EXPECT_EQ(prefs.GetString("target", "fallback"), "fallback") << c.what;
        EXPECT_FALSE(prefs.HasKey("target")) << c.what;
        EXPECT_NE(log.Text().find("target"), std::string::npos) << c.what;
        EXPECT_EQ(log.Text().find("secret-token"), std::string::npos) << c.what;
    }
    // A value that is not text at all.
    store.SetInt(SecurePreferences::StoredKey("target"), 5);
    EXPECT_FALSE(prefs.HasKey("target"));
    // The hand-made form is the one the store reads.
    store.SetString(SecurePreferences::StoredKey("target"), Stored(std::string("starget") + '\0' + "ok"));
    EXPECT_EQ(prefs.GetString("target"), "ok");
}

TEST_F(SecurePreferencesOnAStore, KeepsItsOwnNamesApartFromPlainSettings) {
    store.SetString("newUid", "plain");
    prefs.SetString("newUid", "secure");
    EXPECT_EQ(store.GetString("newUid"), "plain");
    EXPECT_EQ(prefs.GetString("newUid"), "secure");
    prefs.DeleteKey("newUid");
    EXPECT_FALSE(prefs.HasKey("newUid"));
    EXPECT_EQ(store.GetString("newUid"), "plain");
}

TEST(SecurePreferences, RefusesAKeyThatIsNot32Bytes) {
    TempDir dir;
    Settings store(dir / "settings.db");
    for (std::size_t size : {0, 16, 31, 33}) {
        EXPECT_THROW(SecurePreferences(store, Bytes(size, 1)), std::invalid_argument) << size;
        EXPECT_THROW(SecurePreferences::Configure(Bytes(size, 1)), std::invalid_argument) << size;
    }
}

// In a fresh process, since another test may have configured the key already.
TEST(SecurePreferencesDeathTest, TheProcessWideInstanceBeforeItsKeyIsALogicError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try {
                SecurePreferences::Instance();
            } catch (const std::logic_error&) {
                std::exit(0);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SecurePreferences, TheProcessWideInstanceUsesTheProcessWideStore) {
    TempDir dir;
    SetDataFolder(dir.path());
    Settings::ResetInstance();
    SecurePreferences::Configure(kKey);
    SecurePreferences::Instance().SetString("newUid", "device-1");
    SecurePreferences::Instance().Save();
    Settings::ResetInstance();
    EXPECT_EQ(SecurePreferences::Instance().GetString("newUid"), "device-1");
    EXPECT_TRUE(Settings::Instance().HasKey(SecurePreferences::StoredKey("newUid")));
    Settings::ResetInstance();
    SetDataFolder({});
}

}  // namespace
}  // namespace bluegray

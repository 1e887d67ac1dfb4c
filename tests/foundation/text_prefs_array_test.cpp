/*
 * Checks a fixed-size integer array and boolean values that are both kept as text in a settings
 * store. Each test opens its own store file in a temporary directory, changes it through the
 * helpers and reads it back, partly through the store itself to see the raw text. The store has to
 * be closed before its directory is removed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "foundation/text/bool_setting.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

class PrefsArrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test runs that go on at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("bluegray-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a directory of the same name, and old values would
        // spoil the tests that expect an empty store.
        std::filesystem::remove_all(dir);
        settings = std::make_unique<Settings>(dir / "settings.db");
    }
    void TearDown() override {
        // Closes the store first, so that its file is not deleted while still in use.
        settings.reset();
        std::filesystem::remove_all(dir);
    }
    std::vector<int> Stored() { return Utils::GetPrefsIntArray(*settings, key); }

    std::filesystem::path dir;
    std::unique_ptr<Settings> settings;
    const std::string_view key = Constants::EVENTS_SEEN_ARRAY;
};

TEST_F(PrefsArrayTest, NeverStoredReadsAsThirtyFreeSlots) {
    EXPECT_EQ(Stored(), std::vector<int>(30, -1));
    // A free slot holds -1, so looking for -1 asks whether a slot is free and can never tell that
    // -1 itself was added.
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(*settings, key, -1));
    EXPECT_FALSE(Utils::PrefsIntArrayHasValue(*settings, key, 5));
}

TEST_F(PrefsArrayTest, FirstValueGoesToSlotZeroAndIsSaved) {
    Utils::AddToPrefsIntArray(*settings, key, 42);
    std::vector<int> expected(30, -1);
    expected[0] = 42;
    EXPECT_EQ(Stored(), expected);
    Utils::AddToPrefsIntArray(*settings, key, 42);  // already present: unchanged
    EXPECT_EQ(Stored(), expected);
    // Saved: a new store on the same file reads it.
    settings = std::make_unique<Settings>(dir / "settings.db");
    // The new store was opened before the assignment released the old one, so the value had to be
    // in the file right after it was added and not only on closing.
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(*settings, key, 42));
}

TEST_F(PrefsArrayTest, LastSlotIsNeverWritten) {
    // The 29 values 100 to 128 fill slots 0 to 28.
    for (int v = 0; v < 29; ++v) Utils::AddToPrefsIntArray(*settings, key, 100 + v);
    std::vector<int> full = Stored();
    EXPECT_EQ(full[28], 128);
    EXPECT_EQ(full[29], -1);
    // Only slot 29 is free now and it is not used, so the value is dropped without an error.
    Utils::AddToPrefsIntArray(*settings, key, 999);
    EXPECT_EQ(Stored(), full);
    EXPECT_FALSE(Utils::PrefsIntArrayHasValue(*settings, key, 999));
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(*settings, key, -1));  // slot 29 stays free
}

TEST_F(PrefsArrayTest, UnreadableStoredTextReadsAsNeverStored) {
    // One unreadable element makes the whole array count as never stored; the 1 and the 3 are not
    // kept.
    settings->SetString(key, "1,x,3");
    EXPECT_EQ(Stored(), std::vector<int>(30, -1));
    // The array is as long as the stored text says, and its only slot is also its last.
    settings->SetString(key, "7");  // a one-slot array: nothing can be added
    Utils::AddToPrefsIntArray(*settings, key, 8);
    EXPECT_EQ(Stored(), std::vector<int>{7});
}

TEST_F(PrefsArrayTest, BooleanSettingsAreTexts) {
    Utils::WriteBoolSettingDefault(*settings, "music", true);
    EXPECT_EQ(settings->GetString("music"), "true");
    // The default is written only when the key is missing, while WriteBoolSetting below replaces
    // what is there.
    Utils::WriteBoolSettingDefault(*settings, "music", false);  // already stored: kept
    EXPECT_TRUE(Utils::ReadBoolSetting(*settings, "music", false));
    Utils::WriteBoolSetting(*settings, "music", false);
    // The two writers spell their words differently, true and False, so reading must not depend on
    // letter case.
    EXPECT_EQ(settings->GetString("music"), "False");
    EXPECT_FALSE(Utils::ReadBoolSetting(*settings, "music", true));
    EXPECT_TRUE(Utils::ReadBoolSetting(*settings, "missing", true));
}

// Reading ignores letter case and surrounding spaces. Any other text listed here, the empty one
// included, gives the fallback and one reported exception; yes appears with both fallbacks to show
// that the result comes from there.
TEST_F(PrefsArrayTest, StoredBooleanWordsAndDamagedValues) {
    const struct {
        const char* stored;
        bool fallback;
        bool read;
        bool reported;
    } cases[] = {
        {"TRUE", false, true, false},  {"tRuE", false, true, false}, {" False ", true, false, false},
        {"false", true, false, false}, {"yes", true, true, true},    {"yes", false, false, true},
        {"", true, true, true},        {"1", true, true, true},      {"truex", false, false, true},
    };
    for (const auto& c : cases) {
        // Reports add up in the singleton, so each case starts from none.
        CrashReporter::Instance().Clear();
        settings->SetString("sound", c.stored);
        EXPECT_EQ(Utils::ReadBoolSetting(*settings, "sound", c.fallback), c.read) << '"' << c.stored << '"';
        EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), c.reported ? 1u : 0u)
            << '"' << c.stored << '"';
    }
}

}  // namespace
}  // namespace bluegray

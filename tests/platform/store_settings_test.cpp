#include "platform/store/settings.hpp"

#include "store_temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace bluegray {
namespace {

using testing::TempDir;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Settings, ReadsAnswerTheValueOfTheTypeWrittenAndTheDefaultOtherwise) {
    TempDir dir;
    Settings s(dir / "settings.db");
    s.SetString("text", "True");
    s.SetInt("whole", 42);
    s.SetFloat("decimal", 2.5);

    struct Case {
        const char* key;
        std::string text;
        std::int64_t whole;
        double decimal;
    };
    // Defaults: "-", -1, -1.5.
    for (const auto& c : {Case{"text", "True", -1, -1.5}, Case{"whole", "-", 42, -1.5},
                          Case{"decimal", "-", -1, 2.5}, Case{"missing", "-", -1, -1.5}}) {
        EXPECT_EQ(s.GetString(c.key, "-"), c.text) << c.key;
        EXPECT_EQ(s.GetInt(c.key, -1), c.whole) << c.key;
        EXPECT_EQ(s.GetFloat(c.key, -1.5), c.decimal) << c.key;
    }
    EXPECT_TRUE(s.HasKey("whole"));
    EXPECT_FALSE(s.HasKey("missing"));

    s.SetString("whole", "now a text");
    EXPECT_EQ(s.GetInt("whole", -1), -1);
    EXPECT_EQ(s.GetString("whole"), "now a text");
}

TEST(Settings, SavedValuesSurviveARestartWithTheirTypes) {
    TempDir dir;
    const std::string withZero("a\0b", 3);
    {
        Settings s(dir / "settings.db");
        s.SetString("name", "Ünïcode ✓");
        s.SetString("zero", withZero);
        s.SetString("empty", "");
        s.SetInt("big", std::numeric_limits<std::int64_t>::min());
        s.SetFloat("pi", 3.141592653589793);
        s.SetInt("gone", 1);
        s.Save();
        s.DeleteKey("gone");
        s.SetInt("big", std::numeric_limits<std::int64_t>::max());
        s.Save();
    }
    Settings s(dir / "settings.db");
    EXPECT_EQ(s.GetString("name"), "Ünïcode ✓");
    EXPECT_EQ(s.GetString("zero"), withZero);
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "-"), "");
    EXPECT_EQ(s.GetInt("big"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.GetFloat("pi"), 3.141592653589793);
    EXPECT_FALSE(s.HasKey("gone"));
}

TEST(Settings, ClosingTheStoreSavesWhatIsStillUnsaved) {
    TempDir dir;
    {
        Settings s(dir / "settings.db");
        s.SetInt("volume", 7);
    }
    EXPECT_EQ(Settings(dir / "settings.db").GetInt("volume"), 7);
}

TEST(Settings, DeleteAllClearsTheFileButKeepsKeysSetAfterIt) {
    TempDir dir;
    {
        Settings s(dir / "settings.db");
        s.SetInt("old1", 1);
        s.SetInt("old2", 2);
        s.Save();
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("old1"));
        s.SetInt("new", 3);
        s.Save();
    }
    Settings s(dir / "settings.db");
    EXPECT_FALSE(s.HasKey("old1"));
    EXPECT_FALSE(s.HasKey("old2"));
    EXPECT_EQ(s.GetInt("new"), 3);
}

TEST(Settings, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    const std::string garbage(8192, 'x');
    std::ofstream(dir / "settings.db", std::ios::binary) << garbage;
    {
        Settings s(dir / "settings.db");
        EXPECT_FALSE(s.HasKey("anything"));
        s.SetInt("fresh", 1);
        s.Save();
    }
    EXPECT_EQ(ReadFile(dir / "settings.db.corrupt"), garbage);
    EXPECT_EQ(Settings(dir / "settings.db").GetInt("fresh"), 1);
}

TEST(Settings, AFileThatCannotBeOpenedKeepsValuesInMemoryAndSaveReportsIt) {
    TempDir dir;
    std::ofstream(dir / "not-a-folder") << "a file where the folder should be";
    Settings s(dir / "not-a-folder" / "settings.db");
    s.SetString("k", "v");
    EXPECT_EQ(s.GetString("k"), "v");
    EXPECT_THROW(s.Save(), std::runtime_error);
    EXPECT_EQ(s.GetString("k"), "v");
}

// "t<writer>_<index>", built by appending: g++ 12 warns falsely (-Wrestrict) about the chained
// operator+ of the same text when optimising.
std::string WriterKey(int writer, int index) {
    std::string key = "t";
    key += std::to_string(writer);
    key += '_';
    key += std::to_string(index);
    return key;
}

TEST(Settings, ConcurrentWritersAndSavesLoseNothing) {
    TempDir dir;
    constexpr int kThreads = 8;
    constexpr int kKeys = 200;
    {
        Settings s(dir / "settings.db");
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&s, t] {
                for (int i = 0; i < kKeys; ++i) {
                    const std::string key = WriterKey(t, i);
                    s.SetInt(key, i);
                    EXPECT_EQ(s.GetInt(key, -1), i);
                    if (i % 50 == 49) s.Save();
                }
            });
        }
        for (auto& thread : threads) thread.join();
    }
    Settings s(dir / "settings.db");
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(s.GetInt(WriterKey(t, i), -1), i);
        }
    }
}

TEST(Settings, TheProcessWideStoreLivesInTheDataFolder) {
    TempDir dir;
    SetDataFolder(dir.path());
    Settings::ResetInstance();
    Settings::Instance().SetInt("launches", 1);
    Settings::Instance().Save();
    EXPECT_EQ(Settings::Instance().File(), dir / "settings.db");
    Settings::ResetInstance();
    EXPECT_EQ(Settings::Instance().GetInt("launches"), 1);
    Settings::ResetInstance();
    SetDataFolder({});
}

// Restores an environment variable when the test ends.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ChosenFolderThenEnvironmentThenHome) {
    struct Case {
        const char* chosen;
        const char* dataDir;
        const char* xdg;
        const char* expected;
    };
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : {Case{"/chosen", "/env", "/xdg", "/chosen"}, Case{nullptr, "/env", "/xdg", "/env"},
                          Case{nullptr, nullptr, "/xdg", "/xdg/bluegray"},
                          Case{nullptr, "", "", "/home/player/.local/share/bluegray"}}) {
        ScopedEnv dataDir("BLUEGRAY_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        SetDataFolder(c.chosen ? c.chosen : "");
        EXPECT_EQ(DataFolder(), std::filesystem::path(c.expected));
    }
    SetDataFolder({});
}

}  // namespace
}  // namespace bluegray

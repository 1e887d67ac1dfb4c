// A child process commits one save, starts a large second save and is killed with SIGKILL while that save is
// being written. The kill comes from inside the file layer, at a chosen write into the write-ahead log, so it
// lands mid-save every time and not by the luck of a timer.
#include "platform/store/settings.hpp"

#include "store_temp_dir.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>

namespace bluegray {
namespace {

using testing::TempDir;

// A file layer that forwards to the system's and kills the process before the n-th write into a log
// file once armed.
namespace killer {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
const sqlite3_io_methods* realLogMethods = nullptr;
sqlite3_io_methods logMethods;
std::atomic<int> writesLeft{0};  // 0: not armed

int LogWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (writesLeft.load() > 0 && writesLeft.fetch_sub(1) == 1) kill(getpid(), SIGKILL);
    return realLogMethods->xWrite(file, data, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // The shim's file is the system's file (same size); only its method table is swapped for log files.
    int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_WAL) && file->pMethods) {
        realLogMethods = file->pMethods;
        logMethods = *file->pMethods;
        logMethods.xWrite = LogWrite;
        file->pMethods = &logMethods;
    }
    return rc;
}

void Install() {
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "kill-on-write";
    shim.pNext = nullptr;
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
}

}  // namespace killer

std::map<std::string, std::string> Rows(sqlite3* db) {
    std::map<std::string, std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM settings", -1, &stmt, nullptr),
              SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    }
    sqlite3_finalize(stmt);
    return rows;
}

std::string IntegrityCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return result;
}

// The child's part: never returns. Exit code 3 means the kill did not happen, which the parent reports.
[[noreturn]] void SaveTwiceAndDieInTheSecond(const std::filesystem::path& file, int killAtWrite) {
    killer::Install();
    Settings s(file);
    s.SetString("name", "first");
    s.SetInt("level", 5);
    s.SetFloat("volume", 0.75);
    s.SetString("doomed", "stays");
    s.Save();

    s.SetString("name", "second");
    s.DeleteKey("doomed");
    const std::string filler(1000, 'z');
    for (int i = 0; i < 3000; ++i) s.SetString("bulk" + std::to_string(i), filler);
    killer::writesLeft = killAtWrite;
    s.Save();
    _exit(3);
}

class SettingsCrash : public ::testing::TestWithParam<int> {};

TEST_P(SettingsCrash, AProcessKilledMidSaveKeepsExactlyThePreviousSave) {
    TempDir dir;
    const auto file = dir / "settings.db";

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveTwiceAndDieInTheSecond(file, GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed; exit status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(IntegrityCheck(db), "ok");
    const std::map<std::string, std::string> firstSave{
        {"name", "first"}, {"level", "5"}, {"volume", "0.75"}, {"doomed", "stays"}};
    EXPECT_EQ(Rows(db), firstSave);
    sqlite3_close(db);

    Settings s(file);
    EXPECT_EQ(s.GetString("name"), "first");
    EXPECT_EQ(s.GetInt("level"), 5);
    EXPECT_EQ(s.GetFloat("volume"), 0.75);
    EXPECT_EQ(s.GetString("doomed"), "stays");
    EXPECT_FALSE(s.HasKey("bulk0"));
}

// The first write of the second save, one early in it, and one deep inside it.
INSTANTIATE_TEST_SUITE_P(AtLogWrite, SettingsCrash, ::testing::Values(1, 25, 1500));

}  // namespace
}  // namespace bluegray

/*
 * Runs a LocalizationHelper against a scripted server and checks which term table ends up in use.
 * Refresh starts one update and steps a few frames; the helper asks the fake transport for the
 * table's tag, then imports its cached file or downloads a new one, and the tests read the outcome
 * from the request list, the text of one term, the stored tag and a count of re-applied texts. The
 * transport, metrics, product source, settings and terms are process-wide, so the fixture installs
 * them before the helper exists and takes them down again. What is cached on disk and the tag in
 * the settings carry over from one Refresh to the next within a test, which is how a later start
 * is played.
 */
#include "foundation/engine/localization_helper.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/engine/log_capture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

// The header names the language as "English [en]", while the tests set terms under "English". The
// Hello text names its source, so reading the term tells which table was imported.
constexpr const char* kTable = "Key,English [en]\nHello,Hello from the server\n";

// A server holding one table under one tag; each call is recorded.
class FakeTransport : public LocalizationTransport {
  public:
    // The parameters are taken by value, so they live in the coroutine's own frame and outlast the
    // caller's strings. The call is recorded before the outcome is chosen, so failed requests show
    // up in the list too.
    Task<LocalizationReply> Head(std::string url, std::string extraCaFile) override {
        calls.push_back("HEAD " + url);
        caFiles.push_back(extraCaFile);
        // This flag wins over headFails. The last field of the reply is what tells a host that
        // cannot be reached from one that answered with an error.
        if (unreachable)
            co_return LocalizationReply{false, "Could not connect to server", std::nullopt, true};
        // A refused check still carries the tag, so the helper has to look at the success flag
        // before it compares tags.
        co_return LocalizationReply{!headFails, headFails ? "HTTP/1.1 503" : "", eTag, false};
    }
    Task<LocalizationReply> Download(std::string url, std::filesystem::path file,
                                     std::string extraCaFile) override {
        calls.push_back("GET " + url);
        caFiles.push_back(extraCaFile);
        // The failure returns before the file is opened, so a broken download writes nothing at
        // the path it was given.
        if (downloadFails) co_return LocalizationReply{false, "connection reset", std::nullopt, false};
        // The stream is a temporary and closes at the end of this statement, so the whole table is
        // on disk before the reply is returned. Binary mode keeps the newlines as they are.
        std::ofstream(file, std::ios::binary) << table;
        co_return LocalizationReply{true, "", eTag, false};
    }
    // The text goes out through the shared body and not through the reply; on failure the body is
    // left as it was.
    Task<LocalizationReply> Get(std::string url, std::shared_ptr<std::string> body,
                                std::string extraCaFile) override {
        calls.push_back("SHEET " + url);
        caFiles.push_back(extraCaFile);
        if (sheetFails) co_return LocalizationReply{false, "HTTP/1.1 404 Not Found", std::nullopt, false};
        *body = sheet;
        co_return LocalizationReply{true, "", std::nullopt, false};
    }
    // Requests in the order they came, as a method word and the URL. Refresh empties this list, so
    // it holds the latest round only.
    std::vector<std::string> calls;
    // One entry per request, like calls, but Refresh does not empty it, so it grows over the whole
    // test.
    std::vector<std::string> caFiles;
    std::string sheet = "Key,English [en]\nHello,Hello from the sheet\n";
    bool sheetFails = false;
    // The quotes belong to the value, as in an HTTP ETag header. No value stands for a server that
    // sends no tag.
    std::optional<std::string> eTag = "\"v1\"";
    bool unreachable = false;
    std::string table = kTable;
    bool headFails = false;
    bool downloadFails = false;
};

class RecordingMetrics : public LocalizationMetrics {
  public:
    // Only the event name is kept; the parameters passed with it are dropped.
    void LogEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        events.push_back(name);
    }
    std::vector<std::string> events;
};

// The members are public because a test's lambdas reach them through a LocalizationRefreshTest
// reference, which protected access would not allow from the derived test class.
class LocalizationRefreshTest : public ::testing::Test {
  public:
    LocalizationRefreshTest() {
        // The folder is changed before the settings are reset, so a store opened from here on
        // belongs to the temporary folder.
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        Localization::Instance().Clear();
        Localization::Instance().SetTerm("Hello", "English", "built in");
        // Added after the starting term is set, so nothing done in the lines above can be counted
        // as a re-apply.
        listener = Localization::Instance().AddLocalizeListener([this] { ++reapplied; });
        // The fakes are in place before the component is created, so whatever it does on its first
        // frame already meets them.
        LocalizationHelper::SetTransport(transport);
        LocalizationHelper::SetMetrics(metrics);
        LocalizationHelper::ProductSource = [] {
            return LocalizationHelper::Source{"https://cdn.test/i18n/", "1.2.3", "/run/local-ca.pem"};
        };
        helper = SceneObject::Create("LocalizationHelper")->AddComponent<LocalizationHelper>();
        // Gives the new component its first frame. The first test expects just two entries in
        // caFiles and one re-apply after its Refresh, so this frame must bring about neither.
        engine.Step(0.02);
    }
    ~LocalizationRefreshTest() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        Localization::Instance().RemoveLocalizeListener(listener);
        Localization::Instance().Clear();
        LocalizationHelper::SetTransport(nullptr);
        LocalizationHelper::SetMetrics(nullptr);
        LocalizationHelper::ProductSource = nullptr;
        Settings::ResetInstance();
        SetDataFolder({});
    }
    // Plays one start of the game. The fake transport never waits, so three frames are enough for
    // the update to finish; a transport that did wait would need more.
    void Refresh() {
        // Only the request list starts over. The metrics events, the CA files and the re-apply
        // count go on adding up, so a test that needs them fresh resets them itself.
        transport->calls.clear();
        helper->UpdateLocalizations();
        for (int i = 0; i < 3; ++i) engine.Step(0.02);
    }
    std::string Term() const { return Localization::Instance().Get("Hello"); }
    std::filesystem::path Cache() const { return dir.path() / "i18n.csv"; }

    // Declared first and so destroyed last: the folder outlives the engine and the fakes.
    testing::TempDir dir;
    Engine engine;
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::shared_ptr<RecordingMetrics> metrics = std::make_shared<RecordingMetrics>();
    LocalizationHelper* helper = nullptr;
    int listener = 0;
    int reapplied = 0;
};

const std::string kHead = "HEAD https://cdn.test/i18n/1.2.3.gz.csv";
const std::string kGet = "GET https://cdn.test/i18n/1.2.3.gz.csv";

TEST_F(LocalizationRefreshTest, TheFirstStartDownloadsImportsReappliesAndKeepsTheTag) {
    Refresh();
    EXPECT_EQ(transport->calls, (std::vector<std::string>{kHead, kGet}));
    // Both requests must carry the certificate file of the product source, not just the first.
    EXPECT_EQ(transport->caFiles, (std::vector<std::string>{"/run/local-ca.pem", "/run/local-ca.pem"}));
    EXPECT_EQ(Term(), "Hello from the server");
    EXPECT_EQ(reapplied, 1);
    // The tag is stored as it was sent, quotes included, since the next check compares it with
    // what the server sends then.
    EXPECT_EQ(Settings::Instance().GetString("i18nETag"), "\"v1\"");
    EXPECT_TRUE(std::filesystem::exists(Cache()));
}

// The cached table is imported without a download, and the texts on screen are applied again: the
// interface has shown them before the table came in.
TEST_F(LocalizationRefreshTest, TheSameTagImportsTheCacheWithoutDownloadAndReappliesTheTexts) {
    Refresh();
    reapplied = 0;
    // Without this change the text of the first round would still be there, and the test could not
    // tell whether the cache was imported.
    Localization::Instance().SetTerm("Hello", "English", "changed since");
    Refresh();
    EXPECT_EQ(transport->calls, std::vector<std::string>{kHead});
    EXPECT_EQ(Term(), "Hello from the server");
    EXPECT_EQ(reapplied, 1);
}

// A check or a download that fails imports the table an earlier start kept, texts re-applied, and
// leaves its tag; with no table kept, the terms the game has stay.
TEST_F(LocalizationRefreshTest, AFailedCheckOrDownloadImportsTheCachedTable) {
    struct Case {
        const char* name;
        std::function<void(FakeTransport&)> fail;
        // The requests the failing round must make, in order. A check that fails must not be
        // followed by a download.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"host unreachable", [](FakeTransport& t) { t.unreachable = true; }, {kHead}},
        {"check refused", [](FakeTransport& t) { t.headFails = true; }, {kHead}},
        {"download failed",
         [](FakeTransport& t) {
             // A new tag is needed to reach the download at all: with "v1" still matching the
             // stored tag, the helper would import its cache and downloadFails would never be
             // read.
             t.eTag = "\"v2\"";
             t.downloadFails = true;
         },
         {kHead, kGet}},
    };
    // Each case plays three starts: a good one that fills the cache, a failing one with the cache
    // present and a failing one without it. The fake is reset in place because the helper was
    // handed this very object.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *transport = FakeTransport();
        // The file and the tag both go, so that each case begins like a first start and does not
        // lean on what the case before it left.
        std::filesystem::remove(Cache());
        Settings::Instance().DeleteKey("i18nETag");
        Refresh();  // a start that downloads and keeps the table
        ASSERT_EQ(Term(), "Hello from the server");

        c.fail(*transport);
        // Puts a different text in place, so that seeing the server's text again proves the cached
        // table was imported.
        Localization::Instance().SetTerm("Hello", "English", "built in");
        reapplied = 0;
        Refresh();
        EXPECT_EQ(transport->calls, c.calls);
        EXPECT_EQ(Term(), "Hello from the server");
        EXPECT_EQ(reapplied, 1);
        // In the download case the check has already announced "v2", yet "v1" must stay, because
        // it describes the table that is in the cache. With "v2" stored, the next start would take
        // the old table for the new one.
        EXPECT_EQ(Settings::Instance().GetString("i18nETag"), "\"v1\"");

        // The same failure is still switched on, but now there is nothing to fall back to.
        std::filesystem::remove(Cache());
        Localization::Instance().SetTerm("Hello", "English", "built in");
        Refresh();
        EXPECT_EQ(Term(), "built in");
    }
}

// A table that replaces the terms gets the built-in texts of what it lacks before the texts are
// re-applied; a term it holds keeps the table's text.
TEST_F(LocalizationRefreshTest, TheBuiltInTermsFillWhatAnImportedTableLacks) {
    // Filled at the moment the texts are re-applied, so it shows whether the fill came before that
    // step and not merely before the end of the update.
    std::string seenOnReapply;
    const int seen = Localization::Instance().AddLocalizeListener(
        [&seenOnReapply] { seenOnReapply = Localization::Instance().Get("Missing"); });
    LocalizationHelper::FillMissingTerms = [] {
        for (const char* key : {"Hello", "Missing"}) {
            // "Hello" came with the table and is skipped; "Missing" is in no table, reads as empty
            // and gets the built-in text.
            if (Localization::Instance().Get(key).empty())
                Localization::Instance().SetTerm(key, "English", "built-in text");
        }
    };
    Refresh();
    // The fixture does not reset this hook, so the test has to. The listener goes too, as it
    // refers to a local variable.
    LocalizationHelper::FillMissingTerms = nullptr;
    Localization::Instance().RemoveLocalizeListener(seen);
    EXPECT_EQ(Term(), "Hello from the server");
    EXPECT_EQ(seenOnReapply, "built-in text");
}

TEST_F(LocalizationRefreshTest, DownloadsAgainWhenTheCacheIsGoneTheTagChangedOrTheServerSendsNone) {
    struct Case {
        const char* name;
        std::function<void(LocalizationRefreshTest&)> change;
    };
    const Case cases[] = {
        {"cache deleted", [](LocalizationRefreshTest& t) { std::filesystem::remove(t.Cache()); }},
        {"new tag", [](LocalizationRefreshTest& t) { t.transport->eTag = "\"v2\""; }},
        {"no tag", [](LocalizationRefreshTest& t) { t.transport->eTag = std::nullopt; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from "v1" on the server. The stored tag may still be from the case
        // before; this first Refresh then downloads and brings cache and tag back in step.
        transport->eTag = "\"v1\"";
        Refresh();
        c.change(*this);
        Refresh();
        EXPECT_EQ(transport->calls, (std::vector<std::string>{kHead, kGet}));
    }
    // Without a tag every start downloads again.
    Refresh();
    // The last case left the server without a tag, so this check holds only while "no tag" stays
    // last in the list.
    EXPECT_EQ(transport->calls, (std::vector<std::string>{kHead, kGet}));
}

TEST_F(LocalizationRefreshTest, AFailedHeadKeepsTheTermsAndReportsIt) {
    transport->headFails = true;
    Refresh();
    EXPECT_EQ(transport->calls, std::vector<std::string>{kHead});
    EXPECT_EQ(Term(), "built in");
    // Exactly one event: the failure is reported once, under the name for the check and not the
    // one for the download.
    EXPECT_EQ(metrics->events, std::vector<std::string>{"error_getting_localization_file_headers"});
}

TEST_F(LocalizationRefreshTest, AnUnreachableHostIsAWarningAndTheTermsStay) {
    // The capture spans the whole test, so the counts below add up over both rounds.
    const testing::LogCapture log;
    transport->unreachable = true;
    Refresh();
    EXPECT_EQ(transport->calls, std::vector<std::string>{kHead});
    EXPECT_EQ(Term(), "built in");
    // The metric is the same as for a refused check; only the log level tells the two failures
    // apart.
    EXPECT_EQ(metrics->events, std::vector<std::string>{"error_getting_localization_file_headers"});
    EXPECT_TRUE(log.Messages(spdlog::level::err).empty());
    const auto warnings = log.Messages(spdlog::level::warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Could not connect to server"), std::string::npos);

    // Any other failed answer stays an error.
    transport->unreachable = false;
    // The fake looks at unreachable first, so that flag had to be cleared for this one to take
    // effect.
    transport->headFails = true;
    Refresh();
    EXPECT_EQ(log.Messages(spdlog::level::err).size(), 1u);
}

TEST_F(LocalizationRefreshTest, AFailedDownloadOrImportLeavesTheStoredTag) {
    transport->downloadFails = true;
    Refresh();
    // No earlier start stored a tag here, so an untouched tag means no key at all.
    EXPECT_FALSE(Settings::Instance().HasKey("i18nETag"));
    EXPECT_EQ(metrics->events.back(), "error_getting_localization_file");

    transport->downloadFails = false;
    // Now the download succeeds and the import fails. Storing the tag at this point would let the
    // next check pass as unchanged, and the bad table would not be fetched again.
    transport->table = "not a term table";
    Refresh();
    EXPECT_FALSE(Settings::Instance().HasKey("i18nETag"));
    EXPECT_EQ(Term(), "built in");
    EXPECT_FALSE(CrashReporter::Instance().Exceptions().empty());
}

// Without an address the update stops before its first request, so not even a check is recorded.
TEST_F(LocalizationRefreshTest, NoAddressInTheProductSettingsStartsNothing) {
    LocalizationHelper::ProductSource = [] { return LocalizationHelper::Source{}; };
    Refresh();
    EXPECT_TRUE(transport->calls.empty());
}

TEST_F(LocalizationRefreshTest, ADebugBuildImportsTheSheetAtOnceInsteadOfTheCheck) {
    LocalizationHelper::ProductSource = [] {
        LocalizationHelper::Source source{"https://cdn.test/i18n/", "1.2.3", ""};
        source.DebugBuild = true;
        source.SpreadsheetURL = "https://sheets.test/terms.csv";
        return source;
    };
    Refresh();
    EXPECT_EQ(transport->calls, std::vector<std::string>{"SHEET https://sheets.test/terms.csv"});
    EXPECT_EQ(Term(), "Hello from the sheet");
    EXPECT_EQ(reapplied, 1) << "a forced update applies the texts again";
    // The sheet comes without a tag and must not leave one, so a later normal check does not take
    // the sheet's terms for the server's table.
    EXPECT_FALSE(Settings::Instance().HasKey("i18nETag"));
    // Running is the task of the latest update; it shows both that the update ended within the
    // three frames and how it ended.
    EXPECT_TRUE(helper->Running().IsCompleted());
    EXPECT_FALSE(helper->Running().IsFaulted());

    // The text expected next is the one the first sheet brought, not the built-in one: a failed
    // sheet takes nothing back.
    transport->sheetFails = true;
    Refresh();
    EXPECT_EQ(Term(), "Hello from the sheet") << "the terms stay";
    EXPECT_TRUE(helper->Running().IsFaulted()) << "the error is passed on";
}

}  // namespace
}  // namespace bluegray

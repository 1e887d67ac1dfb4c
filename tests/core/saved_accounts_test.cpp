// The saved accounts of the device: the sealed file's round trip, the older clients' file read once
// and rewritten without its passwords, damaged files, and the switcher's rows.
#include "start_fixture.hpp"

#include "core/start/saved_accounts.hpp"
#include "core/start/ui_account_switcher.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/client_service_settings.hpp"
#include "platform/crypto/aes.hpp"
#include "platform/crypto/deflate.hpp"
#include "platform/crypto/encoding.hpp"

namespace bluegray::testing {
namespace {

crypto::Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return crypto::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Opening the stream truncates the file, so the bytes replace its former content entirely. The
// temporary stream is closed at the end of the statement, and a read may follow directly.
void WriteAll(const std::filesystem::path& file, const crypto::Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool Contains(const crypto::Bytes& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

UserCredentials Account(std::string name, std::string id, std::string acronym = {}) {
    UserCredentials account;
    account.username = std::move(name);
    account.id = std::move(id);
    account.email = account.username + "@example.com";
    account.avatarID = 4;
    account.allianceAcronym = std::move(acronym);
    account.kingdomID = 12;
    account.lastLogin = "2024-05-01T10:20:30.1234567+02:00";
    return account;
}

// Build() runs in the constructor, so each test starts with the scene and the manager in place.
class SavedAccountsTest : public StartSceneTest {
  protected:
    SavedAccountsTest() { Build(); }
    std::filesystem::path File() const { return dir / "ac.bin"; }
    // The JSON text inside a sealed file, opened as the program does.
    std::string Inside() const {
        // The file is the four-byte mark, a 12-byte nonce and the ciphertext, which ends in a
        // 16-byte tag. These add up to 32 bytes without any content, hence the check for more than
        // 32.
        const crypto::Bytes bytes = ReadAll(File());
        EXPECT_TRUE(bytes.size() > 32 && std::equal(bytes.begin(), bytes.begin() + 4, "BGA2"));
        const crypto::Bytes key = SecurePreferences::Instance().DerivedKey("saved accounts file");
        // The mark goes in as associated data, so changing it makes decryption fail just as a
        // changed ciphertext does. The content was deflated before it was sealed and has to be
        // inflated afterwards.
        const crypto::Bytes packed =
            crypto::Aes256GcmDecrypt(key, crypto::ByteView(bytes).subspan(4, 12),
                                     crypto::ByteView(bytes).subspan(16), crypto::AsBytes("BGA2"));
        return crypto::ToString(crypto::Inflate(packed));
    }
};

TEST_F(SavedAccountsTest, TheListRoundTripsSealedAndNewestLast) {
    EXPECT_TRUE(manager->LoadAccounts().empty());  // no file
    manager->AddAccount(Account("Tom", "7", "ABC"));
    manager->AddAccount(Account("Ann", "8"));
    // Kept for the comparison after the refresh, and searched for names in plain sight.
    const crypto::Bytes first = ReadAll(File());
    EXPECT_FALSE(Contains(first, "Tom"));
    EXPECT_FALSE(Contains(first, "example.com"));
    EXPECT_EQ(manager->LoadAccounts(),
              (std::vector<UserCredentials>{Account("Tom", "7", "ABC"), Account("Ann", "8")}));

    // A refresh moves the account to the end with the login of now (the game's clock offset included).
    ScopedTestClock clock(UtcDateTime(2025, 3, 4, 5, 6, 7), std::chrono::hours(2));
    // The expected login is 05:06:07 UTC plus these 30 seconds and the two hours of the local
    // zone: 07:06:37 with the suffix +02:00.
    Clock::SetOffset(std::chrono::seconds(30));
    manager->RefreshAccount(Account("Tom", "7", "ABC"));
    // The offset is shared by the whole program, so it is put back before anything else reads the
    // clock.
    Clock::SetOffset({});
    std::vector<UserCredentials> accounts = manager->LoadAccounts();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].username, "Ann");
    EXPECT_EQ(accounts[1].username, "Tom");
    EXPECT_EQ(accounts[1].lastLogin, "2025-03-04T07:06:37.0000000+02:00");
    EXPECT_NE(ReadAll(File()), first);  // every write has a fresh nonce

    // The same name with another id: the old record stays and the new one is appended.
    manager->AddAccount(Account("Tom", "9"));
    // Ann and the refreshed Tom are still there. Matching goes by id, so a second Tom with id 9
    // does not replace the one with id 7.
    EXPECT_EQ(manager->LoadAccounts().size(), 3u);

    manager->RemoveAccount(Account("", "404"));  // no such id: nothing is written
    // The id alone picks the account, as the empty names show. Removing the last account deletes
    // the file instead of leaving an empty list in it.
    for (const char* id : {"7", "8", "9"}) manager->RemoveAccount(Account("", id));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(manager->LoadAccounts().empty());
}

// Older clients sealed the list, passwords included, under a key every copy of the program knew.
TEST_F(SavedAccountsTest, AnOlderClientsFileIsReadOnceAndRewrittenWithoutItsPasswords) {
    const ClientServiceSettings settings = ClientServiceSettings::Load();
    ASSERT_EQ(settings.LegacyAccountsKey.size(), 32u);
    const std::string json =
        R"([{"username":"Tom","id":"7","email":"tom@example.com","password":"hunter22","avatarID":4,)"
        R"("allianceAcronym":null,"kingdomID":12,"lastLogin":"2024-05-01T10:20:30.1234567+02:00"}])";
    // The text starts with a UTF-8 byte order mark, which the reader has to skip before parsing
    // the JSON. The key is passed as its 32 characters, while the vector is hex text and is
    // decoded first.
    WriteAll(File(), SavedAccountsFile::LegacySeal("\xEF\xBB\xBF" + json, settings.LegacyAccountsKey,
                                                   crypto::HexDecode(settings.LegacyAccountsIV)));

    // Capturing starts before the load, so that lines logged while the file is converted are
    // checked too.
    LogCapture log;
    const std::vector<UserCredentials> accounts = manager->LoadAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].username, "Tom");
    EXPECT_EQ(accounts[0].email, "tom@example.com");
    EXPECT_EQ(accounts[0].kingdomID, 12u);
    // The null acronym in the JSON reads as an empty string.
    EXPECT_EQ(accounts[0].allianceAcronym, "");

    // The load above has already rewritten the file. Inside() expects the new mark and the
    // device's derived key, so it also proves that the format changed.
    const std::string inside = Inside();
    EXPECT_EQ(inside.find("hunter22"), std::string::npos) << inside;
    EXPECT_EQ(inside.find("password"), std::string::npos) << inside;
    // This second load reads the rewritten file, and nothing but the password may have been lost.
    EXPECT_EQ(manager->LoadAccounts(), accounts);
    for (const auto& line : log.Messages()) {
        EXPECT_EQ(line.find("hunter22"), std::string::npos) << line;
        EXPECT_EQ(line.find(settings.LegacyAccountsKey), std::string::npos) << line;
    }
}

// The older clients' key and vector come from the settings file, never from the program; a value
// of the wrong kind is named in the log without its value.
TEST(SavedAccountsKeysTest, TheOlderKeyIsReadFromTheSettingsAndNeverLogged) {
    LogCapture log;
    // The values are taken as they stand: a vector of two bytes is kept here without a check of
    // its length.
    const ClientServiceSettings read = ClientServiceSettings::FromJson(boost::json::parse(
        R"({"SavedAccounts":{"LegacyKey":"Kq7Wz0aB9xY3LmN5pR2sT8vU4cD6eF1g","LegacyIV":"00ff"}})"));
    EXPECT_EQ(read.LegacyAccountsKey, "Kq7Wz0aB9xY3LmN5pR2sT8vU4cD6eF1g");
    EXPECT_EQ(read.LegacyAccountsIV, "00ff");
    EXPECT_TRUE(ClientServiceSettings::FromJson(boost::json::parse("{}")).LegacyAccountsKey.empty());

    // A number and an array stand where text is expected. Each gives an empty setting and one log
    // line, hence the two lines below.
    const ClientServiceSettings wrong = ClientServiceSettings::FromJson(
        boost::json::parse(R"({"SavedAccounts":{"LegacyKey":739157204816,"LegacyIV":["Zx81Qy"]}})"));
    EXPECT_TRUE(wrong.LegacyAccountsKey.empty());
    EXPECT_TRUE(wrong.LegacyAccountsIV.empty());
    const std::vector<std::string> lines = log.Messages();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("SavedAccounts.Legacy"), std::string::npos) << line;
        // The first value is the start of the valid key read earlier, so the successful read is
        // covered as well.
        for (const char* value : {"Kq7Wz0aB9x", "739157204816", "Zx81Qy"})
            EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
}

TEST_F(SavedAccountsTest, ADamagedFileIsAnEmptyListAndALoggedError) {
    manager->AddAccount(Account("Tom", "7"));
    const crypto::Bytes good = ReadAll(File());
    crypto::Bytes flipped = good;
    // A single flipped bit in the middle of the file is enough, because the GCM tag covers the
    // whole ciphertext.
    flipped[flipped.size() / 2] ^= 0x10;
    // This inflates without error, so the failure comes from the text inside, which is not base64.
    crypto::Bytes legacyGarbage = crypto::Deflate(crypto::AsBytes("not base64 at all!"));
    const struct {
        const char* what;
        crypto::Bytes bytes;
    } cases[] = {
        {"cut in half",
         crypto::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"only the mark", crypto::Bytes(good.begin(), good.begin() + 4)},
        {"one changed byte", flipped},
        {"empty", {}},
        {"random bytes", crypto::Bytes(300, 0xA7)},
        {"an older file that does not open", legacyGarbage},
    };
    for (const auto& c : cases) {
        WriteAll(File(), c.bytes);
        // A new capture for each case, so that an error logged for an earlier one cannot satisfy
        // the check.
        LogCapture log;
        EXPECT_TRUE(manager->LoadAccounts().empty()) << c.what;
        EXPECT_FALSE(log.Messages(spdlog::level::err).empty()) << c.what;
        EXPECT_EQ(ReadAll(File()), c.bytes) << c.what;  // kept until the next write replaces it
    }

    // Another device's file does not open under this device's key.
    WriteAll(File(), good);
    // The derived key follows from the configured one, so the file that was intact a moment ago no
    // longer opens.
    SecurePreferences::Configure(std::vector<std::uint8_t>(32, 8));
    EXPECT_TRUE(manager->LoadAccounts().empty());
    // Back to the key the file was sealed under. The account is found again, which shows that the
    // failed load left the file untouched.
    SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
    EXPECT_EQ(manager->LoadAccounts().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "ac.bin.tmp"));
}

TEST_F(SavedAccountsTest, TheSwitcherShowsOneRowPerAccountAsTyped) {
    manager->AddAccount(Account("Tom", "7", "ABC"));
    // The name contains a rich text tag. It has to appear as typed and not turn the label bold.
    manager->AddAccount(Account("<b>Ann", "8"));
    SceneObject* switcher = Object("Account Switcher");
    // The second showing would list four rows if those of the first were kept.
    for (int showing = 0; showing < 2; ++showing) {
        switcher->SetActive(true);
        Steps(2);
        auto* view = switcher->GetComponent<UIAccountSwitcher>();
        ASSERT_EQ(view->_accountSelectors.size(), 2u);
        std::vector<std::string> names;
        for (auto& row : view->_accountSelectors) names.push_back(row.Get()->_username.Get()->text);
        // An account with an acronym shows it in angle brackets before the name; Ann has none, so
        // her name stands alone. The brackets are escaped as well.
        EXPECT_EQ(names, (std::vector<std::string>{Utils::EscapeRichText("<ABC>Tom"),
                                                   Utils::EscapeRichText("<b>Ann")}));
        UIComponentAccountSelector* first = view->_accountSelectors[0].Get();
        // The rows are copies, so the first one's label must be a different object from the label
        // of the template.
        EXPECT_NE(&first->_username.Get()->Object(), Object("Account Switcher/Content/Row/Username"));
        EXPECT_EQ(first->_email.Get()->text, "Tom@example.com");
        EXPECT_TRUE(first->_details.Get()->text.starts_with("Last login: ")) << first->_details.Get()->text;
        // Checks the year and leaves the rest of the date format open.
        EXPECT_NE(first->_details.Get()->text.find("2024"), std::string::npos) << first->_details.Get()->text;
        switcher->SetActive(false);
        Steps(2);
    }
    // Two showings made four rows in all, so a count of three shows that the first pair is gone.
    EXPECT_EQ(Object("Account Switcher/Content")->ChildCount(),
              3u);  // the template and this showing's two rows
}

}  // namespace
}  // namespace bluegray::testing

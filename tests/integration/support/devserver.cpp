/*
 * Connects a test to its local game server: it finds the server's state folder, reads the ports
 * and process ids recorded there, and drives the server with JSON calls over HTTP to its control
 * port. The folder is chosen during static initialisation and read from the environment
 * afterwards, by the server lookup and by the fixture files alike. Requests go through one
 * function that opens a connection per call; the wrappers around it check the status and the shape
 * of the answer and throw when either is wrong. Two scope-bound helpers undo their effect when
 * they are destroyed: one freezes a server process, the other places a fixture file.
 */
#include "integration/support/devserver.hpp"

#include <signal.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace bluegray::integration {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::chrono::seconds kCallTimeout{10};

// Returns the exception instead of throwing it, so that callers write the throw themselves and the
// compiler sees that the path ends there.
std::runtime_error Fail(std::string_view what) {
    return std::runtime_error("devserver: " + std::string(what));
}

// The result refers into the given object, so the object has to outlive it. The last argument only
// names the source in the error message.
const JsonNode& Member(const JsonObject& object, std::string_view key, std::string_view where) {
    const auto* value = object.if_contains(key);
    if (value == nullptr) {
        throw Fail(std::string(where) + " has no \"" + std::string(key) + "\"");
    }
    return *value;
}

// Accepts whole numbers from 1 to 65535, which makes the narrowing cast lossless: 65535 passes,
// while 0, 70000, a quoted "8080" or 8080.0 throws.
std::uint16_t Port(const JsonObject& object, std::string_view key) {
    const auto& value = Member(object, key, "devserver.json");
    if (!value.is_int64() || value.as_int64() <= 0 || value.as_int64() > 65535) {
        throw Fail("devserver.json: \"" + std::string(key) + "\" is not a port");
    }
    return static_cast<std::uint16_t>(value.as_int64());
}

// Returns the number by value, so it can be called on a temporary answer, as Sessions does with
// the result of Health.
std::int64_t Count(const JsonObject& answer, std::string_view key, std::string_view call) {
    const auto& value = Member(answer, key, call);
    if (!value.is_int64()) {
        throw Fail(std::string(call) + ": \"" + std::string(key) + "\" is not a whole number");
    }
    return value.as_int64();
}

// ctest hands each test one of the local game servers as the resource "devserver"
// (CTEST_RESOURCE_GROUP_0_DEVSERVER = "id:N,slots:1"); its state folder is the prefix in
// BLUEGRAY_DEVSERVER_DIR_PREFIX followed by N. Set before any test runs, so that every reader of
// BLUEGRAY_DEVSERVER_DIR (the tests, and what they start) finds that server. Without the two
// variables (the binary run by hand) BLUEGRAY_DEVSERVER_DIR is left as it is.
bool ChooseHandedOutDevServer() {
    const char* prefix = std::getenv("BLUEGRAY_DEVSERVER_DIR_PREFIX");
    const char* group = std::getenv("CTEST_RESOURCE_GROUP_0_DEVSERVER");
    if (prefix == nullptr || group == nullptr) return false;
    const std::string_view text(group);
    constexpr std::string_view kId = "id:";
    if (!text.starts_with(kId)) return false;
    // For "id:12,slots:1" the comma is at 5, and 5 less the 3 characters of the prefix gives the
    // length 2, so the id is "12". Without a comma the length is huge and substr cuts it to the
    // rest of the text.
    const std::string_view id = text.substr(kId.size(), text.find(',') - kId.size());
    // The id becomes part of a folder name, so anything but digits is refused and the environment
    // stays untouched.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::string dir = std::string(prefix) + std::string(id);
    // The last argument replaces a value that is already set, so the server handed out by ctest
    // wins over an inherited one. setenv copies the text, so the local string may end here.
    return ::setenv("BLUEGRAY_DEVSERVER_DIR", dir.c_str(), 1) == 0;
}

// Being a namespace-scope constant, it runs its initialiser before main. Its value is not read;
// only the side effect on the environment counts.
[[maybe_unused]] const bool kHandedOutDevServerChosen = ChooseHandedOutDevServer();

// The state folder of the test's server (BLUEGRAY_DEVSERVER_DIR).
std::string DevServerStateDir() {
    const char* dir = std::getenv("BLUEGRAY_DEVSERVER_DIR");
    // An empty value is treated like a missing one; otherwise the path built from it would start
    // at the file system's root.
    if (dir == nullptr || *dir == '\0') {
        throw Fail("BLUEGRAY_DEVSERVER_DIR is not set; run this test through ctest, which starts the server");
    }
    return dir;
}

}  // namespace

DevServer DevServer::FromEnvironment() {
    return FromStateDir(DevServerStateDir());
}

std::string DevServer::StateDir() {
    return DevServerStateDir();
}

// Checks every field it needs before a DevServer exists, so the other methods can use the ports
// and pids without checking them again. A missing key or a wrong type throws with the name of the
// field; unknown keys are ignored.
DevServer DevServer::FromStateDir(const std::string& stateDir) {
    const std::string path = stateDir + "/devserver.json";
    std::ifstream file(path);
    if (!file) {
        throw Fail("cannot read " + path + " (is the server running?)");
    }
    std::stringstream text;
    text << file.rdbuf();
    boost::system::error_code ec;
    // This value owns the whole parsed tree. The references below point into it, and the texts are
    // copied into the info, so nothing refers to it after the return.
    JsonNode parsed = boost::json::parse(text.str(), ec);
    if (ec || !parsed.is_object()) {
        throw Fail(path + " is not a JSON object");
    }
    const auto& root = parsed.as_object();
    DevServerInfo info;
    const auto& host = Member(root, "host", "devserver.json");
    const auto& caFile = Member(root, "caFile", "devserver.json");
    const auto& pids = Member(root, "pids", "devserver.json");
    if (!host.is_string() || !caFile.is_string() || !pids.is_object()) {
        throw Fail(path + ": \"host\", \"caFile\" or \"pids\" has the wrong type");
    }
    info.host = host.as_string().c_str();
    info.caFile = caFile.as_string().c_str();
    info.gatePort = Port(root, "gatePort");
    info.connectorPort = Port(root, "connectorPort");
    info.controlPort = Port(root, "controlPort");
    info.storagePort = Port(root, "storagePort");
    info.faultsPort = Port(root, "faultsPort");
    const auto& storageDir = Member(root, "storageDir", "devserver.json");
    if (!storageDir.is_string()) throw Fail(path + ": \"storageDir\" is not a text");
    info.storageDir = storageDir.as_string().c_str();
    info.i18nPort = Port(root, "i18nPort");
    const auto& i18nDir = Member(root, "i18nDir", "devserver.json");
    if (!i18nDir.is_string()) throw Fail(path + ": \"i18nDir\" is not a text");
    info.i18nDir = i18nDir.as_string().c_str();
    for (const auto& [name, pid] : pids.as_object()) {
        // Zero and negative numbers must not get through: Freeze passes the pid to kill, which
        // would take them as process groups instead of one process.
        if (!pid.is_int64() || pid.as_int64() <= 0) {
            throw Fail(path + ": pid of " + std::string(name) + " is not a process id");
        }
        info.pids.emplace(std::string(name), static_cast<int>(pid.as_int64()));
    }
    return DevServer(std::move(info));
}

DevServer::DevServer(DevServerInfo info) : m_Info(std::move(info)) {}

// Returns whatever status the server gave without judging it, so a test can look at a refusal as
// well. It throws only when the exchange fails or the answer is not JSON.
DevServer::Answer DevServer::Call(std::string_view method, std::string_view target,
                                  const JsonObject* body) const {
    const std::string call = std::string(method) + " " + std::string(target);
    try {
        asio::io_context io;
        beast::tcp_stream stream(io);
        stream.expires_after(kCallTimeout);
        asio::ip::tcp::resolver resolver(io);
        stream.connect(resolver.resolve(m_Info.host, std::to_string(m_Info.controlPort)));

        http::request<http::string_body> request(http::string_to_verb(method), target, 11);
        request.set(http::field::host, m_Info.host);
        if (body != nullptr) {
            request.set(http::field::content_type, "application/json");
            request.body() = boost::json::serialize(*body);
        }
        // Has to come after the body is set and before the write, because it derives the content
        // length from the body.
        request.prepare_payload();
        http::write(stream, request);

        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        boost::system::error_code ignored;
        // The whole answer has been read by now, so an error here, such as a connection the server
        // has already closed, does not matter.
        stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);

        boost::system::error_code ec;
        JsonNode parsed = boost::json::parse(response.body(), ec);
        if (ec) {
            throw Fail(call + ": answer is not JSON: " + response.body());
        }
        return Answer{response.result_int(), std::move(parsed)};
    } catch (const boost::system::system_error& error) {
        // Network errors are reported with the call and the address. The failure thrown above for
        // an answer that is not JSON is a plain runtime_error, so this handler does not catch it
        // and its message stays as it is.
        throw Fail(call + " on " + m_Info.host + ":" + std::to_string(m_Info.controlPort) + ": " +
                   error.what());
    }
}

// The strict form of Call: anything but status 200 with a JSON object throws, and the message
// carries the server's answer.
JsonObject DevServer::Post(std::string_view target, const JsonObject& body) const {
    Answer answer = Call("POST", target, &body);
    if (answer.status != 200 || !answer.body.is_object()) {
        throw Fail("POST " + std::string(target) + " answered " + std::to_string(answer.status) + " " +
                   boost::json::serialize(answer.body));
    }
    return std::move(answer.body.as_object());
}

JsonObject DevServer::Health() const {
    Answer answer = Call("GET", "/health");
    if (answer.status != 200 || !answer.body.is_object()) {
        throw Fail("GET /health answered " + std::to_string(answer.status) + " " +
                   boost::json::serialize(answer.body));
    }
    return std::move(answer.body.as_object());
}

// The route goes into the query as it stands, without percent-encoding, so it must consist of
// characters that a URL allows there.
JsonArray DevServer::Requests(std::string_view route) const {
    Answer answer = Call("GET", "/requests?route=" + std::string(route));
    // An answer that is not an object also ends up as null here, so the one check below covers a
    // bad status, a missing list and a wrong type.
    const JsonNode* requests =
        answer.body.is_object() ? answer.body.as_object().if_contains("requests") : nullptr;
    if (answer.status != 200 || requests == nullptr || !requests->is_array()) {
        throw Fail("GET /requests answered " + std::to_string(answer.status) + " " +
                   boost::json::serialize(answer.body));
    }
    return requests->as_array();
}

std::int64_t DevServer::Sessions() const {
    return Count(Health(), "sessions", "GET /health");
}

// Waits for exactly this count; a higher one does not satisfy it. The count is read before the
// deadline is checked, so even a timeout of zero looks once. With 50 ms and instant answers it
// looks at about 0, 20, 40 and 60 ms, then gives up.
bool DevServer::WaitForSessions(std::int64_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Sessions() != count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool DevServer::EndSessions(std::chrono::milliseconds timeout) const {
    // With nobody connected there is nothing to kick, and the wait is skipped too.
    if (Sessions() == 0) return true;
    Kick();
    return WaitForSessions(0, timeout);
}

std::int64_t DevServer::Push(std::string_view route, const JsonObject& body) const {
    return Count(Post("/push", {{"route", route}, {"body", body}}), "sent", "POST /push");
}

std::int64_t DevServer::Kick(std::string_view reason) const {
    JsonObject request;
    // An empty reason leaves the key out altogether, so the server can tell no reason from an
    // empty text.
    if (!reason.empty()) {
        request["reason"] = reason;
    }
    return Count(Post("/kick", request), "kicked", "POST /kick");
}

void DevServer::Reply(std::string_view route, const JsonObject& reply, int times) const {
    Post("/reply", {{"route", route}, {"reply", reply}, {"times", times}});
}

void DevServer::Scenario(std::string_view name, int times) const {
    JsonObject body{{"scenario", name}};
    // Zero or a negative number leaves the key out and the repeat count to the server, unlike
    // Reply, Silence and DelayReplies, which send theirs whatever it is.
    if (times > 0) body["times"] = times;
    Post("/reply", body);
}

void DevServer::Silence(std::string_view route, int times) const {
    Post("/reply", {{"route", route}, {"silent", true}, {"times", times}});
}

void DevServer::DelayReplies(std::string_view route, int ms, int times) const {
    Post("/reply", {{"route", route}, {"delayMs", ms}, {"times", times}});
}

void DevServer::SetFaults(std::string_view mode) const {
    Post("/faults", {{"mode", mode}});
}

void DevServer::Reset() const {
    Post("/reset", {});
}

JsonObject DevServer::State(std::string_view player) const {
    const std::string target =
        player.empty() ? std::string("/state") : "/state?player=" + std::string(player);
    Answer answer = Call("GET", target);
    if (answer.status != 200 || !answer.body.is_object()) {
        throw Fail("GET " + target + " answered " + std::to_string(answer.status) + " " +
                   boost::json::serialize(answer.body));
    }
    return std::move(answer.body.as_object());
}

JsonArray DevServer::Violations() const {
    Answer answer = Call("GET", "/violations");
    const JsonNode* list =
        answer.body.is_object() ? answer.body.as_object().if_contains("violations") : nullptr;
    if (answer.status != 200 || list == nullptr || !list->is_array()) {
        throw Fail("GET /violations answered " + std::to_string(answer.status) + " " +
                   boost::json::serialize(answer.body));
    }
    return list->as_array();
}

void DevServer::AdvanceClock(double seconds) const {
    Post("/clock", {{"advance", seconds}});
}

// When the signal cannot be sent the constructor throws, and the destructor of an object that was
// never finished does not run, so no stray continue signal follows.
DevServer::Frozen::Frozen(int pid) : m_Pid(pid) {
    if (::kill(m_Pid, SIGSTOP) != 0) {
        throw Fail("cannot freeze pid " + std::to_string(m_Pid) + ": " + std::strerror(errno));
    }
}

// Runs on every way out of the scope, a failed assertion's early return included, so the process
// does not stay stopped for the next test.
DevServer::Frozen::~Frozen() {
    ::kill(m_Pid, SIGCONT);
}

// The caller has to keep the returned object in a variable; dropped at once, it would let the
// process continue at the end of the same statement.
DevServer::Frozen DevServer::Freeze(std::string_view process) const {
    const auto found = m_Info.pids.find(process);
    if (found == m_Info.pids.end()) {
        throw Fail("no recorded process \"" + std::string(process) + "\"");
    }
    return Frozen(found->second);
}

// The source may lie in a subfolder of the repository's fixtures, while the name is the one the
// copy gets in the server's folder. An existing file of that name is overwritten, and a failed
// copy throws.
ScopedFixtureFile::ScopedFixtureFile(std::string_view source, std::string_view name) {
    const std::filesystem::path fixtures = std::filesystem::path(DevServerStateDir()) / "fixtures";
    std::filesystem::create_directories(fixtures);
    m_Path = fixtures / name;
    std::filesystem::copy_file(std::filesystem::path(BLUEGRAY_SOURCE_DIR) / "devserver" / "fixtures" / source,
                               m_Path, std::filesystem::copy_options::overwrite_existing);
}

ScopedFixtureFile::~ScopedFixtureFile() {
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, which a destructor
    // must not let out. The copy is deleted; a file it replaced is not brought back.
    std::filesystem::remove(m_Path, ignored);
}

}  // namespace bluegray::integration

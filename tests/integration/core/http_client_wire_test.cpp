// The HTTPS client against a scripted TLS server on loopback that answers with the local game
// server's certificate: answers framed in each way HTTP/1.1 allows, answers cut short or stalled,
// the request's own bytes, and the certificate's host check.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "integration/support/devserver.hpp"
#include "platform/net/http_client.hpp"

namespace bluegray::integration {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// What the server does after it has read the request's head.
struct Script {
    // May be empty: the server then reads the request and answers nothing.
    std::vector<std::string> pieces;  // written one after another
    enum class End { Close, CutTcp, Hold } end = End::Close;
    // Applies between pieces only, so n pieces take n - 1 gaps.
    std::chrono::milliseconds gap{0};  // between two pieces
};

// Serves one connection by its script on a thread of its own. Close ends the connection with
// TLS's close notice; CutTcp drops the TCP connection without it; Hold waits until the client goes.
class ScriptedTlsServer {
  public:
    // Port 0 lets the system pick a free port. The acceptor listens from here on, so a client may
    // connect as soon as the constructor returns, even before the thread reaches accept.
    ScriptedTlsServer(const DevServer& server, Script script, const char* address = "127.0.0.1")
        : acceptor_(io_, tcp::endpoint(asio::ip::make_address(address), 0)), script_(std::move(script)) {
        const auto dir = std::filesystem::path(server.Info().caFile).parent_path();
        // The server presents the very certificate that clients are given as their CA file; its
        // key is expected beside it as key.pem.
        tls_.use_certificate_chain_file(server.Info().caFile);
        tls_.use_private_key_file((dir / "key.pem").string(), asio::ssl::context::pem);
        // Saved before the thread starts, so that Port and Finish need not touch the acceptor
        // while Serve is using it.
        endpoint_ = acceptor_.local_endpoint();
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread must be joined here: destroying a joinable std::thread ends the process.
    ~ScriptedTlsServer() { Finish(); }

    int Port() const { return endpoint_.port(); }
    // All the client sent; waits until the connection has ended.
    std::string Received() {
        // The join is also what makes received_ readable without a lock, as the serving thread has
        // ended by then. With Hold it returns only after the client has closed its connection.
        Finish();
        return received_;
    }
    bool GotRequest() const { return gotRequest_.load(); }

  private:
    // Waits for the serving thread; a server that no client reached is reached by an empty
    // connection, which ends its wait for one.
    void Finish() {
        // A second call does nothing, as when the destructor follows Received.
        if (!thread_.joinable()) return;
        // accept blocks without a limit, so joining a server that nobody reached would hang. The
        // empty connection closes at the end of this block, the handshake then fails and Serve
        // returns. If a client is already queued, this one merely waits behind it.
        if (!accepted_.load()) {
            boost::system::error_code ignored;
            asio::io_context io;
            tcp::socket poke(io);
            poke.connect(endpoint_, ignored);
        }
        thread_.join();
    }

    // Uses error codes throughout, because an exception leaving a thread's function would end the
    // whole test process. An early return closes the connection through the destructors.
    void Serve() {
        boost::system::error_code ec;
        tcp::socket socket(io_);
        acceptor_.accept(socket, ec);
        // Set on failure too: the thread is past its wait, and no poke is needed.
        accepted_ = true;
        if (ec) return;
        asio::ssl::stream<tcp::socket> stream(std::move(socket), tls_);
        stream.handshake(asio::ssl::stream_base::server, ec);
        if (ec) return;
        asio::streambuf in;
        asio::read_until(stream, in, "\r\n\r\n", ec);
        if (ec) return;
        // read_until may read beyond the blank line, so the start of a body can already be in the
        // buffer; all of it is kept.
        received_.assign(asio::buffers_begin(in.data()), asio::buffers_end(in.data()));
        // Set only after the handshake and the complete head, so a client that refuses the
        // certificate leaves it false.
        gotRequest_ = true;
        for (const auto& piece : script_.pieces) {
            // Compares addresses, not text: the one-byte pieces of SlowBody are equal to one
            // another, and comparing text could skip their gaps.
            if (&piece != &script_.pieces.front()) std::this_thread::sleep_for(script_.gap);
            asio::write(stream, asio::buffer(piece), ec);
            if (ec) return;
        }
        if (script_.end == Script::End::Close) {
            // Sends the close notice and waits for the client's. CutTcp matches neither branch and
            // goes straight to the bare close below.
            stream.shutdown(ec);
        } else if (script_.end == Script::End::Hold) {
            char byte;
            while (!ec) {
                // On an error or the end of the connection n is 0, so nothing is appended and the
                // loop ends.
                const std::size_t n = stream.read_some(asio::buffer(&byte, 1), ec);
                received_.append(&byte, n);
            }
        }
        stream.lowest_layer().close(ec);
    }

    asio::io_context io_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    tcp::acceptor acceptor_;
    Script script_;
    std::string received_;
    tcp::endpoint endpoint_;
    std::atomic<bool> accepted_{false};
    std::atomic<bool> gotRequest_{false};
    // Declared last and started last, so the members that Serve uses exist before it runs.
    std::thread thread_;
};

// The head of a body of `bytes` bytes, then each byte on its own after `gap`.
Script SlowBody(int bytes, std::chrono::milliseconds gap) {
    // The head is a piece too: SlowBody(16, 250 ms) makes 17 pieces with 16 gaps, which is 4
    // seconds in all.
    Script script{{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n"}};
    for (int i = 0; i < bytes; ++i) script.pieces.emplace_back(1, 'x');
    script.gap = gap;
    return script;
}

class HttpClientWireTest : public ::testing::Test {
  protected:
    // The host goes into the URL as text and is what the certificate gets checked against. The
    // time-outs are far above what a loopback answer needs; tests of the limits lower them.
    HttpRequestOptions Request(const ScriptedTlsServer& tls, const std::string& host = "127.0.0.1") const {
        HttpRequestOptions options;
        options.url = "https://" + host + ":" + std::to_string(tls.Port()) + "/config.json";
        options.extraCaFile = server.Info().caFile;
        options.connectTimeout = std::chrono::seconds(10);
        options.totalTimeout = std::chrono::seconds(20);
        return options;
    }

    DevServer server = DevServer::FromEnvironment();
};

TEST_F(HttpClientWireTest, AnswersAreReadAsTheirHeadFramesThem) {
    using End = Script::End;
    struct Case {
        const char* name;
        Script script;
        HttpResult result;
        std::string body;
        const char* errorHas;
    };
    // In the chunked case the writes split the first chunk: size 5 is "hel" plus "lo", size 6 is "
    // world", and size 0 ends the body. Without a length the body runs until the connection
    // closes, so only TLS's close notice tells a complete body from a cut one. The large head is
    // 112,640 bytes of filler against a limit of 102,400. Of the 10,000-byte error page the first
    // 4096 bytes are kept.
    const Case cases[] = {
        {"length", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"}}, HttpResult::Success, "hello", ""},
        {"informational answer first",
         {{"HTTP/1.1 100 Continue\r\n\r\n",
           "HTTP/1.1 200 OK\r\nX-Final: yes\r\nContent-Length: 2\r\n\r\nok"}},
         HttpResult::Success,
         "ok",
         ""},
        {"chunks in several writes",
         {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel",
           "lo\r\n6\r\n world\r\n0\r\n\r\n"}},
         HttpResult::Success,
         "hello world",
         ""},
        {"no length, ended by the TLS close",
         {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello"}, End::Close},
         HttpResult::Success,
         "hello",
         ""},
        {"no length, cut without the TLS close",
         {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello"}, End::CutTcp},
         HttpResult::ConnectionError,
         "",
         "body"},
        {"shorter than its length",
         {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}, End::Close},
         HttpResult::ConnectionError,
         "",
         "body"},
        {"a head past 100 KiB",
         {{"HTTP/1.1 200 OK\r\nX-Big: " + std::string(110 * 1024, 'a') + "\r\nContent-Length: 0\r\n\r\n"}},
         HttpResult::ConnectionError,
         "",
         "answer"},
        {"an error page: its start is kept",
         {{"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 10000\r\n\r\n" + std::string(10000, 'e')},
          End::Hold},
         HttpResult::ProtocolError,
         std::string(4096, 'e'),
         "HTTP/1.1 503 Service Unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, since one serves a single connection. Its destructor joins
        // the thread before the next case begins.
        ScriptedTlsServer tls(server, c.script);
        const HttpResponse response = PerformHttpRequest(Request(tls));
        EXPECT_EQ(response.result, c.result) << response.error;
        // After a connection error the body is not compared, so the empty bodies in those rows
        // claim nothing.
        if (c.result != HttpResult::ConnectionError) {
            EXPECT_EQ(response.body, c.body);
        }
        // An empty errorHas is found in any text, so the successful rows pass here whatever the
        // error says.
        EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << response.error;
    }
}

TEST_F(HttpClientWireTest, TheFinalAnswersHeadIsKeptInOrder) {
    ScriptedTlsServer tls(server,
                          {{"HTTP/1.1 100 Continue\r\nX-Early: 1\r\n\r\n",
                            "HTTP/1.1 200 OK\r\nETag: \"a\"\r\nX-Two: 2\r\nContent-Length: 0\r\n\r\n"}});
    const HttpResponse response = PerformHttpRequest(Request(tls));
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    // Compares the whole list: order, spelling and the tag's quotes must match, and X-Early from
    // the informational answer must be absent.
    EXPECT_EQ(response.headers, (HttpHeaders{{"ETag", "\"a\""}, {"X-Two", "2"}, {"Content-Length", "0"}}));
}

TEST_F(HttpClientWireTest, APostSendsItsBodyTargetAndHeadersAsGiven) {
    // Hold keeps the server reading after it has answered, so a body sent apart from the head is
    // still recorded.
    ScriptedTlsServer tls(server, {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, Script::End::Hold});
    HttpRequestOptions options = Request(tls, "localhost");
    options.method = HttpMethod::Post;
    // The capital letters, the escaped space and the fragment each test a rule: the host is sent
    // in lower case, %20 is passed on as it stands, and the fragment is not sent at all.
    options.url = "https://LOCALHOST:" + std::to_string(tls.Port()) + "/api/x?a=1&b=%20#fragment";
    options.body = "k=v&w=2";
    options.headers = {{"Accept", "application/json"}, {"X-Empty", ""}};
    const HttpResponse response = PerformHttpRequest(options);
    ASSERT_TRUE(response.Ok()) << response.error;
    const std::string sent = tls.Received();
    // rfind from position 0 can match only at the start, so this checks that the request begins
    // with this line.
    EXPECT_EQ(sent.rfind("POST /api/x?a=1&b=%20 HTTP/1.1\r\n", 0), 0u) << sent;
    // The line break on both sides of each entry makes it match a whole header line and not a part
    // of one. Content-Type and Content-Length are not in the options: the client adds them for the
    // body.
    for (const std::string& line :
         {"\r\nHost: localhost:" + std::to_string(tls.Port()) + "\r\n",
          std::string("\r\nAccept: application/json\r\n"), std::string("\r\nX-Empty: \r\n"),
          std::string("\r\nContent-Type: application/x-www-form-urlencoded\r\n"),
          std::string("\r\nContent-Length: 7\r\n")}) {
        EXPECT_NE(sent.find(line), std::string::npos) << line << " in " << sent;
    }
    EXPECT_EQ(sent.find("*/*"), std::string::npos) << "the caller's Accept replaces the default";
    // Four bytes of blank line and seven of body make 11, so nothing may follow the body.
    EXPECT_EQ(sent.substr(sent.size() - 11), "\r\n\r\nk=v&w=2");
}

TEST_F(HttpClientWireTest, RequestsThatMustNotBeSentReachNoServer) {
    struct Case {
        const char* name;
        const char* listen;
        std::string host;
        HttpHeaders headers;
        const char* errorHas;
    };
    const Case cases[] = {
        {"a certificate for another host", "127.0.0.2", "127.0.0.2", {}, "TLS handshake"},
        {"a header that would add a line", "127.0.0.1", "127.0.0.1", {{"X-A", "1\r\nX-B: 2"}}, "header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTlsServer tls(server, {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}, c.listen);
        HttpRequestOptions options = Request(tls, c.host);
        options.headers = c.headers;
        const HttpResponse response = PerformHttpRequest(options);
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << response.error;
        EXPECT_EQ(response.error.find("X-B"), std::string::npos) << "no header value in the error";
        // The server may not have been reached at all; its destructor then ends the wait for a
        // client.
        EXPECT_FALSE(tls.GotRequest());
    }
}

// A server that stops sending is left by the stall limit, the total time-out or an abort, each soon
// after it is due, and one that sends slowly but steadily is not, also without a total time-out; a body over
// the memory limit is refused from its announced length.
TEST_F(HttpClientWireTest, LimitsEndARequestWhoseServerHoldsIt) {
    using End = Script::End;
    // Announces 10 bytes and sends 5, so the client goes on waiting for the rest.
    const std::string halfBody = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello";
    struct Case {
        const char* name;
        Script script;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*limit)(HttpRequestOptions&);
        bool abort;
        HttpResult result;
        const char* errorHas;
    };
    // Each limit is tried alone where possible: the stall cases set one second, the silent server
    // gets 700 ms in total, and the memory limit of 9 is one below the announced 10, so it must
    // act on the head even though only 5 bytes arrive.
    const Case cases[] = {
        // Four seconds of a byte every quarter: never a second without one.
        {"a slow body that keeps coming", SlowBody(16, std::chrono::milliseconds(250)),
         [](HttpRequestOptions& o) { o.lowSpeedTime = std::chrono::seconds(1); }, false, HttpResult::Success,
         ""},
        // A second of a byte every quarter with no total limit: the stall limit alone watches it.
        {"no total limit", SlowBody(4, std::chrono::milliseconds(250)),
         [](HttpRequestOptions& o) {
             // Zero means no total limit, not one that has already run out.
             o.totalTimeout = std::chrono::milliseconds::zero();
             o.lowSpeedTime = std::chrono::seconds(1);
         },
         false, HttpResult::Success, ""},
        {"stalled body with no total limit",
         {{halfBody}, End::Hold},
         [](HttpRequestOptions& o) {
             o.totalTimeout = std::chrono::milliseconds::zero();
             o.lowSpeedTime = std::chrono::seconds(1);
         },
         false,
         HttpResult::ConnectionError,
         "bytes a second"},
        {"stalled body",
         {{halfBody}, End::Hold},
         [](HttpRequestOptions& o) { o.lowSpeedTime = std::chrono::seconds(1); },
         false,
         HttpResult::ConnectionError,
         "bytes a second"},
        {"silent server",
         {{}, End::Hold},
         [](HttpRequestOptions& o) { o.totalTimeout = std::chrono::milliseconds(700); },
         false,
         HttpResult::ConnectionError,
         "timed out"},
        {"aborted by its progress",
         {{halfBody}, End::Hold},
         [](HttpRequestOptions&) {},
         true,
         HttpResult::ConnectionError,
         "aborted"},
        {"announced body over the memory limit",
         {{halfBody}, End::Hold},
         [](HttpRequestOptions& o) { o.maxMemoryBody = 9; },
         false,
         HttpResult::DataProcessingError,
         "larger than 9 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTlsServer tls(server, c.script);
        HttpRequestOptions options = Request(tls);
        // Runs after Request, so it overrides the 20-second total time-out where a case needs
        // that.
        c.limit(options);
        const auto started = std::chrono::steady_clock::now();
        // Returning false aborts the request. Waiting for now > 0 makes the abort come in the
        // middle of the body, after the first bytes were read.
        const HttpProgress progress = [&](std::uint64_t now, std::uint64_t) { return !(c.abort && now > 0); };
        const HttpResponse response = PerformHttpRequest(options, progress);
        EXPECT_EQ(response.result, c.result);
        EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << response.error;
        // Must stay between the 4 seconds of the slowest good body and the 20-second total
        // time-out; otherwise a held request could end by that time-out and still pass.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    }
}

// A CA file whose content changes between two requests (a server started again with a new
// certificate) is read again: the second request trusts what the file now holds, both ways.
TEST_F(HttpClientWireTest, ACaFileChangedBetweenRequestsIsReadAgain) {
    // The clock's count keeps the name apart from that of an earlier run, since the seed alone can
    // repeat.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bluegray-ca-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    const std::string other = (dir / "other.pem").string();
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '" +
        (dir / "other-key.pem").string() + "' -out '" + other +
        "' -days 1 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 "
        "-addext basicConstraints=critical,CA:TRUE >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string caFile = (dir / "ca.pem").string();
    // The path stays the same and only the content changes, so a client that remembered
    // certificates by path alone would fail the later steps.
    const auto put = [&caFile](const std::string& from) {
        std::filesystem::copy_file(from, caFile, std::filesystem::copy_options::overwrite_existing);
    };
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    const auto request = [&](const char* step, HttpResult expected) {
        SCOPED_TRACE(step);
        // Presents the same certificate in all steps; only the CA file decides the outcome.
        ScriptedTlsServer tls(server, {{ok}});
        HttpRequestOptions options = Request(tls);
        options.extraCaFile = caFile;
        const HttpResponse response = PerformHttpRequest(options);
        EXPECT_EQ(response.result, expected) << response.error;
    };
    put(other);
    request("another certificate in the file", HttpResult::ConnectionError);
    put(server.Info().caFile);
    request("the server's certificate put in its place", HttpResult::Success);
    request("the same file once more", HttpResult::Success);
    put(other);
    // Trust must also be withdrawn: the certificate accepted a moment ago is no longer in the
    // file.
    request("the other certificate back", HttpResult::ConnectionError);
    // The overload with an error code does not throw, so a failed cleanup does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace bluegray::integration

#include "platform/net/tls_context.hpp"

#include "platform/log/log.hpp"

#include <openssl/ssl.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace bluegray {
namespace {

namespace ssl = boost::asio::ssl;

// A context and the CA file's bytes it was made from.
struct TlsContextSlot {
    std::shared_ptr<ssl::context> context;
    std::string caFileContent;
};
struct TlsContexts {
    std::mutex mutex;
    std::map<std::string, TlsContextSlot> byCaFile;
    // Contexts made from an earlier content of their CA file: connections may still use them.
    std::vector<std::shared_ptr<ssl::context>> replaced;
};
TlsContexts& Contexts() {
    static auto* contexts = new TlsContexts;  // never destroyed: sockets may end during exit
    return *contexts;
}

std::shared_ptr<ssl::context> MakeTlsContext(const std::string& caFile) {
    auto ctx = std::make_shared<ssl::context>(ssl::context::tls_client);
    ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    if (SSL_CTX_set_min_proto_version(ctx->native_handle(), TLS1_2_VERSION) != 1) {
        throw std::runtime_error("cannot require TLS 1.2");
    }
    boost::system::error_code ec;
    ctx->set_default_verify_paths(ec);
    if (ec) log::Warn("TLS: the system's trusted certificates could not be loaded: {}", ec.message());
    if (!caFile.empty()) {
        ctx->load_verify_file(caFile, ec);
        if (ec) throw std::runtime_error("cannot load CA file " + caFile + ": " + ec.message());
    }
    ctx->set_verify_mode(ssl::verify_peer);
    return ctx;
}

// The file's bytes; empty when it cannot be read (the context's own load then reports it).
std::string ReadCaFile(const std::string& caFile) {
    if (caFile.empty()) return {};
    std::ifstream in(caFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::shared_ptr<ssl::context> SharedTlsContext(const std::string& caFile) {
    // Read at every call: a server started again may bring a new certificate in the same file,
    // which the next connection must trust without a new start of the program.
    std::string content = ReadCaFile(caFile);
    auto& contexts = Contexts();
    std::lock_guard lock(contexts.mutex);
    auto found = contexts.byCaFile.find(caFile);
    if (found != contexts.byCaFile.end() && found->second.caFileContent == content)
        return found->second.context;
    std::shared_ptr<ssl::context> made = MakeTlsContext(caFile);
    if (found != contexts.byCaFile.end()) {
        contexts.replaced.push_back(std::move(found->second.context));
        found->second = TlsContextSlot{made, std::move(content)};
    } else {
        contexts.byCaFile.emplace(caFile, TlsContextSlot{made, std::move(content)});
    }
    return made;
}

}  // namespace bluegray

#include "platform/net/tls_context.hpp"

#include "platform/log/log.hpp"

#include <openssl/ssl.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace bluegray {
namespace {

namespace ssl = boost::asio::ssl;

struct TlsContexts {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<ssl::context>> byCaFile;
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

}  // namespace

std::shared_ptr<ssl::context> SharedTlsContext(const std::string& caFile) {
    auto& contexts = Contexts();
    std::lock_guard lock(contexts.mutex);
    auto& slot = contexts.byCaFile[caFile];
    if (!slot) {
        try {
            slot = MakeTlsContext(caFile);
        } catch (...) {
            contexts.byCaFile.erase(caFile);
            throw;
        }
    }
    return slot;
}

}  // namespace bluegray

// The TLS client contexts of the process, one per extra CA file, shared by the WebSocket and the
// HTTPS client. Any thread may call.
//
// Points of attention:
// - TLS 1.2 or newer; the peer's certificate chain is checked against the system's trusted store
//   plus the extra CA file. The host name is the connection's own check (SNI and verification per
//   stream), since one context serves every host.
// - A context is only read once made, so every connection may use it at once; it is never freed
//   (connections may end during exit). A failure is not kept, so a CA file mended later is read again.
// - The CA file is read at every call: when its content has changed since its context was made (a
//   server started again with a new certificate), a new context is made from it for this call and
//   the ones after; connections made before keep the one they hold.
#pragma once

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace bluegray {

// Throws std::runtime_error when the context cannot be made (the CA file cannot be loaded, say).
std::shared_ptr<boost::asio::ssl::context> SharedTlsContext(const std::string& caFile);

}  // namespace bluegray

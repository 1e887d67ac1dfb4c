// A time server on loopback for tests: answers each request with what the test's handler returns
// (nothing means stay silent).
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "platform/net/sntp_client.hpp"

namespace bluegray::testing {

class SntpResponder {
  public:
    using Handler = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t> request)>;

    // Listens on `address` (a loopback address) and `port` (0: any free port).
    explicit SntpResponder(Handler handler, const char* address = "127.0.0.1", std::uint16_t port = 0)
        : handler_(std::move(handler)),
          socket_(io_, boost::asio::ip::udp::endpoint(boost::asio::ip::make_address_v4(address), port)) {
        Receive();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~SntpResponder() {
        io_.stop();
        thread_.join();
    }
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    std::uint16_t Port() const { return socket_.local_endpoint().port(); }
    int Requests() const { return requests_.load(); }

  private:
    void Receive() {
        socket_.async_receive_from(boost::asio::buffer(buffer_), sender_,
                                   [this](const boost::system::error_code& ec, std::size_t n) {
                                       if (ec) {
                                           return;
                                       }
                                       ++requests_;
                                       const auto reply =
                                           handler_(std::span<const std::uint8_t>(buffer_.data(), n));
                                       if (!reply.empty()) {
                                           boost::system::error_code ignored;
                                           socket_.send_to(boost::asio::buffer(reply), sender_, 0, ignored);
                                       }
                                       Receive();
                                   });
    }

    Handler handler_;
    boost::asio::io_context io_;
    boost::asio::ip::udp::socket socket_;
    boost::asio::ip::udp::endpoint sender_;
    std::array<std::uint8_t, 512> buffer_{};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A well-formed server reply to `request` saying the server received and sent it at `serverTime`.
inline std::vector<std::uint8_t> SntpServerReply(std::span<const std::uint8_t> request,
                                                 NtpTimestamp serverTime, std::uint8_t mode = 4,
                                                 std::uint8_t stratum = 2) {
    std::vector<std::uint8_t> reply(kSntpPacketSize, 0);
    reply[0] = static_cast<std::uint8_t>((3u << 3) | mode);  // version 3
    reply[1] = stratum;
    for (std::size_t i = 0; i < 8 && 40 + i < request.size(); ++i) {
        reply[24 + i] = request[40 + i];  // origin = the client's transmit timestamp
    }
    const auto put = [&](std::size_t at, NtpTimestamp stamp) {
        for (int i = 0; i < 4; ++i) {
            reply[at + i] = static_cast<std::uint8_t>(stamp.seconds >> (24 - 8 * i));
            reply[at + 4 + i] = static_cast<std::uint8_t>(stamp.fraction >> (24 - 8 * i));
        }
    };
    put(32, serverTime);
    put(40, serverTime);
    return reply;
}

}  // namespace bluegray::testing

// Test doubles for the protocol client: a socket whose incoming messages the test delivers itself
// (the test thread plays the receive thread) and a clock whose time and timers the test advances.
#pragma once

#include "core/net/net_clock.hpp"
#include "core/net/package_protocol.hpp"
#include "platform/net/binary_socket.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bluegray::testing {

class FakeSocket final : public BinarySocket {
  public:
    struct Shared {
        MessageHandler handler;
        EndHandler onEnd;
        std::vector<Bytes> sent;
        // Atomic: a test may end a client from another thread, as its receive thread would.
        std::atomic<SocketState> state{SocketState::Open};
        std::atomic<int> closeCalls{0};
        // The bytes delivered so far.
        std::atomic<std::uint64_t> received{0};
        // The thread the client's end destroyed the socket on.
        std::atomic<std::thread::id> destroyedOn{};
    };

    FakeSocket() : shared_(std::make_shared<Shared>()) {}
    ~FakeSocket() override { shared_->destroyedOn = std::this_thread::get_id(); }
    // The test keeps this view of the socket after handing the socket to a client.
    std::shared_ptr<Shared> shared() const { return shared_; }

    void SetOnMessage(MessageHandler handler) override { shared_->handler = std::move(handler); }
    void SetOnEnd(EndHandler handler) override { shared_->onEnd = std::move(handler); }
    void Send(ByteView message) override {
        if (shared_->state == SocketState::Open) shared_->sent.emplace_back(message.begin(), message.end());
    }
    SocketState GetState() const override { return shared_->state; }
    // Every byte delivered counts, as the part of a message still arriving would.
    std::uint64_t BytesArriving() const override { return shared_->received; }
    void Close() override {
        ++shared_->closeCalls;
        shared_->state = SocketState::Closed;
    }
    void Stop() override {
        if (shared_->state != SocketState::Closed) Close();
    }

  private:
    std::shared_ptr<Shared> shared_;
};

inline void Deliver(FakeSocket::Shared& socket, const Bytes& message) {
    socket.received += message.size();
    if (socket.handler) socket.handler(message);
}

// The server closes the connection (the receive thread's end of the socket).
inline void End(FakeSocket::Shared& socket, const std::string& reason) {
    socket.state = SocketState::Closed;
    if (socket.onEnd) socket.onEnd(reason);
}

inline std::vector<PackageType> SentTypes(const FakeSocket::Shared& socket) {
    std::vector<PackageType> types;
    for (const auto& package : socket.sent) types.push_back(static_cast<PackageType>(package.at(0)));
    return types;
}

inline Bytes Pkg(PackageType type, std::string_view body = {}) {
    return PackageProtocol::encode(type,
                                   ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

class FakeClock final : public NetClock {
  public:
    TimePoint Now() const override { return now_; }

    std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                   std::function<void()> tick) override {
        auto entry = std::make_shared<Entry>(Entry{period, now_ + period, std::move(tick), true});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    // Moves time forward, firing every due tick in time order.
    void Advance(std::chrono::milliseconds by) {
        const TimePoint end = now_ + by;
        for (;;) {
            std::shared_ptr<Entry> next;
            for (const auto& entry : entries_) {
                if (entry->live && entry->due <= end && (!next || entry->due < next->due)) next = entry;
            }
            if (!next) break;
            now_ = next->due;
            next->due += next->period;
            auto tick = next->tick;  // the tick may stop its own timer
            tick();
        }
        now_ = end;
    }

    std::size_t liveTimers() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->live; }));
    }

  private:
    struct Entry {
        std::chrono::milliseconds period;
        TimePoint due;
        std::function<void()> tick;
        bool live;
    };
    struct Handle final : RepeatingTimer {
        explicit Handle(std::shared_ptr<Entry> e) : entry(std::move(e)) {}
        ~Handle() override { entry->live = false; }
        std::shared_ptr<Entry> entry;
    };

    TimePoint now_ = TimePoint(std::chrono::hours(24 * 365 * 50));
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace bluegray::testing

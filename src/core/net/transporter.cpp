/*
 * Cuts an incoming byte stream into whole packages with a two-phase parser and passes outgoing
 * packages to the socket. processBytes alternates between collecting a head and collecting the
 * body whose length that head gives; partial data stays in the members between calls, so messages
 * must be fed in order and one at a time. The buffer offset counts head bytes in the first phase,
 * and head plus body bytes in the second. Closing only raises an atomic flag, which the parser
 * tests before each step and send tests on entry.
 */
#include "core/net/transporter.hpp"

#include <algorithm>
#include <cstring>

namespace bluegray {

namespace {
void Copy(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    // An empty view may carry a null pointer, which memcpy does not accept even for zero bytes.
    if (count > 0) std::memcpy(to, from, count);
}
// The assembly buffer keeps its capacity between packages, up to this much.
constexpr std::size_t kKeptCapacity = 1u << 20;
}  // namespace

Transporter::Transporter(BinarySocket* socket, MessageProcesser messageProcesser, ErrorHandler onError)
    : socket_(socket), messageProcesser_(std::move(messageProcesser)), onError_(std::move(onError)) {}

TransportState Transporter::transportState() const {
    // The flag wins over the phase: phase_ itself only ever holds readHead or readBody.
    return closed_ ? TransportState::closed : phase_;
}

void Transporter::close() {
    closed_ = true;
}

void Transporter::send(ByteView package) {
    if (closed_ || socket_ == nullptr) return;
    const auto state = socket_->GetState();
    if (state == SocketState::Closing || state == SocketState::Closed) return;
    socket_->Send(package);
}

void Transporter::deliver(ByteView wholePackage) {
    // Stopping the exception here lets processBytes go on with the next package. An exception
    // thrown by onError_ itself is not caught and leaves processBytes.
    try {
        messageProcesser_(wholePackage);
    } catch (const std::exception& e) {
        if (onError_) onError_(e.what());
    } catch (...) {
        if (onError_) onError_("unknown error");
    }
}

void Transporter::processBytes(ByteView bytes) {
    std::size_t offset = 0;
    const std::size_t end = bytes.size();
    // An empty-body package completes as soon as its head is in, so the loop also runs with no
    // bytes left after a head.
    while (!closed_) {
        if (phase_ == TransportState::readHead) {
            const auto available = end - offset;
            if (available == 0) return;
            const auto missing = static_cast<std::size_t>(HEADER_LENGTH - bufferOffset_);
            if (bufferOffset_ == 0 && available >= HEADER_LENGTH) {
                // Fast path: the whole package is in this message.
                const auto length = PackageProtocol::bodyLength(bytes.data() + offset);
                // Subtracting cannot wrap, since available is at least HEADER_LENGTH here. With
                // HEADER_LENGTH + 10 bytes available, a body of 6 is delivered in place and 4
                // bytes remain for the next round; a body of 12 falls through to the assembly
                // buffer.
                if (available - HEADER_LENGTH >= length) {
                    const auto whole = bytes.subspan(offset, HEADER_LENGTH + length);
                    offset += whole.size();
                    deliver(whole);
                    continue;
                }
            }
            if (available < missing) {
                Copy(headBuffer_.data() + bufferOffset_, bytes.data() + offset, available);
                bufferOffset_ += static_cast<std::int32_t>(available);
                return;
            }
            Copy(headBuffer_.data() + bufferOffset_, bytes.data() + offset, missing);
            offset += missing;
            pkgLength_ = static_cast<std::int32_t>(PackageProtocol::bodyLength(headBuffer_.data()));
            const std::size_t whole = static_cast<std::size_t>(pkgLength_) + HEADER_LENGTH;
            // The old contents can be dropped when growing, because the head still lies in
            // headBuffer_ and no body byte has been read yet.
            if (whole > bufferCapacity_) {
                // Left uninitialised: every byte is written before the package is handed over.
                buffer_.reset(new std::uint8_t[whole]);
                bufferCapacity_ = whole;
            }
            // The head goes in front of the body so that the handler receives one contiguous
            // package.
            Copy(buffer_.get(), headBuffer_.data(), HEADER_LENGTH);
            bufferOffset_ = HEADER_LENGTH;
            phase_ = TransportState::readBody;
        } else {
            // For a body of 100 of which 30 bytes have arrived, bufferOffset_ is HEADER_LENGTH +
            // 30 and 70 are still needed.
            const auto needed = static_cast<std::size_t>(pkgLength_ + HEADER_LENGTH - bufferOffset_);
            const auto available = end - offset;
            if (available < needed) {
                Copy(buffer_.get() + bufferOffset_, bytes.data() + offset, available);
                bufferOffset_ += static_cast<std::int32_t>(available);
                return;
            }
            Copy(buffer_.get() + bufferOffset_, bytes.data() + offset, needed);
            offset += needed;
            // Ready for the next head before the package is processed, whatever processing does.
            const std::int32_t pkgLength = pkgLength_;
            bufferOffset_ = 0;
            pkgLength_ = 0;
            phase_ = TransportState::readHead;
            // The view points into buffer_, so the handler must copy what it wants to keep: the
            // next split package overwrites the bytes, and a buffer above 1 MiB is freed right
            // after this call.
            deliver(ByteView(buffer_.get(), static_cast<std::size_t>(pkgLength + HEADER_LENGTH)));
            if (bufferCapacity_ > kKeptCapacity) {
                buffer_.reset();
                bufferCapacity_ = 0;
            }
        }
    }
}

}  // namespace bluegray

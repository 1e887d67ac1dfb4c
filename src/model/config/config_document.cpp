#include "model/config/config_document.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/json_decoder.hpp"
#include "platform/json/json_text.hpp"

namespace bluegray {

struct ConfigDocument::Impl {
    std::shared_ptr<const void> owner;  // keeps `text` alive
    std::string_view text;
    bool isObject = false;
    struct Entry {
        std::string key;
        std::string_view value;  // without the whitespace around it
    };
    std::vector<Entry> tables;                                // one per key, in document order
    std::unordered_map<std::string_view, std::size_t> index;  // views of the entries' keys

    const Entry* Find(std::string_view key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &tables[found->second];
    }
    // The entry of a present table whose value is not null.
    const Entry* Value(std::string_view key) const {
        const Entry* entry = Find(key);
        return entry == nullptr || entry->value == "null" ? nullptr : entry;
    }
};

namespace {

boost::json::kind KindOfText(std::string_view value) {
    if (value.empty()) return boost::json::kind::null;
    switch (value.front()) {
        case '{':
            return boost::json::kind::object;
        case '[':
            return boost::json::kind::array;
        case '"':
            return boost::json::kind::string;
        case 't':
        case 'f':
            return boost::json::kind::bool_;
        case 'n':
            return boost::json::kind::null;
        default:
            // A number, short: its kind (int64, uint64 or double) as the decoder gives it.
            return boost::json::parse(value).kind();
    }
}

// Checked texts decode without error; anything else is a fault of this file.
JsonNode DecodeChecked(JsonDecoder& decoder, std::string_view text) {
    boost::system::error_code ec;
    JsonNode node = decoder.Decode(text, ec);
    if (ec) throw std::logic_error("a checked configuration text did not decode: " + ec.message());
    return node;
}

std::string_view WholeText(const std::string& text) {
    return text;
}

// Tables of this size or more are decoded a little ahead on a thread of their own.
constexpr std::size_t kDecodedAheadBytes = 64 * 1024;

// The members of a large table, decoded on a thread of its own ahead of the reader, which takes
// them in order, a batch at a time. A batch ends at BatchSize members or BatchBytes of their text,
// whichever comes first, so that a table of a few large members is not decoded whole; at most
// BatchesAhead batches are decoded and not yet read, which bounds the trees held at once. The
// decoding runs that far ahead so that neither thread waits for the other at each batch on a busy
// machine, and a thread is woken only when it waits.
// The decoding thread only reads the text (which never changes) and decodes into trees of their
// own memory; the batches the reader has done with go back to it and are released there, so that
// the reader's thread does not walk the trees again to free them.
class DecodedAhead {
  public:
    struct Member {
        std::string key;
        std::string_view text;
        JsonNode node;
    };
    static constexpr std::size_t BatchSize = 128;
    static constexpr std::size_t BatchBytes = 16 * 1024;
    static constexpr std::size_t BatchesAhead = 8;

    explicit DecodedAhead(std::string_view table) : decoding_([this, table] { Decode(table); }) {}
    ~DecodedAhead() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        decoding_.join();
    }
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;

    // The next member, in order (valid until the next call); none after the last. A failure of the
    // decoding thread is raised here.
    Member* Next() {
        if (at_ < reading_.size()) return &reading_[at_++];
        at_ = 0;
        std::unique_lock lock(mutex_);
        if (!reading_.empty()) readBatches_.push_back(std::move(reading_));
        reading_.clear();
        if (ready_.empty() && !done_) {
            readerWaits_ = true;
            changed_.wait(lock, [this] { return !ready_.empty() || done_; });
            readerWaits_ = false;
        }
        if (ready_.empty()) {
            if (failure_) std::rethrow_exception(failure_);
            return nullptr;
        }
        reading_ = std::move(ready_.front());
        ready_.pop_front();
        const bool wake = decoderWaits_;
        lock.unlock();
        if (wake) changed_.notify_all();
        return &reading_[at_++];
    }

  private:
    void Decode(std::string_view table) {
        try {
            JsonDecoder decoder;
            std::vector<Member> batch;
            batch.reserve(BatchSize);
            std::size_t batchBytes = 0;
            std::vector<std::vector<Member>> done;  // read batches, released outside the lock
            const auto handOver = [&] {
                std::unique_lock lock(mutex_);
                if (ready_.size() >= BatchesAhead && !stopped_) {
                    decoderWaits_ = true;
                    changed_.wait(lock, [this] { return ready_.size() < BatchesAhead || stopped_; });
                    decoderWaits_ = false;
                }
                if (stopped_) throw Stopped();
                ready_.push_back(std::move(batch));
                std::swap(done, readBatches_);
                const bool wake = readerWaits_;
                lock.unlock();
                if (wake) changed_.notify_all();
                done.clear();
                batch = {};
                batch.reserve(BatchSize);
                batchBytes = 0;
            };
            json_text::ForEachCheckedMember(table, [&](std::string_view key, std::string_view text) {
                batch.push_back({std::string(key), text, DecodeChecked(decoder, text)});
                batchBytes += text.size();
                if (batch.size() == BatchSize || batchBytes >= BatchBytes) handOver();
            });
            if (!batch.empty()) handOver();
        } catch (const Stopped&) {
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
    }

    struct Stopped {};

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<Member>> ready_;         // decoded, waiting for the reader
    std::vector<std::vector<Member>> readBatches_;  // read, waiting to be released by the decoding
    bool readerWaits_ = false;
    bool decoderWaits_ = false;
    bool done_ = false;
    bool stopped_ = false;  // the reader has gone: the decoding ends
    std::exception_ptr failure_;
    std::vector<Member> reading_;  // the reader's batch (its thread alone)
    std::size_t at_ = 0;
    std::thread decoding_;  // last: it starts once the rest is made
};

}  // namespace

ConfigDocument::ConfigDocument(const JsonNode& node) {
    if (node.is_null()) return;  // none, as JSON null is
    auto text = std::make_shared<const std::string>(boost::json::serialize(node));
    *this = Indexed(text, WholeText(*text));
}

ConfigDocument ConfigDocument::FromText(std::string text, boost::system::error_code& ec) {
    auto owned = std::make_shared<const std::string>(std::move(text));
    const std::string_view view = *owned;
    return FromText(std::move(owned), view, ec);
}

ConfigDocument ConfigDocument::FromText(std::shared_ptr<const void> owner, std::string_view text,
                                        boost::system::error_code& ec) {
    if (!json_text::IsJsonText(text, ec)) return {};
    return Indexed(std::move(owner), text);
}

ConfigDocument ConfigDocument::FromCheckedText(std::shared_ptr<const void> owner, std::string_view text) {
    return Indexed(std::move(owner), text);
}

// One walk over the top level; the values are the texts of the tables, kept where they lie.
ConfigDocument ConfigDocument::Indexed(std::shared_ptr<const void> owner, std::string_view text) {
    auto impl = std::make_shared<Impl>();
    impl->owner = std::move(owner);
    impl->text = text;
    std::unordered_map<std::string, std::size_t> seen;
    impl->isObject = json_text::ForEachCheckedMember(text, [&](std::string_view key, std::string_view value) {
        const auto [place, added] = seen.try_emplace(std::string(key), impl->tables.size());
        if (added) {
            impl->tables.push_back({std::string(key), value});
        } else {
            impl->tables[place->second].value = value;
        }
    });
    impl->tables.shrink_to_fit();
    impl->index.reserve(impl->tables.size());
    for (std::size_t i = 0; i < impl->tables.size(); ++i) impl->index.emplace(impl->tables[i].key, i);
    return ConfigDocument(std::move(impl));
}

ConfigDocument ConfigDocument::Merged(const ConfigDocument& base, const ConfigDocument& update) {
    if (update.IsNone()) return base;
    if (base.IsNone() || !base.IsObject() || !update.IsObject()) return update;
    std::string text;
    text.reserve(base.Text().size() + update.Text().size());
    text += '{';
    const auto member = [&text](std::string_view key, std::string_view value) {
        if (text.size() > 1) text += ',';
        text += boost::json::serialize(boost::json::string_view(key.data(), key.size()));
        text += ':';
        text += value;
    };
    for (const Impl::Entry& entry : base.impl_->tables) {
        const Impl::Entry* replaced = update.impl_->Find(entry.key);
        member(entry.key, replaced != nullptr ? replaced->value : entry.value);
    }
    for (const Impl::Entry& entry : update.impl_->tables) {
        if (base.impl_->Find(entry.key) == nullptr) member(entry.key, entry.value);
    }
    text += '}';
    auto owned = std::make_shared<const std::string>(std::move(text));
    return Indexed(owned, WholeText(*owned));
}

bool ConfigDocument::IsObject() const {
    return impl_ != nullptr && impl_->isObject;
}

std::vector<std::string_view> ConfigDocument::Keys() const {
    std::vector<std::string_view> keys;
    if (impl_ == nullptr) return keys;
    keys.reserve(impl_->tables.size());
    for (const Impl::Entry& entry : impl_->tables) keys.emplace_back(entry.key);
    return keys;
}

std::size_t ConfigDocument::size() const {
    return impl_ == nullptr ? 0 : impl_->tables.size();
}

bool ConfigDocument::Has(std::string_view key) const {
    return impl_ != nullptr && impl_->Value(key) != nullptr;
}

boost::json::kind ConfigDocument::Kind(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Value(key) : nullptr;
    return entry == nullptr ? boost::json::kind::null : KindOfText(entry->value);
}

JsonNode ConfigDocument::Table(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Value(key) : nullptr;
    if (entry == nullptr) return nullptr;
    JsonDecoder decoder;
    return DecodeChecked(decoder, entry->value);
}

std::string_view ConfigDocument::TableText(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Find(key) : nullptr;
    return entry == nullptr ? std::string_view() : entry->value;
}

bool ConfigDocument::ForEachMember(
    std::string_view key,
    const std::function<void(std::string_view memberKey, const JsonNode& value)>& member) const {
    return ForEachMemberAndText(key, [&member](std::string_view memberKey, const JsonNode& value,
                                               std::string_view) { member(memberKey, value); });
}

bool ConfigDocument::ForEachMemberAndText(
    std::string_view key,
    const std::function<void(std::string_view memberKey, const JsonNode& value, std::string_view valueText)>&
        member) const {
    if (Kind(key) != boost::json::kind::object) return false;
    const std::string_view table = impl_->Value(key)->value;
    std::optional<DecodedAhead> ahead;
    if (table.size() >= kDecodedAheadBytes) {
        try {
            ahead.emplace(table);
        } catch (const std::system_error&) {
            // No thread to spare: the members are decoded here.
        }
    }
    if (ahead) {
        while (DecodedAhead::Member* next = ahead->Next()) member(next->key, next->node, next->text);
        return true;
    }
    JsonDecoder decoder;
    json_text::ForEachCheckedMember(table, [&](std::string_view memberKey, std::string_view value) {
        const JsonNode node = DecodeChecked(decoder, value);
        member(memberKey, node, value);
    });
    return true;
}

bool ConfigDocument::ForEachElement(std::string_view key,
                                    const std::function<void(const JsonNode& element)>& element) const {
    if (Kind(key) != boost::json::kind::array) return false;
    JsonDecoder decoder;
    json_text::ForEachCheckedElement(impl_->Value(key)->value, [&](std::string_view value) {
        const JsonNode node = DecodeChecked(decoder, value);
        element(node);
    });
    return true;
}

JsonRef ConfigDocument::KeptText(std::string_view valueText) const {
    const std::string_view whole = Text();
    const std::less_equal<const char*> notAfter;
    const bool inside = !valueText.empty() && !whole.empty() && notAfter(whole.data(), valueText.data()) &&
                        notAfter(valueText.data() + valueText.size(), whole.data() + whole.size());
    if (!inside) return JsonRef::FromText(std::string(valueText));
    return JsonRef::FromText(impl_, valueText);
}

std::string_view ConfigDocument::Text() const {
    return impl_ == nullptr ? std::string_view() : impl_->text;
}

JsonNode ConfigDocument::ToNode() const {
    if (impl_ == nullptr) return nullptr;
    JsonDecoder decoder;
    return DecodeChecked(decoder, impl_->text);
}

}  // namespace bluegray

/*
 * Stores packs and platform products as a few shared strings plus small fixed-size entries, and
 * cuts views out of them on request. Ids lie end to end, and an entry records only where its own
 * id ends. Adding a pack notes its text and id without keeping a tree; the first Find or
 * shrink_to_fit then sorts the ids, and a pack's text is decoded when a reader asks. The look-up
 * order and the decoded trees are filled in by const methods, so even a read can change the table.
 */
#include "model/config/store_pack_tables.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"

namespace bluegray {

std::string GameStorePack::ToString() const {
    return "[GameStorePack] - externalId: " + std::string(ExternalId) +
           ", internalId: " + std::to_string(InternalId) +
           ", isAutoRenewableSubscription: " + (IsAutoRenewableSubscription ? "True" : "False");
}

void GameStorePackList::push_back(const GameStorePack& pack) {
    if (ids_.size() + pack.ExternalId.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the store's product ids take more than 4 GB");
    // Appending a view of ids_ itself is safe: the string copies before it lets its old buffer go.
    ids_.append(pack.ExternalId);
    entries_.push_back(
        {static_cast<std::uint32_t>(ids_.size()), pack.InternalId, pack.IsAutoRenewableSubscription});
}

GameStorePack GameStorePackList::operator[](std::size_t at) const {
    // With product ids "ab" and "cde", ids_ is "abcde" and the ends are 2 and 5, so place 1 gives
    // substr(2, 3), which is "cde". Place 0 has no entry before it and begins at 0. The caller
    // keeps `at` below size().
    const std::uint32_t begin = at == 0 ? 0 : entries_[at - 1].idEnd;
    const Entry& entry = entries_[at];
    return {std::string_view(ids_).substr(begin, entry.idEnd - begin), entry.internalId, entry.subscription};
}

void GameStorePackList::clear() {
    ids_ = {};
    entries_ = {};
}

void GameStorePackList::shrink_to_fit() {
    ids_.shrink_to_fit();
    entries_.shrink_to_fit();
}

void StorePackInfo::Peek(const std::function<void(const JsonNode& entry)>& read) const {
    table_->Peek(at_, read);
}

const JsonNode& StorePackInfo::Json() const {
    return table_->Decoded(at_);
}

void StorePackTable::Add(const ConfigDocument& document, std::string_view text, const JsonNode& entry) {
    const std::string_view whole = document.Text();
    // std::less_equal orders pointers into unrelated buffers too, where the built-in <= guarantees
    // no result.
    const std::less_equal<const char*> notAfter;
    const bool inside = !text.empty() && !whole.empty() && notAfter(whole.data(), text.data()) &&
                        notAfter(text.data() + text.size(), whole.data() + whole.size());
    const std::size_t offset = inside ? static_cast<std::size_t>(text.data() - whole.data()) : 0;
    // A pack of another document, or one beyond what a place can say, keeps a copy of its text.
    if (!inside || offset + text.size() >= kOwnText ||
        (!document_.IsNone() && document_.Text().data() != whole.data())) {
        const auto begin = own_.size();
        if (begin + text.size() >= kOwnText) throw std::length_error("the store's packs take more than 2 GB");
        own_.append(text);
        // The top bit marks a text held in own_: one that begins at 40 there is stored as
        // 0x80000028, and Text masks the bit off again.
        Append(static_cast<std::uint32_t>(begin) | kOwnText, text.size(), entry);
        return;
    }
    if (document_.IsNone()) document_ = document;
    Append(static_cast<std::uint32_t>(offset), text.size(), entry);
}

void StorePackTable::Add(const JsonNode& entry) {
    const std::string text = boost::json::serialize(entry);
    const auto begin = own_.size();
    if (begin + text.size() >= kOwnText) throw std::length_error("the store's packs take more than 2 GB");
    own_.append(text);
    Append(static_cast<std::uint32_t>(begin) | kOwnText, text.size(), entry);
}

// The pack's internal id is read as the configuration's texts are: a number 7 and a text "7"
// alike; JSON null counts as an id (its text), as the table by internal id has always had it.
void StorePackTable::Append(std::uint32_t textBegin, std::size_t textSize, const JsonNode& entry) {
    const JsonNode* internalId = DictionaryExtensions::GetValue(entry, "internalId");
    if (internalId != nullptr) {
        keys_ += ConvertJson::ToString(internalId);
        if (keys_.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("the store's pack ids take more than 4 GB");
        // Taken before the entry is pushed, the size is the place the new entry is about to get.
        byKey_.push_back(static_cast<std::uint32_t>(entries_.size()));
        ordered_ = false;
    }
    // A pack without an id repeats the previous keyEnd, so its key is empty and the ranges of
    // later packs still line up.
    entries_.push_back(
        {textBegin, static_cast<std::uint32_t>(textSize), static_cast<std::uint32_t>(keys_.size())});
}

std::optional<StorePackInfo> StorePackTable::Find(std::string_view internalId) const {
    OrderKeys();
    const auto at =
        std::lower_bound(byKey_.begin(), byKey_.end(), internalId,
                         [this](std::uint32_t pack, std::string_view key) { return Key(pack) < key; });
    // lower_bound stops at the first id not less than the one sought, so a missing id can land on
    // a neighbour; the comparison turns that into none.
    if (at == byKey_.end() || Key(*at) != internalId) return std::nullopt;
    return StorePackInfo(*this, *at);
}

void StorePackTable::clear() {
    *this = StorePackTable();
}

void StorePackTable::shrink_to_fit() {
    // Ordering first drops the places of doubled ids, so byKey_ has its final size before its
    // spare room is given up.
    OrderKeys();
    own_.shrink_to_fit();
    keys_.shrink_to_fit();
    entries_.shrink_to_fit();
    byKey_.shrink_to_fit();
}

std::string_view StorePackTable::Text(std::uint32_t at) const {
    const Entry& entry = entries_[at];
    const std::string_view from =
        (entry.textBegin & kOwnText) != 0 ? std::string_view(own_) : document_.Text();
    return from.substr(entry.textBegin & ~kOwnText, entry.textSize);
}

std::string_view StorePackTable::Key(std::uint32_t at) const {
    const std::uint32_t begin = at == 0 ? 0 : entries_[at - 1].keyEnd;
    return std::string_view(keys_).substr(begin, entries_[at].keyEnd - begin);
}

void StorePackTable::Peek(std::uint32_t at, const std::function<void(const JsonNode& entry)>& read) const {
    if (const auto kept = decoded_.find(at); kept != decoded_.end()) {
        read(kept->second);
        return;
    }
    // This tree ends with the call, so `read` must not keep pointers into it.
    const JsonNode entry = boost::json::parse(Text(at));
    read(entry);
}

const JsonNode& StorePackTable::Decoded(std::uint32_t at) const {
    if (const auto kept = decoded_.find(at); kept != decoded_.end()) return kept->second;
    // unordered_map does not move its elements when it grows, so a reference handed out earlier
    // stays valid while other packs are decoded.
    const JsonNode& entry = decoded_.emplace(at, boost::json::parse(Text(at))).first->second;
    // Every pack is a tree now: the texts are no longer read.
    if (decoded_.size() == entries_.size()) {
        document_ = {};
        own_ = {};
    }
    return entry;
}

// Orders the packs with an id by its text, a stable order so that of the packs that share an id
// the last added is the one kept.
void StorePackTable::OrderKeys() const {
    if (ordered_) return;
    const auto byText = [this](std::uint32_t a, std::uint32_t b) { return Key(a) < Key(b); };
    if (!std::is_sorted(byKey_.begin(), byKey_.end(), byText))
        std::stable_sort(byKey_.begin(), byKey_.end(), byText);
    std::size_t kept = 0;
    // Packs 0, 1 and 2 with ids "7", "12" and "7" are sorted to places 1, 0, 2, since "12" comes
    // before "7" as text. The second "7" then overwrites the first, which leaves 1, 2.
    for (std::size_t i = 0; i < byKey_.size(); ++i) {
        if (kept > 0 && Key(byKey_[kept - 1]) == Key(byKey_[i]))
            byKey_[kept - 1] = byKey_[i];
        else
            byKey_[kept++] = byKey_[i];
    }
    byKey_.resize(kept);
    ordered_ = true;
}

}  // namespace bluegray

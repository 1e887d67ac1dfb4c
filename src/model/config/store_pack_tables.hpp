// The store's two configuration tables in their compact form, which a live world holds by the
// thousand: the platform products of "storePacksExternalIds" (GameStorePackList) and the packs of
// "storePacks" (StorePackTable). Main thread only, like the model that holds them.
//
// Points of attention:
// - A GameStorePack and a StorePackInfo are views that their table hands out: valid while the table
//   is unchanged (no push_back, Add, clear or assignment meanwhile). Copy a product id out to keep it.
// - The product ids are kept in one string. A pack's entry stays as its text, in the configuration
//   document (which the table keeps alive while a pack is unread) or in a copy of its own, and is
//   decoded when a reader asks: Peek decodes it for the call alone, Json() once, and the table keeps
//   that tree from then on.
// - A pack is found by the text of its "internalId" (a number 7 and a text "7" both read "7"); a
//   pack without one is listed but not found, and an id given to several packs finds the last of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/config/config_document.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// Walks a table that hands out its rows by place (`table[at]` gives a view) in the order of their places.
template <typename Table, typename Row>
class PlaceIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Row;
    PlaceIterator() = default;
    PlaceIterator(const Table* table, std::size_t at) : table_(table), at_(at) {}
    Row operator*() const { return (*table_)[at_]; }
    PlaceIterator& operator++() {
        ++at_;
        return *this;
    }
    PlaceIterator operator++(int) {
        PlaceIterator before = *this;
        ++at_;
        return before;
    }
    friend bool operator==(const PlaceIterator& a, const PlaceIterator& b) { return a.at_ == b.at_; }

  private:
    const Table* table_ = nullptr;
    std::size_t at_ = 0;
};

// One platform product of the configuration: a view into its list.
struct GameStorePack {
    std::string_view ExternalId;  // the platform store's product id
    std::int32_t InternalId = -1;
    bool IsAutoRenewableSubscription = false;
    // "[GameStorePack] - externalId: ..., internalId: ..., isAutoRenewableSubscription: ..."
    std::string ToString() const;
};

// The platform products in the order they were added.
class GameStorePackList {
  public:
    using const_iterator = PlaceIterator<GameStorePackList, GameStorePack>;

    // Adds a copy of `pack` (its product id copied into the list).
    void push_back(const GameStorePack& pack);
    GameStorePack operator[](std::size_t at) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, entries_.size()}; }
    void clear();
    // Frees the room to spare (the loader, once every product is added).
    void shrink_to_fit();

  private:
    struct Entry {
        std::uint32_t idEnd;  // the product id is ids_[previous idEnd, idEnd)
        std::int32_t internalId;
        bool subscription;
    };
    std::string ids_;
    std::vector<Entry> entries_;
};

class StorePackTable;

// One configured store pack: a view into its table.
class StorePackInfo {
  public:
    // Reads the pack's entry through `read` without keeping a tree of it (one its table keeps
    // already is read as it is), as the readers that take a few facts from every pack at once do.
    void Peek(const std::function<void(const JsonNode& entry)>& read) const;
    // The pack's entry, decoded at the first call and kept by the table from then on.
    const JsonNode& Json() const;
    // Its place in the table, from 0.
    std::size_t Index() const { return at_; }

  private:
    friend class StorePackTable;
    StorePackInfo(const StorePackTable& table, std::uint32_t at) : table_(&table), at_(at) {}
    const StorePackTable* table_;
    std::uint32_t at_;
};

// The configured store packs in the order they were added, with their look-up by internal id.
class StorePackTable {
  public:
    using const_iterator = PlaceIterator<StorePackTable, StorePackInfo>;

    // Adds a pack whose entry `entry` is the decoding of `text`: a part of `document`'s text is
    // read there (the table keeps the document), any other text is copied.
    void Add(const ConfigDocument& document, std::string_view text, const JsonNode& entry);
    // Adds a pack whose entry is a copy of `entry`'s text.
    void Add(const JsonNode& entry);
    // The pack whose internal id reads `internalId`; none.
    std::optional<StorePackInfo> Find(std::string_view internalId) const;

    StorePackInfo operator[](std::size_t at) const { return {*this, static_cast<std::uint32_t>(at)}; }
    std::size_t size() const { return listed_ ? entries_.size() : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    void clear();
    // The packs leave the list (size 0, nothing to walk) while Find still finds them, until the
    // table is replaced or cleared: the loader's start, so that a load whose "storePacks" is absent
    // or unreadable lists no packs and the packs offered by id keep the configuration they had.
    void Unlist() { listed_ = false; }
    // Orders the look-up and frees the room to spare (the loader, once every pack is added).
    void shrink_to_fit();

  private:
    friend class StorePackInfo;
    // Where a pack's text is: in the document's text, or in own_ when textBegin has kOwnText.
    struct Entry {
        std::uint32_t textBegin;
        std::uint32_t textSize;
        std::uint32_t keyEnd;  // its internal id's text is keys_[previous keyEnd, keyEnd)
    };
    static constexpr std::uint32_t kOwnText = 0x8000'0000u;

    void Append(std::uint32_t textBegin, std::size_t textSize, const JsonNode& entry);
    std::string_view Text(std::uint32_t at) const;
    std::string_view Key(std::uint32_t at) const;
    void Peek(std::uint32_t at, const std::function<void(const JsonNode& entry)>& read) const;
    const JsonNode& Decoded(std::uint32_t at) const;
    void OrderKeys() const;

    // Both let go once every pack is decoded.
    mutable ConfigDocument document_;
    mutable std::string own_;
    std::string keys_;
    std::vector<Entry> entries_;
    // The packs with an internal id, by its text once ordered (only the last of a doubled id).
    mutable std::vector<std::uint32_t> byKey_;
    mutable bool ordered_ = true;
    // The entries decoded for their readers, by place; once every pack is, the text goes.
    mutable std::unordered_map<std::uint32_t, JsonNode> decoded_;
    bool listed_ = true;
};

}  // namespace bluegray

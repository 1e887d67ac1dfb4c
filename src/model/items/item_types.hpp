// The enumerations that every item carries: its inventory category, rarity, the places it is
// obtained and why a copy of it was listed. Values are shared with the server; rarity has no 0.
// Stateless; any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

// The inventory category (tab) of an item (also known as ItemsHandler::ItemCategory).
enum class ItemCategory : std::uint8_t {
    None = 0,
    Speedup = 1,
    Resource = 2,
    War = 3,
    Special = 4,
    Treasure = 5,
    Token = 6,
    VanityChat = 7,
    VanityAvatar = 8,
    Commander = 9,
    CommanderTalentPart = 10,
    CommanderRankPoint = 11,
    VanityFrame = 12,
};

enum class ItemRarity : std::int32_t { Common = 1, Rare = 2, Epic = 3, Legendary = 4, None = 99 };

// Where the player can get an item.
enum class ItemOrigin : std::int32_t {
    ConvertItem = 0,
    IAPShop = 1,
    Tavern = 2,
    Event = 3,
    Supplies = 4,
    Store = 5,
    BlackMarket = 6,
};

// The places an item is obtained, in the order they were added, packed into one 32-bit word (the
// count in four bits, then three bits a place) instead of a list on the heap: every catalogue item
// has one. Holds up to MaxCount places; further ones are dropped (the places are seven, so a list
// that long repeats itself).
class ItemOrigins {
  public:
    static constexpr std::size_t MaxCount = 9;

    class const_iterator {
      public:
        using value_type = ItemOrigin;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using pointer = void;
        using reference = ItemOrigin;
        const_iterator() = default;
        const_iterator(std::uint32_t packed, std::size_t at) : packed_(packed), at_(at) {}
        ItemOrigin operator*() const { return static_cast<ItemOrigin>((packed_ >> (3 * at_ + 4)) & 0x7); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

      private:
        std::uint32_t packed_ = 0;
        std::size_t at_ = 0;
    };

    ItemOrigins() = default;
    ItemOrigins(std::initializer_list<ItemOrigin> origins) {
        for (const ItemOrigin origin : origins) push_back(origin);
    }

    void push_back(ItemOrigin origin) {
        const std::size_t count = size();
        if (count == MaxCount) return;
        packed_ |= (static_cast<std::uint32_t>(origin) & 0x7) << (3 * count + 4);
        packed_ = (packed_ & ~std::uint32_t{0xF}) | static_cast<std::uint32_t>(count + 1);
    }
    void clear() { packed_ = 0; }
    std::size_t size() const { return static_cast<std::size_t>(packed_ & 0xF); }
    bool empty() const { return size() == 0; }
    ItemOrigin back() const { return *const_iterator(packed_, size() - 1); }
    const_iterator begin() const { return {packed_, 0}; }
    const_iterator end() const { return {packed_, size()}; }

    friend bool operator==(const ItemOrigins& a, const ItemOrigins& b) { return a.packed_ == b.packed_; }
    friend bool operator==(const ItemOrigins& a, const std::vector<ItemOrigin>& b) {
        return a.size() == b.size() && std::equal(b.begin(), b.end(), a.begin());
    }

  private:
    std::uint32_t packed_ = 0;  // the count in the low four bits, then the places
};

// Item groups of the resources window; each member's name is also a category string of the factory.
enum class ItemCategoryTypeNames : std::int32_t {
    vipPoints = 0,
    vipTime = 1,
    lordXp = 2,
    bookmarkSlots = 3,
    changeSide = 4,
    heroStamina = 5,
};

// Why an item copy was listed.
enum class ItemKind : std::uint8_t { NotSet = 0, MyItem = 1, StoreItem = 2, PromoPackItem = 3 };

// The member name of a rarity ("Common" ... "Legendary", "None"); a value outside the enumeration
// gives its decimal number.
std::string ItemRarityName(ItemRarity rarity);
std::string_view ItemCategoryTypeName(ItemCategoryTypeNames name);

}  // namespace bluegray

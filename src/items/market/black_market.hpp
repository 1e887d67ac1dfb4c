// The black market: up to four offers, each in a numbered slot, for gold or a resource, replaced
// as a whole by every black-market object the server sends (the post-login data, the push
// "onRefreshBlackMarket" and the replies of its three requests); the refresh price; the requests
// for new offers, a refresh and a purchase.
//
// Points of attention:
// - An offer belongs to its item id: its record lives on the item's definition, shared by every
//   copy; two offers of one item in one object leave the later one's values.
// - Only code 200 is success; code 0 shows the connection error toast. A failed reply changes no
//   offer.
// - The client sends the price and the currency it shows; the server must check them.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class Item;

class BlackMarket {
  public:
    // The offers of a black-market object, in its order (the refresh count is stored on the way).
    static std::vector<std::shared_ptr<Item>> ReadOffers(const JsonNode& blackMarket);
    // Reads the object into Game::BlackMarketItems in one step.
    static void ReadBlackMarket(const JsonNode& blackMarket);
    // One offer of the post-login data: {"position": slot number, "offer": {...}}, appended.
    static void ReadPostInitOffer(const JsonNode& positionAndOffer);
    // min(refreshes x step, maxCost) gold; 0 is free.
    static std::uint32_t RefreshPrice();

    static void RequestNewBlackMarketItem(bool inBackground, std::function<void()> onComplete = nullptr);
    static void RefreshBlackMarketItem(std::uint32_t count, std::function<void()> onComplete = nullptr);
    static void BuyBlackMarketItem(const std::shared_ptr<Item>& item, std::int32_t price,
                                   const std::string& position, std::int32_t currency);
};

}  // namespace bluegray

/*
 * Builds the pack lists of the store's subscription, resources and gold sections from the offered
 * packs and the player's subscription records. HeldRecords reads the records from the game state;
 * the list methods take them as an argument and turn them into collectable packs. Null entries in
 * the inputs are skipped everywhere, so the lists that come out hold no null pointers.
 */
#include "store/ui/sections/subscription_sections.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include "model/state/game.hpp"
#include "store/model/offered_pack.hpp"
#include "store/subscriptions/player_subscriptions.hpp"

namespace bluegray::store {
namespace {

bool FixedRole(const std::string& id) {
    return id == PlayerSubscriptions::kSecondBuilderPackId ||
           id == PlayerSubscriptions::kSecondResearchPackId;
}

void ByPosition(SubscriptionSections::Packs& packs) {
    // The comparison dereferences both packs, so the list must hold no nulls; the callers filter
    // them out before they add.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto& a, const auto& b) { return a->Position < b->Position; });
}

// The collectable packs of the records whose daily lines `fits` takes.
template <typename Fits>
SubscriptionSections::Packs Collectable(const SubscriptionSections::Records& held, Fits fits) {
    SubscriptionSections::Packs packs;
    for (const auto& record : held) {
        if (!record || !fits(record->ProductOffering.size())) continue;
        if (auto pack = PlayerSubscriptions::CollectablePack(*record)) packs.push_back(std::move(pack));
    }
    return packs;
}

std::int64_t IdNumber(const std::string& text) {
    // -2 stands for "not a number", apart from the -1 that marks a pack replacing nothing. The
    // whole text must parse: "812" gives 812, while "812a" and an empty text give -2.
    std::int64_t value = -2;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : -2;
}

}  // namespace

SubscriptionSections::Records SubscriptionSections::HeldRecords() {
    Records records;
    for (const auto& [id, record] : Game::Instance().PlayerSubscriptions) {
        // Nulls are dropped here because the sort below reads PackId through each pointer.
        if (record) records.push_back(record);
    }
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->PackId < b->PackId; });
    return records;
}

std::shared_ptr<IAPStoreProduct> SubscriptionSections::FixedCard(const std::string& id, const Packs& offered,
                                                                 const Records& held) {
    for (const auto& pack : offered) {
        // An offered pack wins over the held record, which is tried only after the whole offer has
        // been searched.
        if (pack && pack->ProductBackEndId == id && pack->IsAssetBundle && pack->IsAvailable()) return pack;
    }
    for (const auto& record : held) {
        // The record's id is a number and the card's is text, so they are compared as decimal
        // text.
        if (record && std::to_string(record->PackId) == id)
            return PlayerSubscriptions::CollectablePack(*record);
    }
    return nullptr;
}

SubscriptionSections::Packs SubscriptionSections::AutoRenewable(const Packs& offered, const Records& held) {
    Packs packs;
    for (const char* id :
         {PlayerSubscriptions::kSecondBuilderPackId, PlayerSubscriptions::kSecondResearchPackId}) {
        if (auto pack = FixedCard(id, offered, held)) packs.push_back(std::move(pack));
    }
    return packs;
}

SubscriptionSections::Packs SubscriptionSections::SubscriptionsList(const Packs& sectionPacks,
                                                                    const Records& held) {
    Packs packs;
    for (auto& pack : Collectable(held, [](std::size_t lines) { return lines >= 2; })) {
        // The two fixed subscriptions have their own section and would otherwise be listed twice.
        if (!FixedRole(pack->ProductBackEndId)) packs.push_back(std::move(pack));
    }
    for (const auto& pack : sectionPacks) {
        if (pack && pack->IsAssetBundle && !FixedRole(pack->ProductBackEndId)) packs.push_back(pack);
    }
    ByPosition(packs);
    return packs;
}

SubscriptionSections::Packs SubscriptionSections::Resources(const Packs& sectionPacks, const Records& held) {
    Packs packs = Collectable(held, [](std::size_t lines) { return lines == 1; });
    for (const auto& pack : sectionPacks) {
        if (pack && pack->IsAssetBundle) packs.push_back(pack);
    }
    ByPosition(packs);
    return packs;
}

SubscriptionSections::Packs SubscriptionSections::GoldPacks(const Packs& sectionPacks) {
    std::set<std::string> replaced;
    Packs candidates;
    for (const auto& pack : sectionPacks) {
        if (!pack) continue;
        // An expired pack leaves before its PackToReplace is read, so the pack it stood in for is
        // listed again.
        if (pack->HasTimer && IAPStoreProductExtensions::TimerHasExpired(*pack)) continue;
        if (pack->PackToReplace != -1) {
            for (const auto& other : sectionPacks) {
                // A pack with PackToReplace 40 takes out the pack whose id reads "40". Ids that
                // are not whole numbers become -2 and so do not match a real id.
                if (other && IdNumber(other->ProductBackEndId) == pack->PackToReplace)
                    replaced.insert(other->ProductBackEndId);
            }
        }
        candidates.push_back(pack);
    }
    Packs packs;
    // A second pass is needed, because a replacing pack may come after the one it replaces.
    // Replacement also chains: if A replaces B and B replaces C, A alone remains.
    for (const auto& pack : candidates) {
        if (!replaced.contains(pack->ProductBackEndId)) packs.push_back(pack);
    }
    ByPosition(packs);
    return packs;
}

}  // namespace bluegray::store

/*
 * Turns the server's pushed pack list into the offered packs and sorts those into sections. A push
 * replaces Game::StorePacks, and a scheduled task later builds new pack objects, hands them to the
 * store manager for prices and raises UpdateStorePacks. PreparePackData is a separate step that
 * reads the built packs and fills the controller's section lists and featured pack. The section
 * getters read the same built packs directly, so they do not depend on it.
 */
#include "store/manager/store_pack_refresh.hpp"

#include <algorithm>
#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/model/offered_pack.hpp"
#include "store/model/store_json.hpp"

namespace bluegray::store {
namespace {

using Packs = StorePackRefresh::Packs;

bool Listable(const IAPStoreProduct& pack, StoreSection section) {
    return pack.StoreSection == section && pack.IsAvailable() && !pack.ShowOnce && !pack.IsHidden;
}

bool ByPosition(const std::shared_ptr<IAPStoreProduct>& a, const std::shared_ptr<IAPStoreProduct>& b) {
    return a->Position < b->Position;
}

// Position counts only within a tier: tier 1 at position 5 comes before tier 2 at position 1.
bool TierThenPositionFirst(const std::shared_ptr<IAPStoreProduct>& a,
                           const std::shared_ptr<IAPStoreProduct>& b) {
    if (a->TierType != b->TierType) return a->TierType < b->TierType;
    return a->Position < b->Position;
}

// Drops null entries, so the comparators may dereference both sides. The lists share the pack
// objects, so a price set later shows in them too.
Packs ListableOf(const Packs& offered, StoreSection section) {
    Packs listed;
    for (const auto& pack : offered) {
        if (pack && Listable(*pack, section)) listed.push_back(pack);
    }
    return listed;
}

Packs ByPositionOf(const Packs& offered, StoreSection section) {
    Packs listed = ListableOf(offered, section);
    std::stable_sort(listed.begin(), listed.end(), ByPosition);
    return listed;
}

Packs ByTierOf(const Packs& offered, StoreSection section) {
    Packs listed = ListableOf(offered, section);
    std::stable_sort(listed.begin(), listed.end(), TierThenPositionFirst);
    return listed;
}

}  // namespace

void StorePackRefresh::OnRefreshStorePacks(const JsonNode& body) {
    const JsonArray* packs = body.if_array();
    if (packs == nullptr) {
        log::Warn("[store] \"onRefreshStorePacks\" is not a list of packs; the packs on offer stay");
        return;
    }
    // Stored before the rebuild is scheduled, since the task reads this array and not the push's
    // body.
    Game::Instance().StorePacks = *packs;
    // The packs' boosts may be temporary items: their list is asked for again, not waited for.
    Ports::Get<ItemCataloguePort>().UpdateTemporaryItems();
    RefreshStorePacks();
}

void StorePackRefresh::RefreshStorePacks() {
    BoosterCatalogue::BoostsInActiveStorePacks() = {};
    BoosterCatalogue::PromoPacksWithTempBoosts() = {};
    GameManager::ScheduleTask([] { RebuildStorePacks(); });
}

void StorePackRefresh::RebuildStorePacks() {
    Game& game = Game::Instance();
    // Must come before LoadProducts, whose price copy works on this list. UpdateStorePacks may be
    // raised while prices are still missing, because that copy waits for the catalogue.
    game.m_InAppPurchaseStoreItems = BuildOfferedPacks(game.StorePacks);
    if (IAPStoreManager* manager = IAPStoreManager::Ensure()) manager->LoadProducts();
    GameManager::UpdateStorePacks.Invoke();
}

Packs StorePackRefresh::BuildOfferedPacks(const JsonArray& storePacks) {
    Packs packs;
    packs.reserve(storePacks.size());
    for (const JsonNode& object : storePacks) {
        const JsonNode* internalId = PackMember(object, "internalId");
        if (internalId == nullptr) continue;
        const JsonNode* configured = ConfiguredPack(PackText(internalId));
        if (configured == nullptr) continue;
        // Only the presence of "downloadPath" in the configured entry counts here, not its value.
        packs.push_back(MakeOfferedPack(object, PackMember(*configured, "downloadPath") != nullptr));
    }
    // Equal positions keep the push's order: A at 3, B at 1 and C at 3 become B, A, C.
    std::stable_sort(packs.begin(), packs.end(), ByPosition);
    return packs;
}

Packs StorePackRefresh::GetStorePacks(StoreSection section) {
    return ByPositionOf(Game::Instance().m_InAppPurchaseStoreItems, section);
}

Packs StorePackRefresh::GetSortedByTierStorePacks(StoreSection section) {
    return ByTierOf(Game::Instance().m_InAppPurchaseStoreItems, section);
}

std::map<StoreSection, Packs> StorePackRefresh::SectionLists(const Packs& offered,
                                                             std::shared_ptr<IAPStoreProduct>& featured) {
    std::map<StoreSection, Packs> data;
    Packs promos = ByTierOf(offered, StoreSection::Promos);
    Packs beginner = ByTierOf(offered, StoreSection::BeginnerPacks);
    std::shared_ptr<IAPStoreProduct> found;
    // Beginner packs are searched first, so a featured one there wins over a featured promo of any
    // tier. Within a list, tier and then position decide.
    for (const Packs* list : {&beginner, &promos}) {
        const auto first = std::find_if(list->begin(), list->end(),
                                        [](const auto& pack) { return pack->IsFeatured && !pack->ShowOnce; });
        if (first != list->end()) {
            found = *first;
            break;
        }
    }
    if (found) {
        featured = found;
        // Erased by pointer, so only this very object goes. This has to happen before the lists
        // are moved into the map.
        std::erase(promos, found);
        std::erase(beginner, found);
    }
    // Promos has no entry when its list is empty, whereas the other sections filled here get one
    // even when empty. Look Promos up without assuming the key exists.
    if (!promos.empty()) data[StoreSection::Promos] = std::move(promos);
    for (const StoreSection section :
         {StoreSection::GoldPacks, StoreSection::Resources, StoreSection::DailyDeals,
          StoreSection::Subscriptions, StoreSection::MidweekMadness, StoreSection::VIP}) {
        data[section] = ByPositionOf(offered, section);
    }
    data[StoreSection::BeginnerPacks] = std::move(beginner);
    data[StoreSection::WelcomeBackPacks] = ByPositionOf(offered, StoreSection::WelcomeBackPacks);
    data[StoreSection::ResourceTrove] = ByPositionOf(offered, StoreSection::ResourceTrove);
    return data;
}

void StorePackRefresh::PreparePackData() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    // The featured pack is passed by reference and updated in place. Both it and the lists are set
    // before the event below, so subscribers read the new state.
    controller->StorePackData =
        SectionLists(Game::Instance().m_InAppPurchaseStoreItems, controller->FeaturedProduct);
    if (controller->instanceEvents.OnRefreshStorePacks.HasSubscribers())
        controller->instanceEvents.OnRefreshStorePacks.Invoke();
}

// Raises the same event as a rebuild but leaves the offered packs and section lists untouched.
void StorePackRefresh::FireUpdateStorePacks() {
    GameManager::UpdateStorePacks.Invoke();
}

}  // namespace bluegray::store

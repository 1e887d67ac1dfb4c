#include "store/manager/store_pack_refresh.hpp"

#include <algorithm>
#include <string>

#include "core/game/game_manager.hpp"
#include "model/items/booster_catalogue.hpp"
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

bool TierThenPositionFirst(const std::shared_ptr<IAPStoreProduct>& a, const std::shared_ptr<IAPStoreProduct>& b) {
    if (a->TierType != b->TierType) return a->TierType < b->TierType;
    return a->Position < b->Position;
}

Packs ListableOf(StoreSection section) {
    Packs listed;
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && Listable(*pack, section)) listed.push_back(pack);
    }
    return listed;
}

}  // namespace

void StorePackRefresh::OnRefreshStorePacks(const JsonNode& body) {
    const JsonArray* packs = body.if_array();
    if (packs == nullptr) {
        log::Warn("[store] \"onRefreshStorePacks\" is not a list of packs; the packs on offer stay");
        return;
    }
    Game::Instance().StorePacks = *packs;
    RefreshStorePacks();
}

void StorePackRefresh::RefreshStorePacks() {
    BoosterCatalogue::BoostsInActiveStorePacks() = {};
    BoosterCatalogue::PromoPacksWithTempBoosts() = {};
    GameManager::ScheduleTask([] { RebuildStorePacks(); });
}

void StorePackRefresh::RebuildStorePacks() {
    Game& game = Game::Instance();
    Packs packs;
    for (const JsonNode& object : game.StorePacks) {
        const JsonNode* internalId = PackMember(object, "internalId");
        if (internalId == nullptr) continue;
        const JsonNode* configured = ConfiguredPack(PackText(internalId));
        if (configured == nullptr) continue;
        packs.push_back(MakeOfferedPack(object, PackMember(*configured, "downloadPath") != nullptr));
    }
    std::stable_sort(packs.begin(), packs.end(), ByPosition);
    game.m_InAppPurchaseStoreItems = std::move(packs);
    if (IAPStoreManager* manager = IAPStoreManager::Ensure()) manager->LoadProducts();
    GameManager::UpdateStorePacks.Invoke();
}

Packs StorePackRefresh::GetStorePacks(StoreSection section) {
    Packs listed = ListableOf(section);
    std::stable_sort(listed.begin(), listed.end(), ByPosition);
    return listed;
}

Packs StorePackRefresh::GetSortedByTierStorePacks(StoreSection section) {
    Packs listed = ListableOf(section);
    std::stable_sort(listed.begin(), listed.end(), TierThenPositionFirst);
    return listed;
}

void StorePackRefresh::PreparePackData() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    auto& data = controller->StorePackData;
    data = {};
    Packs promos = GetSortedByTierStorePacks(StoreSection::Promos);
    Packs beginner = GetSortedByTierStorePacks(StoreSection::BeginnerPacks);
    std::shared_ptr<IAPStoreProduct> featured;
    for (const Packs* list : {&beginner, &promos}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [](const auto& pack) { return pack->IsFeatured && !pack->ShowOnce; });
        if (found != list->end()) {
            featured = *found;
            break;
        }
    }
    if (featured) {
        controller->FeaturedProduct = featured;
        std::erase(promos, featured);
        std::erase(beginner, featured);
    }
    if (!promos.empty()) data[StoreSection::Promos] = std::move(promos);
    for (const StoreSection section : {StoreSection::GoldPacks, StoreSection::Resources, StoreSection::DailyDeals,
                                       StoreSection::Subscriptions, StoreSection::MidweekMadness, StoreSection::VIP}) {
        data[section] = GetStorePacks(section);
    }
    data[StoreSection::BeginnerPacks] = std::move(beginner);
    data[StoreSection::WelcomeBackPacks] = GetStorePacks(StoreSection::WelcomeBackPacks);
    data[StoreSection::ResourceTrove] = GetStorePacks(StoreSection::ResourceTrove);
    if (controller->instanceEvents.OnRefreshStorePacks.HasSubscribers()) controller->instanceEvents.OnRefreshStorePacks.Invoke();
}

void StorePackRefresh::FireUpdateStorePacks() {
    GameManager::UpdateStorePacks.Invoke();
}

}  // namespace bluegray::store

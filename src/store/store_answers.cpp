#include "store/store_answers.hpp"

#include "model/state/game.hpp"
#include "store/manager/iap_store_manager.hpp"

namespace bluegray::store {

bool StoreAnswers::IsStorePurchaseInProgress() const {
    const IAPStoreManager* manager = IAPStoreManager::Instance();
    return manager != nullptr && manager->IsTransactionInProgress();
}

void StoreAnswers::GetGameProducts() {
    IAPStoreManager::GetGameProducts();
}

bool StoreAnswers::ProductsLoaded() const {
    const IAPStoreManager* manager = IAPStoreManager::Instance();
    return manager != nullptr && manager->ProductsLoadedFromStore();
}

bool StoreAnswers::IsPerkAvailable(std::string_view perk) const {
    const Game& game = Game::Instance();
    return game.m_Perks != nullptr && game.m_Perks->IsPerkAvailable(perk);
}

void StoreAnswers::CheckForCastleWelcomePack(std::int32_t level) {
    if (IAPStoreManager* manager = IAPStoreManager::Ensure()) manager->CheckForCastleWelcomePack(level);
}

std::vector<std::string> StoreAnswers::GameStorePackIds() const {
    std::vector<std::string> ids;
    for (const auto& pack : Game::Instance().GameStorePacks) {
        if (pack) ids.push_back(std::to_string(pack->InternalId));
    }
    return ids;
}

std::optional<ItemStorePack> StoreAnswers::FindStorePack(const std::string& productId) const {
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductId == productId) {
            return ItemStorePack{pack->PackName, static_cast<std::int32_t>(pack->StoreSection),
                                 pack->ProductBackEndId};
        }
    }
    return std::nullopt;
}

}  // namespace bluegray::store

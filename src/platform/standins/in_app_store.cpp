#include "platform/standins/in_app_store.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

InAppStore& InAppStore::Instance() {
    static InAppStore instance;
    return instance;
}

void InAppStore::BuyProduct(std::string_view productBackEndId) {
    {
        std::lock_guard lock(mutex_);
        purchases_.emplace_back(productBackEndId);
    }
    log::Info("in-app store: the purchase of product {} is not available on this device", productBackEndId);
}

std::vector<std::string> InAppStore::Purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

void InAppStore::Clear() {
    std::lock_guard lock(mutex_);
    purchases_.clear();
}

}  // namespace bluegray

/*
 * Hashes offers by product id, in line with Equals: packs without an id all give -1 and also
 * compare equal.
 */
#include "model/state/store_records.hpp"

#include <functional>

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

void IAPStoreProduct::SetIsAvailable(bool available) {
    m_IsAvailable = available;
    // Raised even when the value did not change; the flag is stored first, so a handler reads the
    // new one.
    if (offerStatusChanged.HasSubscribers()) offerStatusChanged.Invoke(ProductId);
}

std::int64_t IAPStoreProduct::GetHashCode() const {
    if (ProductId.empty()) {
        const std::string line =
            "[STORE PACKS] External ID is missing for pack with internal id: " + ProductBackEndId;
        log::Error("{}", line);
        CrashReporter::Instance().Log(line);
        return -1;
    }
    return static_cast<std::int64_t>(std::hash<std::string>{}(ProductId));
}

}  // namespace bluegray

// The neutral answers of the member screens' neighbour ports.
#include "alliance/ports/alliance_neighbour_ports.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

void AllianceMailPort::ComposeMessage(std::uint64_t userId, const std::string& /*userName*/) {
    log::Warn("[alliance] no mail to write to member {}: the mail has not landed", userId);
}

void AllianceFlagPort::ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& /*alliance*/) {
    log::Warn("[alliance] no flag choice: the country modal has not landed");
}

}  // namespace bluegray

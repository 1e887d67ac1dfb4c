// The neutral answers of the member screens' neighbour ports: the screens of the mail and of the
// profile are opened by their names, which show as placeholders until those domains build them.
#include "alliance/ports/alliance_neighbour_ports.hpp"

#include "platform/log/log.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {

void AllianceMailPort::ComposeMessage(std::uint64_t userId, const std::string& userName) {
    log::Info("[alliance] mail to {} ({}): the composer opens", userId == 0 ? "the whole alliance" : userName,
              userId);
    screen_opener::Open(kComposeMailScreen, false);
}

void AllianceFlagPort::ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance) {
    log::Info("[alliance] the flag of alliance {} is chosen in the country selector",
              alliance ? alliance->ID : 0);
    screen_opener::Open(kSetCountryScreen, false);
}

}  // namespace bluegray

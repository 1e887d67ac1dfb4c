// The neutral answer of the castle popup's mail port: the composer's placeholder screen.
#include "map/ports/map_mail_port.hpp"

#include "platform/log/log.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {

void MapMailPort::ComposeMessage(std::uint64_t userId, const std::string& /*userName*/) {
    log::Info("[map] no mail to write to player {} yet: the composer's placeholder opens", userId);
    screen_opener::Open(kComposeMailScreen, false);
}

}  // namespace bluegray

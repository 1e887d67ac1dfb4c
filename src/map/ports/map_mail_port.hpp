// What the kingdom map's castle popup asks of mail: the composer addressed to the castle's owner.
// Provided by the mail subsystem; until it exists the composer's screen, "Modal - Compose Mail",
// opens as its placeholder. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class MapMailPort {
  public:
    static constexpr const char* kComposeMailScreen = "Modal - Compose Mail";

    virtual ~MapMailPort() = default;
    // GameManager::ComposeMessage with a DestinationUser (the owner's id and name), the screens
    // under it kept.
    virtual void ComposeMessage(std::uint64_t userId, const std::string& userName);
};

}  // namespace bluegray

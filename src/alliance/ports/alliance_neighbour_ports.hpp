// What the member screens ask of neighbours that have not landed yet: writing to a member or to the
// whole alliance (mail) and choosing the alliance's flag (profile). Provided by the mail and the
// profile once they exist; until then the mail's composer and the profile's country selector open by
// their names (their placeholders) and nothing is set up in them, and a flag's sprite is its code.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <memory>

#include "model/state/alliance_records.hpp"

namespace bluegray {

class AllianceMailPort {
  public:
    static constexpr const char* kComposeMailScreen = "Modal - Compose Mail";

    virtual ~AllianceMailPort() = default;
    // GameManager::ComposeMessage with a DestinationUser (the member's id and name; id 0 and the
    // alliance's name for the whole alliance).
    virtual void ComposeMessage(std::uint64_t userId, const std::string& userName);
};

class AllianceFlagPort {
  public:
    static constexpr const char* kSetCountryScreen = "Modal - Set Country";

    virtual ~AllianceFlagPort() = default;
    // Shows "Modal - Set Country" choosing the flag of the alliance.
    virtual void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance);
    // The flags atlas's sprite of the country `code`, or the empty name when the atlas has none of
    // it; without the profile, the code itself (no atlas to ask).
    virtual std::string FlagSpriteName(const std::string& code) const { return code; }
};

}  // namespace bluegray

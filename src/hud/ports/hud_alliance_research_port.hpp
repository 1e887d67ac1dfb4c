// What the HUD asks of the alliance research: the icon of an alliance expertise boost (by the research
// type its booster carries as bonus value) for the boosts button, and the donation chances and their
// countdown for the queue display. Provided by the alliance subsystem; without it there is no such
// icon (the button keeps the icon it shows) and no donation data (no donations entry). Main thread
// only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bluegray {

class Booster;

// The alliance's donation chances now and at most.
struct DonationChances {
    std::int32_t Current = 0;
    std::int32_t Max = 0;
};

class HudAllianceResearchPort {
  public:
    virtual ~HudAllianceResearchPort() = default;
    struct Sprite {
        std::string atlas;
        std::string name;
    };
    virtual std::optional<Sprite> ExpertiseIcon(const Booster& /*booster*/) const { return std::nullopt; }

    // The player is in an alliance and the donation state is known.
    virtual bool HasAllianceDonations() const { return false; }
    virtual DonationChances AllianceDonationChances() const { return {}; }
    // The game's donations countdown: dropped, held, or started from the chances (it shows itself).
    virtual void CancelDonationsTimer() {}
    virtual bool HasDonationsTimer() const { return false; }
    virtual void StartDonationsTimer() {}
};

}  // namespace bluegray

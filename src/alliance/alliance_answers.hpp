// The alliance's answers to the ports it provides, in one object its module provides in one block:
// the HUD's alliance research questions (expertise icons, the donation chances and countdown of the
// queue display: HudAllianceResearchPort), the interface's loyalty points (AlliancePort) and the
// boosters window's expertise rows (ItemAlliancePort). Main thread only.
#pragma once

#include "hud/ports/hud_alliance_research_port.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "ui/ports/alliance_port.hpp"

namespace bluegray {

class AllianceAnswers final : public HudAllianceResearchPort, public AlliancePort, public ItemAlliancePort {
  public:
    // ---- HudAllianceResearchPort
    std::optional<Sprite> ExpertiseIcon(const Booster& booster) const override;
    bool HasAllianceDonations() const override;
    DonationChances AllianceDonationChances() const override;
    void CancelDonationsTimer() override;
    bool HasDonationsTimer() const override;
    void StartDonationsTimer() override;

    // ---- AlliancePort
    std::uint64_t AllianceLoyaltyPoints() const override;

    // ---- ItemAlliancePort
    std::optional<ItemExpertiseRow> ExpertiseRow(std::int32_t expertiseId) const override;
};

}  // namespace bluegray

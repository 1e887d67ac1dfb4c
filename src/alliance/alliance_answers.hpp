// The alliance's answers to the ports it provides, in one object its module provides in one block:
// the HUD's alliance research questions (expertise icons, the donation chances and countdown of the
// queue display: HudAllianceResearchPort), the interface's loyalty points (AlliancePort) and the
// boosters window's expertise rows (ItemAlliancePort), the help (AllianceHelpPort, and the own help
// entries of the city's and research's timers: CityAlliancePort, military::MilitaryAlliancePort),
// the profile opener (AlliancePort), the marketplace's member list (CityMarketplacePort) and the
// gifts' looks that the store's pack lines show (AllianceGiftLooksPort).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "map/ports/map_alliance_port.hpp"
#include "marches/ports/alliance_gathering_port.hpp"

#include "alliance/ports/alliance_invitation_port.hpp"
#include "city/ports/city_alliance_port.hpp"
#include "city/ports/city_marketplace_port.hpp"
#include "hud/ports/hud_alliance_research_port.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "military/ports/military_alliance_port.hpp"
#include "model/ports/alliance_gift_looks_port.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/alliance_port.hpp"

namespace bluegray {

class AllianceAnswers final : public HudAllianceResearchPort,
                              public AlliancePort,
                              public ItemAlliancePort,
                              public AllianceHelpPort,
                              public CityAlliancePort,
                              public military::MilitaryAlliancePort,
                              public CityMarketplacePort,
                              public AllianceGatheringPort,
                              public MapAlliancePort,
                              public AllianceGiftLooksPort,
                              public AllianceInvitationPort {
  public:
    // ---- AllianceGiftLooksPort: a gift of the gift table as the gift screens show it.
    std::optional<AllianceGiftLook> GiftLook(std::int32_t giftId) const override;

    // ---- AllianceInvitationPort: "accept" or "reject" of an invitation letter.
    void PlayerAllianceActions(const std::string& action, std::int32_t allianceId) override;
    void JoinAlliance(std::int32_t allianceId) override;

    // ---- AllianceGatheringPort
    void RecallAllianceGather() override;

    // ---- MapAlliancePort: the members of the tapped resource centre, a castle's alliance profile,
    // the invitation of a castle's owner.
    void OpenResourceCenterMembers() override;
    void OpenAllianceProfile(std::int32_t allianceId) override;
    void InviteToAlliance(std::uint64_t userId) override;

    // ---- HudAllianceResearchPort
    std::optional<Sprite> ExpertiseIcon(const Booster& booster) const override;
    bool HasAllianceDonations() const override;
    DonationChances AllianceDonationChances() const override;
    void CancelDonationsTimer() override;
    bool HasDonationsTimer() const override;
    void StartDonationsTimer() override;

    // ---- AlliancePort
    std::uint64_t AllianceLoyaltyPoints() const override;
    void OpenAllianceProfile(std::int32_t allianceId, bool openMembers) override;
    void OpenAllianceResearchDetails(const std::shared_ptr<AllianceResearch>& research) override;
    Task<> ShowAllianceWindow() override;
    void OpenAllianceResearchWindow() override;

    // ---- AllianceHelpPort
    void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) override;
    bool CanHelpAlliance() const override;
    void HelpUsers(const JsonArray& users) override;

    // ---- CityAlliancePort (RequestHelp above answers it too), MilitaryAlliancePort
    void UpdateUserHelp(const std::string& type, std::int32_t typeId, std::int32_t level,
                        const JsonNode& data) override;
    // The alliance research tree's nodes: the research's or expertise's details, or its statistics.
    void OpenAllianceResearchDetails(std::int32_t type) override;
    void OpenAllianceExpertiseDetails(std::int32_t type) override;
    void ShowAllianceResearchStats(std::int32_t type) override;
    void RequestHelp(const std::shared_ptr<QueueTimer>& timer, std::function<void()> done) override;

    // ---- CityMarketplacePort
    void GetAllianceMembers() override;
    void LaunchJoinAllianceOrAllianceWindow() override;

    // ---- ItemAlliancePort
    std::optional<ItemExpertiseRow> ExpertiseRow(std::int32_t expertiseId) const override;
    void UseItemAllianceStore(const std::shared_ptr<Item>& item, std::int32_t amount) override;
};

}  // namespace bluegray

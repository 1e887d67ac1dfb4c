// The mail box's short report kinds: each tells the player of one event in a few lines (an alliance
// expertise activated, the alliance gift level raised, the alliance research rankings, the alliance
// matchmaking, a gift bought by or for a friend, an invited friend joined, a kingdom pass expired,
// the king's tax, a shield lost, leftover event currency exchanged, event tokens received, stamina refunded,
// a commander supply expired, an alliance research unlocked). Each reads its entry's "details" and composes
// the title, subtitle and body the listing and the report view show; three kinds also name an icon.
//
// Points of attention:
// - The kinds report nothing: a missing or mistyped key leaves its default, and the texts still
//   build. Numbers may come as JSON numbers or as texts.
// - Items are catalogue copies (ItemCataloguePort) with the report's amount: the inventory never
//   changes; an id the catalogue does not know leaves no item.
// - What the server relays (player and alliance names, tags, the gift message) is escaped before
//   it meets the texts' markup; the matchmaking link carries only the alliance's number.
// - Texts are read in the language of the call, except the research names, fixed at construction.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "ui/widgets/dynamic_values_row_records.hpp"

namespace bluegray {

class Item;

class ReportActivatedAllianceExpertise : public MailThreadReport {
  public:
    explicit ReportActivatedAllianceExpertise(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;

    std::int32_t ResearchType = 0;  // AllianceResearchType
    std::string ResearchName;
    std::uint32_t Level = 0;
    std::uint32_t Duration = 0;
    std::string PlayerName;
    std::int32_t ResourceId = 0;
    std::int32_t MaxLevel = 0;
    std::string ResearchSprite;
    bluegray::Coordinates Coordinates;

  private:
    std::string _reason;
};

class ReportAllianceGiftLevel : public MailThreadReport {
  public:
    explicit ReportAllianceGiftLevel(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    static std::string GetIconSprite() { return "alliance_gift"; }
    std::uint32_t GiftLevel = 0;
};

class ReportAllianceResearchDonations : public MailThreadReport {
  public:
    enum class AllianceResearchDonationsReportType : std::int32_t { DAILY = 0, WEEKLY = 1 };
    explicit ReportAllianceResearchDonations(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    // The configuration's prize table of this ranking: rank to prize item ids; empty without it.
    const std::map<std::uint32_t, std::vector<std::string>>& Prizes() const;

    std::vector<AllianceResearchDonationDetails> DonationsDetails;
    AllianceResearchDonationsReportType ResearchType = AllianceResearchDonationsReportType::WEEKLY;
};

class ReportAvAMatchmaking : public MailThreadReport {
  public:
    explicit ReportAvAMatchmaking(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;

    std::uint32_t AllianceId = 0;
    std::string AllianceName;
    std::string AllianceAcronym;
    std::vector<std::string> Members;
    std::string Reason;
};

class ReportBuyForAFriendResult : public MailThreadReport {
  public:
    explicit ReportBuyForAFriendResult(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GiftItemString() const;

  private:
    bool Accepted() const { return _status == "accepted"; }
    std::string _friendName;
    std::shared_ptr<Item> _giftItem;
    std::string _status;
};

class ReportInvite : public MailThreadReport {
  public:
    explicit ReportInvite(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::uint64_t SenderUserId() const { return m_SenderId; }
    const std::string& SenderUserName() const { return m_SenderUserName; }
    std::uint64_t Receiver() const { return m_ReceiverId; }
    const std::string& ReceiverUserName() const { return m_ReceiverUserName; }

    std::int32_t GoldAmount = 0;
    std::int32_t CastleLevel = 0;
    std::optional<JsonNode> RewardItems;  // "items" when it is an array

  private:
    std::uint64_t m_SenderId = 0;
    std::string m_SenderUserName;
    std::uint64_t m_ReceiverId = 0;
    std::string m_ReceiverUserName;
};

class ReportKingdomPassExpired : public MailThreadReport {
  public:
    explicit ReportKingdomPassExpired(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    float TilePosition[3] = {0, 0, 0};
};

class ReportKingTax : public MailThreadReport {
  public:
    explicit ReportKingTax(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::map<std::int32_t, std::int64_t> Resources;
};

enum class BuyForAFriendReportStatus : std::int32_t { accepted = 0, expired = 1, pending = 2, rejected = 3 };

class ReportPendingBuyForAFriend : public MailThreadReport {
  public:
    explicit ReportPendingBuyForAFriend(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GiftItemString() const;

    std::uint32_t SenderId = 0;
    std::string SenderName;
    std::vector<std::shared_ptr<Item>> Tokens;
    Clock::TimePoint ExpireAt{};
    BuyForAFriendReportStatus ReportStatus = BuyForAFriendReportStatus::accepted;
    std::string Message;
    std::shared_ptr<Item> GiftItem;
};

class ReportShieldExpiration : public MailThreadReport {
  public:
    explicit ReportShieldExpiration(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GetIconSprite() const;

    std::string ReasonType;
    std::int32_t ShieldDuration = 0;
    bool HasAttacked = false;
    std::string DefenderName;
    bool NewShield = false;
    std::int32_t NewShieldDuration = 0;
};

struct ItemsExchangeInfo {
    ItemsExchangeInfo() = default;
    ItemsExchangeInfo(std::int32_t removed, std::int32_t received, std::int32_t count)
        : removedId(removed), receivedId(received), amount(count) {}
    std::int32_t removedId = 0;
    std::int32_t receivedId = 0;
    std::int32_t amount = 0;
};

class ReportShopEventExchange : public MailThreadReport {
  public:
    explicit ReportShopEventExchange(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::optional<JsonNode> ItemsObject;
    std::vector<ItemsExchangeInfo> ExchangeItems;
};

// The event tokens a march earned. Its title and subtitle are fixed at construction, in the language
// of that moment; a token id the catalogue does not know, or an item that is no event token, is
// left out.
class ReportShopEventReward : public MailThreadReport {
  public:
    explicit ReportShopEventReward(const JsonNode& entry);
    std::string GetTitle() const override { return _reportTitle; }
    std::string GetSubtitle() const override { return _reportSubtitle; }

    std::optional<JsonNode> ItemsObject;
    std::string Source;
    std::int32_t EventTheme = 0;
    std::int32_t MonsterKingdomType = 0;  // 1 normal, 2 super
    std::vector<std::shared_ptr<Item>> Tokens;

  private:
    std::string _reportTitle;
    std::string _reportSubtitle;
};

class ReportStaminaRefund : public MailThreadReport {
  public:
    explicit ReportStaminaRefund(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string ReasonType;
    std::int32_t Amount = 0;
};

class ReportSupplyExpiration : public MailThreadReport {
  public:
    explicit ReportSupplyExpiration(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GetIconSprite() const { return "commander_supplies_" + std::to_string(SupplyId); }
    std::int32_t SupplyId = 0;
    std::int32_t Level = 0;
    std::int32_t SlotId = 0;

  private:
    std::string ItemName() const;
};

class ReportUnlockedAllianceResearch : public MailThreadReport {
  public:
    explicit ReportUnlockedAllianceResearch(const JsonNode& entry);
    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::int32_t ResearchType = 0;  // AllianceResearchType
    std::uint32_t Level = 0;
    std::int32_t MaxLevel = 0;
    std::string ResearchName;
    std::string ResearchSprite;
};

}  // namespace bluegray

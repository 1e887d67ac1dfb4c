// The mail box's battle, scout, fort and monster reports played by taps against the local server:
// each kind of report opens in the view of its kind (its row leads with the result, and a report the
// client cannot read is left out), a battle report opens its troop details and combat buffs, a scout
// report's map button goes to its target, and the report header's arrows step through the listing
// and round its ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/mail/mail_taps_fixture.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "mail/ui/reports/ui_mail_group_view.hpp"
#include "mail/ui/reports/ui_mail_report_donations.hpp"
#include "mail/ui/reports/ui_mail_report_gift.hpp"
#include "mail/ui/reports/ui_mail_report_header.hpp"
#include "mail/ui/reports/ui_mail_report_monster.hpp"
#include "mail/ui/reports/ui_mail_report_scout.hpp"
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "mail/ui/ui_bonus_listing.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/items/item.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/assets/assets.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/rich_text.hpp"
#include "platform/widgets/tooltip.hpp"
#include "store/webshop/web_shop_tokens.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

TEST_F(MailTapsTest, TheFortMonsterAndScoutReportsShowTheirRowsAndTheHeaderStepsBetweenThem) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    struct Case {
        std::uint32_t threadId;
        const char* title;
        const char* subtitle;
        const char* icon;
    };
    // The scout is near the top; the fort and the monster attack at the bottom of the listing.
    const std::vector<Case> cases = {
        {202, "Scout at ", "You scouted <noparse><</noparse>RNG>Ranger", "scout_icon"},
        {207, "<color=#008C00>Victory!</color> Rally on the Iron Guardian", "Your rally on the Iron Guardian",
         "fort_icon_guardian"},
        {208, "<color=#008C00>Victory!</color> Attack on the Ogre", "Ogre Level 2", "ogre_monster"},
    };
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    for (const Case& c : cases) {
        UIMailListing* row =
            c.threadId == 202 ? WaitForRowOnTop(*mail, c.threadId) : RowAtTheBottom(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        EXPECT_EQ(row->_title.Get()->text.rfind(c.title, 0), 0u) << row->_title.Get()->text;
        EXPECT_EQ(row->_subtitle.Get()->text, c.subtitle) << c.threadId;
        ASSERT_TRUE(row->_mailIcon.Get()->ActiveInHierarchy()) << c.threadId;
        EXPECT_EQ(row->_mailIcon.Get()->GetComponent<Image>()->spriteName, c.icon) << c.threadId;
    }
    EXPECT_EQ(LayoutProblems(), "");

    // The fort report opens with its result on the dark header, its message and its rows; the
    // header's next button steps to the monster attack below it, and back again.
    UIMailListing* fortRow = RowAtTheBottom(*mail, 207);
    ASSERT_NE(fortRow, nullptr);
    ASSERT_TRUE(Tap(fortRow->_button.Get()));
    UIMailReportsView* view = mail->MailReportView.Get();
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
    EXPECT_EQ(view->_header.Get()->_title.Get()->text,
              "<color=#CDEB8B>Victory!</color> Rally on the Iron Guardian");
    const std::string body = view->ShownDescription();
    EXPECT_EQ(body.rfind("The guardian has fallen.", 0), 0u) << body;
    // Its rows of numbers stand in the fort's section, with its map and troop details buttons.
    auto* fort = dynamic_cast<UIMailReportMonster*>(view->ShownView());
    ASSERT_NE(fort, nullptr);
    const std::vector<std::string> fortRows = fort->_componentMonster.Get()->Rows();
    EXPECT_NE(std::find(fortRows.begin(), fortRows.end(), "Survived: <color=#008C00>1,900</color>"),
              fortRows.end());
    EXPECT_TRUE(fort->_componentMonster.Get()->_detailsButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(MisplacedRowLines(*fort->_componentMonster.Get()->_troopsDataRoot.Get()), "");
    EXPECT_FALSE(fort->LootLists().empty()) << "the rally took the fort: its members' loot";
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(view->_header.Get()->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] {
        return view->_header.Get()->_title.Get()->text ==
               "<color=#CDEB8B>Victory!</color> Attack on the Ogre";
    })) << view->_header.Get()->_title.Get()->text;
    EXPECT_EQ(view->ShownDescription().rfind("You defeated the Monster of level 2.", 0), 0u)
        << view->ShownDescription();
    // The beaten monster's loot: its item and the commander's experience.
    auto* monster = dynamic_cast<UIMailReportMonster*>(view->ShownView());
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(monster->LootLists().size(), 1u);
    const std::vector<std::string> loot = monster->LootLists().front();
    ASSERT_EQ(loot.size(), 4u) << "title, item, experience, bonus";
    EXPECT_NE(loot[1].find(" x2"), std::string::npos) << loot[1];
    EXPECT_NE(loot[2].find(" x120"), std::string::npos) << loot[2];
    EXPECT_NE(loot[3].find(" x10"), std::string::npos) << loot[3];
    EXPECT_FALSE(monster->_componentMonster.Get()->_detailsButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(Pump([&] { return ServerThread(208) == "read"; })) << ServerThread(208);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(view->_header.Get()->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] {
        return view->_header.Get()->_title.Get()->text.find("Iron Guardian") != std::string::npos;
    })) << view->_header.Get()->_title.Get()->text;
}

TEST_F(MailTapsTest, TheHeadersArrowsWrapAroundTheListing) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    // The listing's last row is a thread; its first row is what the next arrow wraps to.
    const mail_box::Rows rows = mail->MailListingView.Get()->ThreadListData;
    ASSERT_GE(rows.size(), 3u);
    const auto* lastThread = dynamic_cast<const MailThread*>(rows.back().get());
    ASSERT_NE(lastThread, nullptr);
    UIMailListing* row = RowOnTopOrAtTheBottom(*mail, lastThread->ThreadId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    const auto shows = [&](const std::shared_ptr<MailThreadData>& data) {
        return mail->SelectedView != UIWindowMail::MailViewType::Listing && mail->CurrentThreadData == data;
    };
    ASSERT_TRUE(Pump([&] { return shows(rows.back()); }));
    UIMailReportHeader* header = mail->MailReportView.Get()->_header.Get();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->_prevButton.Get()->interactable) << "several threads: both arrows take taps";

    // On from the last row: round to the first; back from the first: round to the last again.
    AnalyticsService::Instance().Clear();
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shows(rows.front()); }));
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return shows(rows.back()); }));
    // Each arrow tells which way it was tapped and on which tab.
    std::vector<std::string> taps;
    for (const auto& record : AnalyticsService::Instance().Records())
        if (record.kind == AnalyticsService::Kind::Event &&
            (record.name == "TapOnLeft" || record.name == "TapOnRight")) {
            std::string line = record.name;
            for (const auto& [key, value] : record.parameters) line += " " + key + "=" + value;
            taps.push_back(line);
        }
    EXPECT_EQ(taps, (std::vector<std::string>{"TapOnRight tab=Reports", "TapOnLeft tab=Reports"}));
}

TEST_F(MailTapsTest, EachKindOfReportOpensInTheViewOfItsKind) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    struct Case {
        Category tab;
        std::uint32_t threadId;
        const char* view;
        // The start of the view's description; none: told by other tests.
        const char* description;
    };
    // Each tab's rows from its top down.
    const std::vector<Case> cases = {
        {Category::Reports, 207, "ThreadReport-RallyFort", "The guardian has fallen."},
        {Category::Reports, 208, "ThreadReport-MonsterAttack", "You defeated the Monster of level 2."},
        {Category::Reports, 205, "ThreadReport-RallyPlayer", nullptr},
        {Category::System, 322, "ThreadReport-ShopEventReward", nullptr},
        // No kind of view fills the kingdom pass's: its header alone tells it.
        {Category::System, 326, "ThreadReport-KingdomPassExpired", ""},
        {Category::System, 327, "ThreadReport-SupplyExpired", "Your Rations of level 3 ran out on "},
        {Category::System, 304, "ThreadReport-StaminaRefund", nullptr},
        {Category::System, 306, "ThreadReport-KingTax", nullptr},
        {Category::System, 301, "ThreadReport-ShieldDeactivated", nullptr},
        {Category::Alliance, 312, "ThreadReport-AvAMatchmaking", "Your alliance will face "},
        {Category::Alliance, 315, "ThreadReport-WeeklyAllianceResearch", nullptr},
        {Category::Alliance, 316, "ThreadReport-AllianceGiftLevel",
         "The gifts of your alliance are worth more now."},
        {Category::Alliance, 317, "ThreadReport-ActivatedAllianceExpertise",
         "Ranger sped up the gathering of Food to level 2 for "},
        {Category::Alliance, 318, "ThreadReport-BuyForAFriendResult", "Neighbour accepted your gift "},
        {Category::Alliance, 313, "ThreadReport-DailyAllianceResearch", nullptr},
    };
    UIMailReportsView* host = mail->MailReportView.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        if (mail->SelectedCategory() != c.tab) {
            ASSERT_TRUE(TapTab(*mail, c.tab));
        }
        UIMailListing* row = RowFurtherDown(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        ASSERT_TRUE(Tap(row->_button.Get()));
        ASSERT_TRUE(Pump([&] {
            const UIMailReportView* view = host->ShownView();
            return view != nullptr && view->Object().Name() == c.view;
        })) << (host->ShownView() != nullptr ? host->ShownView()->Object().Name() : "no view");
        const std::string description = host->ShownDescription();
        if (c.description != nullptr && *c.description == '\0') {
            EXPECT_EQ(description, "");
            EXPECT_EQ(host->_header.Get()->_title.Get()->text, "Your kingdom pass has expired");
        } else if (c.description != nullptr) {
            EXPECT_EQ(description.rfind(c.description, 0), 0u) << description;
        }
        // The week's ranking: its first rank wins alone, the next two share the second prize.
        if (c.threadId == 315) {
            auto* ranking = dynamic_cast<UMailReportAllianceDonations*>(host->ShownView());
            ASSERT_NE(ranking, nullptr);
            const std::vector<std::vector<std::string>> sections = ranking->Sections();
            ASSERT_EQ(sections.size(), 2u);
            EXPECT_EQ(sections[0].size(), 3u) << "rank, prizes, one donor";
            EXPECT_EQ(sections[1].size(), 4u) << "rank, prizes, two donors";
        }
        EXPECT_EQ(LayoutProblems(), "");
        ASSERT_TRUE(Tap(mail->_backButton.Get()));
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    }
}

TEST_F(MailTapsTest, ABattleReportShowsItsSidesAndOpensItsTroopDetailsAndCombatBuffs) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    UIMailListing* row = WaitForRowOnTop(*mail, 201);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailReportsView* host = mail->MailReportView.Get();
    UIMailReportBattle* battle = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (battle = dynamic_cast<UIMailReportBattle*>(host->ShownView())) != nullptr; }));
    EXPECT_EQ(battle->Object().Name(), "ThreadReport-Attack");
    UIMailReportHeader* header = host->_header.Get();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Victory);
    EXPECT_EQ(header->_title.Get()->text.rfind("<color=#CDEB8B>Victory!</color> ", 0), 0u)
        << header->_title.Get()->text;
    // The attacker won: green, the defender red; the player lost no troops, so no description.
    EXPECT_EQ(battle->_attackerHeader.Get()->_nameLabel.Get()->text, "<color=#008C00>Commander</color>");
    EXPECT_EQ(battle->_defenderHeader.Get()->_nameLabel.Get()->text, "<color=#CC0000>Neighbour</color>");
    EXPECT_FALSE(battle->_componentDescription.Get()->Object().ActiveSelf());
    const std::vector<std::string> attackerRows = battle->_attacker.Get()->Rows();
    EXPECT_EQ(MisplacedRowLines(*battle->_attacker.Get()->_troopInfoItemRoot.Get()), "");
    EXPECT_NE(std::find(attackerRows.begin(), attackerRows.end(), "Troops: 400"), attackerRows.end())
        << ::testing::PrintToString(attackerRows);
    // The attacker's commander shows its portrait; the defender had none.
    EXPECT_NE(battle->_attacker.Get()->_commanderButton.Get(), nullptr);
    EXPECT_EQ(battle->_defender.Get()->_commanderButton.Get(), nullptr);
    EXPECT_EQ(battle->_componentResources.Get()->Cells(), (std::vector<std::string>{"800", "1,500"}));
    const std::vector<std::string> loot = battle->_lootItemsTemplate.Get()->Cells();
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_NE(loot[0].find(" x2"), std::string::npos) << loot[0];
    EXPECT_EQ(LayoutProblems(), "");

    // Troop details: the attacker's tab (the player attacked) with the player's row expanded; the
    // defender's tab lists the neighbour.
    ASSERT_TRUE(Tap(battle->_troopDetailsButton.Get()));
    auto* details = CurrentAs<UIModalReportTroopDetails>();
    ASSERT_NE(details, nullptr) << Current();
    EXPECT_TRUE(details->_attackerTabButton.Get()->isOn());
    std::vector<UIReportTroopDetailsInfoListing*> members = details->ShownRows();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->_name.Get()->text, "<color=#008C00>Commander</color>");
    EXPECT_EQ(members[0]->_troopsCounter.Get()->text, "Troops: 400");
    EXPECT_TRUE(members[0]->_isExpanded);
    // The leader's row shows the commander's portrait; its troop table has a line per tier and type
    // brought, the player's own side telling the imprisoned apart (20 killed, 4 of them taken).
    EXPECT_NE(members[0]->_commanderButton.Get(), nullptr);
    const std::vector<UIReportTroopDetailsRowListing*> lines = members[0]->TroopLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->_troopImage.Get()->spriteName, "troop_tier_2_1");
    EXPECT_EQ(lines[0]->_deadTroopsCount.Get()->text, "<color=#CC0000>16</color>");
    EXPECT_EQ(lines[0]->_imprisonedTroopsCount.Get()->text, "<color=#3A3A3A>4</color>");
    EXPECT_EQ(lines[0]->_injuredTroopsCount.Get()->text, "<color=#3A3A3A>10</color>");
    EXPECT_EQ(lines[0]->_survivedTroopsCount.Get()->text, "<color=#008C00>270</color>");
    EXPECT_EQ(lines[1]->_imprisonedTroopsCount.Get()->text, "<color=#3A3A3A>0</color>");
    // A line's troop picture tells the troop's name.
    ASSERT_TRUE(PlayerInput::Tap(lines[0]->_troopImage.Get()->Object()));
    EXPECT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        const auto troop = Ports::Get<military::MarchesTroopsPort>().Figures(2, 1);
        for (const DisplayedTooltip::Field& field : shown->textFields)
            if (troop && field.label && field.label->text == troop->name) return true;
        return false;
    }));
    TooltipManager::Instance()->HideAll();
    EXPECT_EQ(LayoutProblems(), "");
    // A column head tells what its column counts.
    ASSERT_TRUE(Tap(members[0]->_imprisonedTroopsBtn.Get()));
    EXPECT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        for (const DisplayedTooltip::Field& field : shown->textFields)
            if (field.label && field.label->text == Localization::Instance().Get("BattleReportImprisoned"))
                return true;
        return false;
    }));
    TooltipManager::Instance()->HideAll();
    ASSERT_TRUE(Tap(details->_defenderTabButton.Get()));
    EXPECT_TRUE(Pump([&] {
        members = details->ShownRows();
        return members.size() == 1 && members[0]->_name.Get()->text == "<color=#3A3A3A>Neighbour</color>";
    }));
    // The other side's member shows the troops it brought, a line per tier and type.
    const std::vector<UIReportTroopDetailsRowListing*> theirs = members[0]->TroopLines();
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(theirs[0]->_troopImage.Get()->spriteName, "troop_tier_1_1");
    EXPECT_NE(theirs[0]->_survivedTroopsCount.Get()->text.find(">100<"), std::string::npos)
        << theirs[0]->_survivedTroopsCount.Get()->text;
    EXPECT_NE(theirs[1]->_survivedTroopsCount.Get()->text.find(">50<"), std::string::npos)
        << theirs[1]->_survivedTroopsCount.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    // The first row opens expanded, its arrow turned a quarter down; the expand button folds it,
    // the arrow turning back over 0.3 s rather than jumping.
    const auto arrowAngle = [&] {
        const Quaternion turn =
            members[0]->_toggleIcon.Get()->Object().GetComponent<RectTransform>()->localRotation;
        return std::atan2(turn.z, turn.w) * 360.0f / 3.14159265f;
    };
    EXPECT_TRUE(Pump([&] { return std::abs(arrowAngle() + 90) < 0.5f; })) << arrowAngle();
    ASSERT_TRUE(Tap(members[0]->_toggleButton.Get()));
    EXPECT_TRUE(Pump([&] { return !members[0]->_isExpanded; }));
    const double foldedAt = engine->Time();
    bool midway = false;
    EXPECT_TRUE(Pump([&] {
        const float angle = arrowAngle();
        midway = midway || (angle < -10 && angle > -80);
        return std::abs(angle) < 0.5f;
    })) << arrowAngle();
    EXPECT_TRUE(midway) << "the arrow jumped";
    EXPECT_NEAR(engine->Time() - foldedAt, 0.3, 0.1);
    ASSERT_TRUE(Tap(details->_closeButton.Get()));
    ASSERT_NE(CurrentAs<UIWindowMail>(), nullptr) << Current();

    // Combat buffs: one row per bonus type of the report; the attacker's 15.7 % of type 13 shows
    // as a green +15 %.
    ASSERT_TRUE(Tap(battle->_troopBuffsButton.Get()));
    auto* buffs = CurrentAs<UIModalReportTroopBuffs>();
    ASSERT_NE(buffs, nullptr) << Current();
    EXPECT_EQ(buffs->Rows().size(), buffs->_reportBattle->AppliedBonuses.size());
    EXPECT_EQ(buffs->_attackerPlayerLabel.Get()->text, "<color=#008C00>Commander</color>");
    bool green = false;
    for (UIReportTroopBuffRowListing* bonus : buffs->Rows()) {
        if (bonus->_attackerValue.Get()->text != "<color=#008C00>+15%</color>") continue;
        green = true;
        // Under the values, the comparison: one star for the attacker's 15.7 %, none for the
        // defender's nothing, in the player's colour (the player attacked); no mark, as the stars differ.
        const UIBonusListing* comparison = bonus->_comparison.Get();
        ASSERT_NE(comparison, nullptr);
        EXPECT_EQ(comparison->attackerStars, 1);
        EXPECT_EQ(comparison->defenderStars, 0);
        EXPECT_EQ(comparison->userStatus[0].Get()->color, UIBonusListing::kUserColor);
        EXPECT_FALSE(comparison->attackerDiferential.win.Get()->ActiveSelf());
        EXPECT_FALSE(comparison->attackerDiferential.lose.Get()->ActiveSelf());
    }
    EXPECT_TRUE(green);
    // The attacker's commander with its portrait and talents; the defender had none.
    EXPECT_NE(buffs->_attackerCommanderButton.Get(), nullptr);
    EXPECT_NE(buffs->_attackerTalents.Get(), nullptr);
    EXPECT_EQ(buffs->_defenderCommanderButton.Get(), nullptr);
    EXPECT_EQ(buffs->_defenderTalents.Get(), nullptr);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(buffs->_closeButton.Get()));
    ASSERT_NE(CurrentAs<UIWindowMail>(), nullptr) << Current();

    // The header's next button steps to the gathering group below, then to the scout in its own
    // view on the plain gradient; the previous button steps back to the same battle view.
    const auto shownName = [&] {
        const UIMailReportView* shown = host->ShownView();
        return shown != nullptr ? shown->Object().Name() : std::string("(none)");
    };
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadGroup-Gather"; })) << shownName();
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadReport-Scout"; })) << shownName();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Default);
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadGroup-Gather"; })) << shownName();
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return host->ShownView() == battle; })) << shownName();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Victory);

    // A battle in a kingdom this client does not know leaves the view showing the battle before.
    auto unknownKingdom = std::dynamic_pointer_cast<ReportBattle>(Game::Instance().MailThreads.Get(204));
    ASSERT_NE(unknownKingdom, nullptr);
    unknownKingdom->IsDefinedKingdom = false;
    for (const char* next : {"ThreadGroup-Gather", "ThreadReport-Scout", "ThreadReport-Attack"}) {
        ASSERT_TRUE(Tap(header->_nextButton.Get()));
        EXPECT_TRUE(Pump([&] { return shownName() == next; })) << shownName();
    }
    EXPECT_EQ(host->ShownView(), battle);
    EXPECT_EQ(battle->_currentReport->ThreadId, 204u) << "the view took the battle in";
    EXPECT_EQ(battle->_attackerHeader.Get()->_nameLabel.Get()->text, "<color=#008C00>Commander</color>");

    // Each side's header names that side's own position; the attacker's map button goes there.
    UIReportComponentBattlePlayerHeader* attackerHeader = battle->_attackerHeader.Get();
    EXPECT_EQ(attackerHeader->_coordsLabel.Get()->text,
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString(6440, 486));
    EXPECT_EQ(battle->_defenderHeader.Get()->_coordsLabel.Get()->text,
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString(6452, 498));
    ASSERT_TRUE(Tap(attackerHeader->_coordsButton.Get()));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == 6440 * 192 && grid->ViewCentre().y == 486 * 96;
    }));
}

TEST_F(MailTapsTest, AScoutReportsDescriptionNamesTheTargetAndItsMapButtonGoesThere) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(OpenThread(*mail, Category::Reports, 202));
    UIReportComponentDescription* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        shown = view != nullptr ? view->_description.Get() : nullptr;
        return shown != nullptr && shown->_goToMapBtn.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(shown->_text.Get()->text.rfind(
                  "Your scouts came back with news of <b><noparse><</noparse>RNG>Ranger</b>.", 0),
              0u)
        << shown->_text.Get()->text;
    EXPECT_FALSE(shown->_copyButton.Get()->Object().ActiveInHierarchy());
    // Under it what the scouts saw: the buildings, the resources, the estimated troops by type
    // (no type icons), and the one reinforcing player.
    auto* scout = dynamic_cast<UIMailReportScout*>(mail->MailReportView.Get()->ShownView());
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->_componentBuildings.Get()->Rows().size(), 3u);
    EXPECT_EQ(MisplacedRowLines(*scout->_componentBuildings.Get()->_content.Get()), "");
    EXPECT_EQ(scout->_componentResources.Get()->Cells().size(), 2u);
    const std::vector<UIReportComponentTroops*> lists = scout->TroopLists();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.front()->_troopsCountLabel.Get()->text, "~ 1,200");
    EXPECT_EQ(lists.front()->Cells(),
              (std::vector<std::string>{"troop_infantry: ~ 800", "troop_cavalry: ~ 400"}));
    ASSERT_TRUE(scout->_componentReinforcingPlayers.Get()->Object().ActiveSelf());
    EXPECT_EQ(scout->_componentReinforcingPlayers.Get()->Rows(), (std::vector<std::string>{"Neighbour"}));
    // The defending commander's portrait and its talents at the scouted levels: the first at 3.
    UIReportComponentCommander* commander = scout->_componentCommander.Get();
    ASSERT_TRUE(commander->Object().ActiveSelf());
    EXPECT_NE(commander->_commanderButton.Get(), nullptr);
    ASSERT_NE(commander->_talents.Get(), nullptr);
    SceneObject* firstTalent = PlayerInput::Find(commander->_talents.Get()->Path() + "/Talent Slot 1/Level");
    ASSERT_NE(firstTalent, nullptr);
    EXPECT_EQ(firstTalent->GetComponent<Text>()->text, "3");
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(shown->_goToMapBtn.Get()));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == 6458 * 192 && grid->ViewCentre().y == 504 * 96;
    }));
}

}  // namespace
}  // namespace bluegray::integration

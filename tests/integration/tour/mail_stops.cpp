// The mail's tour stops: the mail box in its thread views (a conversation, a battle, a rally and a
// scout report, a fort and a monster report, the gathering and trade groups, a system message, a
// purchase and an event-token report, a web-shop link, a friend's pending gift, a king's tax, an
// alliance match, the day's and the week's alliance research rankings, an accepted invitation, a shop
// event's exchanges, an unlocked alliance research, a lost shield, a stamina refund, an expired
// kingdom pass and supply, the alliance's gift level, an activated expertise and the answer to a gift
// for a friend; in the world where one waits, the welcome-back letter), as the window opens a given
// thread once its row shows, in selection mode and
// with the reports grouped; the compose popup addressed to a neighbour of the fixture world, as a member's
// "message" button opens it; and the troop details (the player's troop table) and combat buffs
// popups of a rally led by a commander, as the battle view opens them.
#include <memory>
#include <optional>
#include <string>

#include "integration/tour/tour_stops.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray::integration::tour {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
using View = UIWindowMail::MailViewType;

UIWindowMail* ShownMail() {
    UIWindowMail* mail = UIWindowMail::Find();
    return mail != nullptr && CurrentIs(UIWindowMail::kScreenName) ? mail : nullptr;
}

// The window on the tab, told to open the thread whose id is given once its row is filled.
SubState OpenThread(const char* name, Category tab, std::uint32_t id, View view) {
    return {name,
            [tab, id] {
                UIWindowMail* mail = ShownMail();
                if (mail == nullptr) return false;
                mail->ForceAndSetTab(tab, id);
                return true;
            },
            [view] {
                const UIWindowMail* mail = ShownMail();
                if (mail == nullptr || mail->SelectedView != view || mail->ThreadIdToOpen) return false;
                // A report, system message or group shows in its own view.
                const UIMailReportsView* reports = mail->MailReportView.Get();
                return view != View::ReportView || (reports != nullptr && reports->ShownView() != nullptr);
            },
            {},
            {}};
}

// A rally of the fixture world's player with a neighbour, both sides with combat bonuses: what the
// battle view hands the troop details and combat buffs popups.
std::shared_ptr<ReportBattle> RallyReport() {
    return std::make_shared<ReportBattle>(boost::json::parse(R"({"threadId": 205, "itemType": "Report",
        "type": "rally", "details": {"winner": "none", "targetType": "Player", "battleAt": {"x": 6470, "y": 510},
        "attacker": {"id": 1001, "name": "Commander", "initialTroopsAmount": 900, "troopsKilledAmount": 100,
          "commander": {"id": 7, "level": 12, "rank": 2, "talents": {"1": 3}},
          "members": [{"player": {"id": 2002, "name": "Neighbour"}, "troopsCount": 400, "troopsKilledBy": 40},
                      {"player": {"id": 1001, "name": "Commander"}, "troopsCount": 500, "troopsKilledBy": 110,
                       "troopsInjuredBy": 70, "troops": {"3": {"1": 300, "2": 200}},
                       "troopsKilled": {"3": {"1": 30}}, "troopsImprisoned": {"3": {"1": 10}},
                       "troopsInjured": {"3": {"2": 20}}, "troopsRemaining": {"3": {"1": 270, "2": 180}}}],
          "bonuses": {"13": 0.1, "40": 0.05}},
        "defender": {"id": 3003, "name": "Ranger", "allianceAcronym": "RNG", "initialTroopsAmount": 800,
          "members": [{"player": {"id": 3003, "name": "Ranger"}}], "bonuses": {"14": 0.2, "41": 0.1}}}})"));
}

// Loads the popup over the current screen, as the battle view does, and hands it the rally.
template <typename T>
bool LoadOverCurrent(const char* name, void (*fill)(T&)) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    Engine::Current().StartRoutine(
        [](ScreenManager* manager, std::string screen, void (*set)(T&)) -> Routine {
            if (T* modal = co_await manager->LoadAndShowScreen<T>(std::move(screen), false)) set(*modal);
        }(screens, name, fill),
        {});
    return true;
}

// The id of the welcome-back letter among the system messages; none in a world without one.
std::optional<std::uint32_t> WelcomeBackLetterId() {
    for (const auto& [id, message] : Game::Instance().MailThreadSystemMessages)
        if (message && message->IsWelcomeBack) return message->Id;
    return std::nullopt;
}

// The letter opened in its own view, as its popup's "read now" opens it.
SubState WelcomeBackLetter() {
    SubState state = OpenThread("welcome-back letter", Category::System, 0, View::ReportView);
    state.enter = [] {
        UIWindowMail* mail = ShownMail();
        const std::optional<std::uint32_t> letter = WelcomeBackLetterId();
        if (mail == nullptr || !letter) return false;
        mail->ForceAndSetTab(Category::System, *letter);
        return true;
    };
    state.when = [] { return WelcomeBackLetterId().has_value(); };
    return state;
}

bool ListingHasRows() {
    const UIWindowMail* mail = ShownMail();
    const UIMailListingView* listing = mail ? mail->MailListingView.Get() : nullptr;
    const RecyclingList* list = listing ? listing->_scroller.Get() : nullptr;
    return list != nullptr && !list->ActiveCellViews().empty();
}

}  // namespace

std::vector<ScreenStops> MailStops() {
    return {
        {UIWindowMail::kScreenName,
         {},
         {
             OpenThread("conversation", Category::Personal, 501, View::ConversationView),
             OpenThread("report", Category::Reports, 601, View::ReportView),
             OpenThread("rally report", Category::Reports, 605, View::ReportView),
             OpenThread("scout report", Category::Reports, 602, View::ReportView),
             OpenThread("fort report", Category::Reports, 607, View::ReportView),
             OpenThread("monster report", Category::Reports, 608, View::ReportView),
             OpenThread("gathering group", Category::Reports, 709, View::ReportView),
             OpenThread("trade group", Category::Reports, 710, View::ReportView),
             OpenThread("system message", Category::System, 801, View::ReportView),
             OpenThread("purchase report", Category::System, 721, View::ReportView),
             OpenThread("event tokens report", Category::System, 722, View::ReportView),
             OpenThread("web-shop link message", Category::System, 804, View::ReportView),
             OpenThread("pending gift", Category::Alliance, 711, View::ReportView),
             OpenThread("king's tax", Category::System, 706, View::ReportView),
             OpenThread("alliance match", Category::Alliance, 712, View::ReportView),
             OpenThread("alliance research ranking", Category::Alliance, 713, View::ReportView),
             OpenThread("accepted invitation", Category::System, 724, View::ReportView),
             OpenThread("shop-event exchange", Category::System, 725, View::ReportView),
             OpenThread("alliance research unlocked", Category::Alliance, 714, View::ReportView),
             OpenThread("shield report", Category::System, 701, View::ReportView),
             OpenThread("stamina refund", Category::System, 704, View::ReportView),
             OpenThread("kingdom pass report", Category::System, 726, View::ReportView),
             OpenThread("supply report", Category::System, 727, View::ReportView),
             OpenThread("weekly research ranking", Category::Alliance, 715, View::ReportView),
             OpenThread("alliance gift level", Category::Alliance, 716, View::ReportView),
             OpenThread("alliance expertise", Category::Alliance, 717, View::ReportView),
             OpenThread("gift for a friend answered", Category::Alliance, 718, View::ReportView),
             WelcomeBackLetter(),
             {"selection",
              [] { return ListingHasRows() || ShownMail() != nullptr; },
              [] {
                  // Once the rows are in, the select button puts the listing in selection mode.
                  UIWindowMail* mail = ShownMail();
                  UIMailControls* controls = mail ? mail->MailControls.Get() : nullptr;
                  if (controls == nullptr || !ListingHasRows()) return false;
                  if (controls->EmailListingStatus != UIMailControls::ListingStatus::Selection)
                      TapInCurrent("Controls/Listing Area/Select");
                  return controls->EmailListingStatus == UIMailControls::ListingStatus::Selection;
              },
              {},
              {}},
             {"grouped reports",
              [] {
                  UIWindowMail* mail = ShownMail();
                  if (mail == nullptr) return false;
                  mail->ForceAndSetTab(Category::Reports, std::nullopt);
                  return true;
              },
              [] {
                  UIWindowMail* mail = ShownMail();
                  UIMailListingView* listing = mail ? mail->MailListingView.Get() : nullptr;
                  if (listing == nullptr || !ListingHasRows()) return false;
                  if (listing->CurrentReportsView != UIMailListingView::ReportsViewDefinition::Group)
                      TapInCurrent("Controls/Listing Area/Group");
                  return listing->CurrentReportsView == UIMailListingView::ReportsViewDefinition::Group;
              },
              {},
              {}},
         }},
        {UIModalReportTroopDetails::kScreenName,
         {[] {
              return LoadOverCurrent<UIModalReportTroopDetails>(
                  UIModalReportTroopDetails::kScreenName,
                  [](UIModalReportTroopDetails& modal) { modal.SetAsBattleReport(RallyReport()); });
          },
          {}},
         {}},
        {UIModalReportTroopBuffs::kScreenName,
         {[] {
              return LoadOverCurrent<UIModalReportTroopBuffs>(
                  UIModalReportTroopBuffs::kScreenName,
                  [](UIModalReportTroopBuffs& modal) { modal.Set(RallyReport()); });
          },
          {}},
         {}},
        {UIModalComposeMail::kScreenName,
         {[] {
              mail_windows::OpenComposeMail(DestinationUser(2002, "Neighbour"));
              return true;
          },
          {}},
         {}},
    };
}

const StopsRegistration kMailStopsJoin("mail", &MailStops);

}  // namespace bluegray::integration::tour

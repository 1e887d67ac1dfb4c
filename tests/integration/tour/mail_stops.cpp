// The mail's tour stops: the mail box in its thread views (a conversation, a report, a system
// message, a purchase and an event-token report), as the window opens a given thread once its row shows, in
// selection mode and with the reports grouped; and the compose popup addressed to a neighbour of the fixture
// world, as a member's "message" button opens it.
#include <optional>
#include <string>

#include "integration/tour/tour_stops.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "mail/ui/ui_window_mail.hpp"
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
                return mail != nullptr && mail->SelectedView == view && !mail->ThreadIdToOpen;
            },
            {},
            {}};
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
             OpenThread("system message", Category::System, 801, View::ReportView),
             OpenThread("purchase report", Category::System, 721, View::ReportView),
             OpenThread("event tokens report", Category::System, 722, View::ReportView),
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
        {UIModalComposeMail::kScreenName,
         {[] {
              mail_windows::OpenComposeMail(DestinationUser(2002, "Neighbour"));
              return true;
          },
          {}},
         {}},
    };
}

}  // namespace bluegray::integration::tour

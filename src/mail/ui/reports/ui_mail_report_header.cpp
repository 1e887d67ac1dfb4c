/*
 * Fills the header over an open mail thread and moves to the neighbouring one. Show records the
 * listing index of the opened thread, and Step starts from that index when an arrow is tapped, so
 * the two must refer to the same listing. Step finds the next row that can be opened and hands it
 * to the mail window, which does the loading. The window handle is not set in Build; until it is
 * set, the arrows do nothing.
 */
#include "mail/ui/reports/ui_mail_report_header.hpp"

#include <string>

#include "foundation/engine/ports.hpp"
#include "mail/game_mail.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIMailReportHeader::BindParts() {
    const Weak<UIMailReportHeader> self(this);
    if (ScaleButton* prev = _prevButton.Get())
        prev->onClick.AddListener([self] {
            if (UIMailReportHeader* header = self.Get()) header->OnPrevThread();
        });
    if (ScaleButton* next = _nextButton.Get())
        next->onClick.AddListener([self] {
            if (UIMailReportHeader* header = self.Get()) header->OnNextThread();
        });
}

// The index and the arrows are updated before the look is asked for, so stepping still works from
// a thread that has no look; title, date and pictures then stay as they were.
void UIMailReportHeader::Show(const MailThreadData& thread, std::int32_t index) {
    _currentThreadIndex = index;
    const bool several = mail::GameMail::GetThreadsAndSystemMessagesCount(Game::Instance()) > 1;
    views::SetInteractable(Weak<Button>(_prevButton.Get()), several);
    views::SetInteractable(Weak<Button>(_nextButton.Get()), several);
    const auto look = mail::report_views::HeaderLookOf(thread);
    if (!look) return;
    views::SetText(_title, look->title);
    views::SetText(_subtitle, look->showSubtitle ? look->subtitle : std::string());
    views::Show(_subtitle, look->showSubtitle && !look->subtitle.empty());
    views::SetText(_date, look->date);
    // Three cases: no image in the look leaves the banner alone, an empty name hides it, and any
    // other name shows that sprite.
    if (Image* image = _image.Get(); image != nullptr && look->image) {
        image->spriteName = *look->image;
        image->Object().SetActive(!look->image->empty());
    }
    // A look without a gradient keeps the one in the field, and the light is coloured from the
    // field in both cases.
    if (look->gradient) gradient = *look->gradient;
    if (Image* light = _gradient.Get()) light->color = mail::report_views::GradientColour(gradient);
}

// Expects -1 or 1. The index moves along as rows are tried, and after count tries it is back where
// it began, so a listing with a single row to open opens that row again and one without such rows
// ends without opening anything.
void UIMailReportHeader::Step(std::int32_t by) {
    UIWindowMail* mail = window.Get();
    const UIMailListingView* listing = mail ? mail->MailListingView.Get() : nullptr;
    // A listing can be found only through the window, so past this check mail is not null either.
    if (listing == nullptr) return;
    // Logged before a row is looked for, so a tap that finds nothing to open is counted too.
    Ports::Get<GameControllerPort>().LogMetric(
        by < 0 ? "TapOnLeft" : "TapOnRight",
        {{"tab", std::string(ThreadCategoryName(mail->SelectedCategory()))}});
    // Copied: opening the row may rebuild the listing.
    const auto rows = listing->ThreadListData;
    const auto count = static_cast<std::int32_t>(rows.size());
    // Headers and hints are stepped over; the ends wrap.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        // The extra + count is there because % keeps the sign in C++: with 5 rows, index 0 and a
        // step of -1 give -1 % 5 = -1, then 4. An index left over from a longer listing is brought
        // into range as well: 12 and a step of 1 give 3. With no rows the loop body never runs, so
        // there is no division by zero.
        _currentThreadIndex = ((_currentThreadIndex + by) % count + count) % count;
        const auto& row = rows[static_cast<std::size_t>(_currentThreadIndex)];
        if (dynamic_cast<MailThread*>(row.get()) || dynamic_cast<MailThreadSystemMessage*>(row.get())) {
            mail->SetCurrentThreadData(row);
            mail->LoadThread(row, _currentThreadIndex);
            return;
        }
    }
}

void UIMailReportHeader::OnPrevThread() {
    Step(-1);
}

void UIMailReportHeader::OnNextThread() {
    Step(1);
}

UIMailReportHeader* UIMailReportHeader::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Header", &parent, size, at);
    root->AddComponent<Image>()->spriteName = "list_header";
    auto* header = root->AddComponent<UIMailReportHeader>();
    Image* light = Stretched("Gradient", root)->AddComponent<Image>();
    light->color = mail::report_views::GradientColour(GradientType::Default);
    // The light is stretched over the whole header, so it must not catch taps itself.
    light->raycastTarget = false;
    header->_gradient = Weak<Image>(light);
    header->_prevButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Prev", root, {100, 100}, {-size.x / 2 + 80, 0}, "<"));
    header->_nextButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Next", root, {100, 100}, {size.x / 2 - 80, 0}, ">"));
    Image* banner = Picture("Banner", root, {100, 100}, {-size.x / 2 + 200, 0});
    banner->Object().SetActive(false);
    header->_image = Weak<Image>(banner);
    // Leaves room for the buttons and the banner. At a width of 1000 the texts are 580 wide and
    // span -230 to 350, between the banner, which ends at -250, and the next button, which starts
    // at 370.
    const float textWidth = size.x - 420;
    header->_title = Weak<Text>(Label("Title", root, {textWidth, 60}, {60, 45}, 32));
    // A long subtitle shrinks to stay on its line, above the date.
    Text* subtitle = Label("Subtitle", root, {textWidth, 50}, {60, -10}, 26);
    subtitle->enableAutoSizing = true;
    subtitle->fontSizeMax = 26;
    subtitle->fontSizeMin = 16;
    header->_subtitle = Weak<Text>(subtitle);
    header->_date = Weak<Text>(Label("Date", root, {textWidth, 40}, {60, -60}, 22));
    header->BindParts();
    return header;
}

}  // namespace bluegray

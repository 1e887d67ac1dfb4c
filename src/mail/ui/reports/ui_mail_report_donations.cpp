#include "mail/ui/reports/ui_mail_report_donations.hpp"

#include <map>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/game_mail.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kDonationsPage{0.97f, 0.95f, 0.88f, 1};
constexpr Color kDonationsSection{0.93f, 0.9f, 0.82f, 1};

using mail::report_views::RowLabel;
using mail::report_views::StackChildren;

const std::vector<std::string>& PrizesOf(const std::map<std::uint32_t, std::vector<std::string>>& prizes,
                                         std::uint32_t rank) {
    static const std::vector<std::string> kNone;
    const auto found = prizes.find(rank);
    return found != prizes.end() ? found->second : kNone;
}

std::string PrizeName(std::string id) {
    while (!id.empty() && id.front() == '"') id.erase(id.begin());
    while (!id.empty() && id.back() == '"') id.pop_back();
    const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(std::string_view(id));
    return Utils::EscapeRichText(item ? item->GetTitle() : id);
}

}  // namespace

namespace mail::report_views {

std::vector<DonationGroup> DonationGroups(const std::vector<AllianceResearchDonationDetails>& donors,
                                          const std::map<std::uint32_t, std::vector<std::string>>& prizes) {
    std::vector<DonationGroup> groups;
    const std::vector<std::string>* previous = nullptr;
    std::int32_t counter = 1;
    static const std::vector<std::string> kEmpty;
    previous = &kEmpty;
    for (std::uint32_t rank = 1; rank <= donors.size(); ++rank) {
        const std::vector<std::string>& current = PrizesOf(prizes, rank);
        const AllianceResearchDonationDetails& donor = donors[rank - 1];
        if (current == *previous) {
            // Joins the group above; donors before the first prize form group 0, which shows nothing.
            if (!groups.empty() && groups.back().counter == counter - 1)
                groups.back().donors.push_back(donor);
            continue;
        }
        groups.push_back({counter, current, {donor}});
        ++counter;
        previous = &current;
    }
    return groups;
}

}  // namespace mail::report_views

void UMailReportAllianceDonations::Open() {
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentReport) return;
    auto stored = std::dynamic_pointer_cast<ReportAllianceResearchDonations>(
        Game::Instance().MailThreads.Get(reports->CurrentReport->ThreadId));
    if (!stored) return;
    _currentReport = stored;
    Set();
    mail::GameMail::MarkThreadsAsRead(_currentReport);
}

void UMailReportAllianceDonations::Set() {
    if (!_currentReport) return;
    if (UIReportComponentDescription* description = _description.Get())
        description->Set(_currentReport.get());
    SceneObject* root = _allianceDonationsContent.Get();
    if (root == nullptr) return;
    auto children = root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    const float width = root->GetComponent<RectTransform>()->sizeDelta.x;
    for (const auto& group :
         mail::report_views::DonationGroups(_currentReport->DonationsDetails, _currentReport->Prizes())) {
        SceneObject* section =
            views::MakeRect("Prize Group " + std::to_string(group.counter), root, {width, 0});
        section->AddComponent<Image>()->color = kDonationsSection;
        RowLabel("Rank", *section, width - 40, 50, 30)->text =
            "<b>" +
            Utils::ReplaceAll(texts::Term("AllianceResearchRankingsReportRankPrizes"), "{RANK_ID}",
                              std::to_string(group.counter)) +
            "</b>";
        std::string prizes;
        for (const std::string& id : group.prizes) prizes += (prizes.empty() ? "" : ", ") + PrizeName(id);
        RowLabel("Prizes", *section, width - 40, 44, 26)->text = prizes;
        std::size_t index = 0;
        for (const AllianceResearchDonationDetails& donor : group.donors) {
            Text* row = RowLabel("Donor " + std::to_string(index++), *section, width - 80, 44, 26);
            row->text = std::to_string(donor.Rank) + ". " + Utils::EscapeRichText(donor.Name) + "  " +
                        texts::Term("Points") + ": <color=#3f9117>" +
                        Utils::FormatNumber(static_cast<std::int64_t>(donor.Points)) + "</color>";
            mail::report_views::RowSeparator(*row, &donor == &group.donors.back());
        }
        section->GetComponent<RectTransform>()->sizeDelta.y = StackChildren(*section, 4) + 10;
    }
    StackChildren(*root, 16);
    if (SceneObject* content = _content.Get()) StackChildren(*content, 20);
}

std::vector<std::vector<std::string>> UMailReportAllianceDonations::Sections() const {
    std::vector<std::vector<std::string>> sections;
    if (SceneObject* root = _allianceDonationsContent.Get())
        for (SceneObject* section : root->Children()) {
            std::vector<std::string> lines;
            for (SceneObject* child : section->Children())
                if (const Text* text = child->GetComponent<Text>()) lines.push_back(text->text);
            sections.push_back(std::move(lines));
        }
    return sections;
}

UMailReportAllianceDonations* UMailReportAllianceDonations::Build(SceneObject& parent, Vector2 size,
                                                                  const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = kDonationsPage;
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UMailReportAllianceDonations>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    view->_content = Weak<SceneObject>(content);
    const float width = size.x - 60;
    auto* description = UIReportComponentDescription::Build(*content, width, 160);
    view->_description = Weak<UIReportComponentDescription>(description);
    view->_componentDescription = description->_text;
    view->_allianceDonationsContent = Weak<SceneObject>(views::MakeRect("Donations", content, {width, 0}));
    return view;
}

}  // namespace bluegray

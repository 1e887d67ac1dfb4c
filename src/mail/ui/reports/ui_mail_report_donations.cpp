#include "mail/ui/reports/ui_mail_report_donations.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <system_error>

#include "foundation/engine/ports.hpp"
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
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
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

// The item id of a prize text: the text without the double quotes at its ends.
std::string PrizeId(std::string id) {
    while (!id.empty() && id.front() == '"') id.erase(id.begin());
    while (!id.empty() && id.back() == '"') id.pop_back();
    return id;
}

// The catalogue's own definition of a prize; none for an id it does not know.
std::shared_ptr<Item> PrizeDefinition(const std::string& id) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size()) return nullptr;
    return Ports::Get<ItemCataloguePort>().GetItemConfig(number);
}

constexpr float kPrizeCell = 200;
constexpr float kPrizeGap = 16;
constexpr float kDonorRow = 48;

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

// A prize group.

void UIReportComponentDonations::Clear() {
    if (SceneObject* content = _playerContent.Get()) {
        auto children = content->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    }
    for (const Weak<SceneObject>& cell : _items)
        if (SceneObject* object = cell.Get()) object->SetActive(false);
    prizes_.clear();
}

void UIReportComponentDonations::OnEnable() {
    Clear();
}

SceneObject* UIReportComponentDonations::AddPrizeCell() {
    SceneObject* cell =
        Ports::Get<RewardCellsPort>().BuildPrizeItemCell(Object(), "Prize " + std::to_string(_items.size()));
    if (cell == nullptr) return nullptr;
    if (auto* rect = cell->GetComponent<RectTransform>()) rect->sizeDelta = {kPrizeCell, kPrizeCell};
    cell->SetActive(false);
    _items.emplace_back(cell);
    return cell;
}

void UIReportComponentDonations::Set(
    const std::vector<std::string>& prizes, std::int32_t prizeRankCounter,
    const std::vector<AllianceResearchDonationDetails>& contributorsPerPrizeRank) {
    Clear();
    views::SetText(_rankLabel, "<b>" +
                                   Utils::ReplaceAll(texts::Term("AllianceResearchRankingsReportRankPrizes"),
                                                     "{RANK_ID}", std::to_string(prizeRankCounter)) +
                                   "</b>");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // A group with more prizes than the section's cells gets a cell more for each.
        SceneObject* cell = i < _items.size() ? _items[i].Get() : AddPrizeCell();
        IItemCell* view = cell != nullptr ? cell->GetComponent<IItemCell>() : nullptr;
        if (view == nullptr) continue;
        cell->SetActive(true);
        const std::string id = PrizeId(prizes[i]);
        if (const std::shared_ptr<Item> definition = PrizeDefinition(id)) {
            view->SetData(definition, false, true, false);
            prizes_.push_back(Utils::EscapeRichText(definition->GetTitle()));
        } else {  // an id the catalogue does not know
            view->SetDataForItemsWithNoId(id, 0, "", IItemCell::kCommonRarity, true, id, false);
            prizes_.push_back(Utils::EscapeRichText(id));
        }
    }
    SceneObject* content = _playerContent.Get();
    if (content != nullptr) {
        std::size_t index = 0;
        for (const AllianceResearchDonationDetails& contributor : contributorsPerPrizeRank)
            mail::report_views::ValuesRow("Donor " + std::to_string(index++), *content, width_ - 40,
                                          kDonorRow, 26, true)
                ->SetForReportAllianceResearchDonation(contributor,
                                                       &contributor == &contributorsPerPrizeRank.back());
    }
    Fit();
}

void UIReportComponentDonations::Fit() {
    const auto place = [](SceneObject& part, float x, float y) {
        auto* rect = part.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {x, -y};
    };
    float y = 10;
    if (Text* rank = _rankLabel.Get()) {
        place(rank->Object(), 0, y);
        y += 50 + 6;
    }
    // The prize cells in rows, centred, as many a row as the width holds.
    std::vector<SceneObject*> shown;
    for (const Weak<SceneObject>& cell : _items)
        if (SceneObject* object = cell.Get(); object != nullptr && object->ActiveSelf())
            shown.push_back(object);
    const auto perRow = std::max<std::size_t>(
        1, static_cast<std::size_t>((width_ - 40 + kPrizeGap) / (kPrizeCell + kPrizeGap)));
    for (std::size_t first = 0; first < shown.size(); first += perRow) {
        const std::size_t count = std::min(perRow, shown.size() - first);
        const float rowWidth =
            static_cast<float>(count) * kPrizeCell + static_cast<float>(count - 1) * kPrizeGap;
        for (std::size_t i = 0; i < count; ++i)
            place(*shown[first + i],
                  -rowWidth / 2 + kPrizeCell / 2 + static_cast<float>(i) * (kPrizeCell + kPrizeGap), y);
        y += kPrizeCell + kPrizeGap;
    }
    if (SceneObject* content = _playerContent.Get()) {
        place(*content, 0, y);
        y += StackChildren(*content, 4);
    }
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = y + 10;
}

UIReportComponentDonations* UIReportComponentDonations::Build(SceneObject& parent, float width,
                                                              const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, {width, 0});
    root->AddComponent<Image>()->color = kDonationsSection;
    auto* section = root->AddComponent<UIReportComponentDonations>();
    section->width_ = width;
    section->_rankLabel = Weak<Text>(RowLabel("Rank", *root, width - 40, 50, 30));
    for (std::size_t i = 0; i < kPrizeCells; ++i) section->AddPrizeCell();
    section->_playerContent = Weak<SceneObject>(views::MakeRect("Donors", root, {width - 40, 0}));
    return section;
}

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
        UIReportComponentDonations* section =
            UIReportComponentDonations::Build(*root, width, "Prize Group " + std::to_string(group.counter));
        section->Set(group.prizes, group.counter, group.donors);
    }
    StackChildren(*root, 16);
    if (SceneObject* content = _content.Get()) StackChildren(*content, 20);
}

std::vector<UIReportComponentDonations*> UMailReportAllianceDonations::Groups() const {
    std::vector<UIReportComponentDonations*> groups;
    if (SceneObject* root = _allianceDonationsContent.Get())
        for (SceneObject* section : root->Children())
            if (auto* group = section->GetComponent<UIReportComponentDonations>()) groups.push_back(group);
    return groups;
}

std::vector<std::vector<std::string>> UMailReportAllianceDonations::Sections() const {
    std::vector<std::vector<std::string>> sections;
    for (const UIReportComponentDonations* group : Groups()) {
        std::vector<std::string> lines{group->_rankLabel.Get() ? group->_rankLabel.Get()->text : ""};
        std::string prizes;
        for (const std::string& prize : group->Prizes()) prizes += (prizes.empty() ? "" : ", ") + prize;
        lines.push_back(prizes);
        for (std::string& donor : mail::report_views::ValuesRowTexts(group->_playerContent.Get()))
            lines.push_back(std::move(donor));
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

/*
 * Draws a player's titles in two forms: a small badge that another view places, and a popup with
 * one row per title. Titles travel as pairs, kingdom first and title second, and that order must
 * hold from Open through Set to each row, since both halves are plain integers. Open hands the
 * screen opener a callback that runs Set on the popup; Set clears the list, builds a row for each
 * pair and sizes the scroll content. Terms, icons, colours and bonus texts come from
 * profile::titles.
 */
#include "profile/window/ui_modal_player_titles.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/vanity/profile_titles.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// A byte above 127 can be a negative char, which std::toupper must not be given; the cast to
// unsigned char brings it into 128 to 255 first.
std::string CapitalTitle(std::int32_t kingdom, std::int32_t title) {
    std::string text = texts::Term(profile::titles::TitleTerm(kingdom, title));
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// ---- the badge

void UIPlayerProfileTitle::Set(std::int32_t kingdom, std::int32_t title) {
    views::SetText(_title, profile::titles::BadgeText(kingdom, title));
    // The colour depends on the title alone, while the text and the icon also take the kingdom.
    if (Image* background = _background.Get())
        background->color = Utils::HexToColor(profile::titles::BadgeColor(title));
    if (Image* icon = _icon.Get()) icon->spriteName = profile::titles::TitleIcon(kingdom, title);
}

UIPlayerProfileTitle* UIPlayerProfileTitle::Build(SceneObject& parent, const std::string& name, float x,
                                                  float y) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {kWidth, kHeight}, {x, y});
    auto* badge = root->AddComponent<UIPlayerProfileTitle>();
    auto* background = root->AddComponent<Image>();
    background->spriteName = "title_badge";
    badge->_background = Weak<Image>(background);
    // At width 300 the icon's centre is -150 + 36 = -114, so it spans -142 to -86. The label
    // below, 220 wide around 30, starts at -80 and leaves the icon clear.
    badge->_icon = Weak<Image>(Picture("Icon", root, {56, 56}, {-kWidth / 2 + 36, 0}));
    Text* title = Label("Title", root, {kWidth - 80, kHeight - 10}, {30, 0}, 22);
    // A long term shrinks from 22 down to 12 to stay within the badge.
    title->enableAutoSizing = true;
    title->fontSizeMin = 12;
    title->fontSizeMax = 22;
    badge->_title = Weak<Text>(title);
    return badge;
}

// ---- the modal's rows

std::string UIModalTitlesItem::GetTitleBonusesString(std::int32_t kingdomId, std::int32_t titleId) {
    return profile::titles::TitleBonusesString(kingdomId, titleId);
}

void UIModalTitlesItem::Set(std::int32_t kingdomId, std::int32_t titleId) {
    views::SetText(_title, CapitalTitle(kingdomId, titleId));
    // Only this line turns the id into its display number; the title, icon and bonuses are looked
    // up with the raw id.
    views::SetText(_kingdom, texts::Term("Kingdom") + ": " +
                                 Utils::FormatNumber(KingdomsHandler::GetDisplayKingdomId(kingdomId)));
    if (Image* icon = _icon.Get()) icon->spriteName = profile::titles::TitleIcon(kingdomId, titleId);
    views::SetText(_bonuses, GetTitleBonusesString(kingdomId, titleId));
    // A title without bonuses hides the label, so a row that is set again shows no leftover text.
    views::Show(_bonuses, !GetTitleBonusesString(kingdomId, titleId).empty());
}

UIModalTitlesItem* UIModalTitlesItem::Build(SceneObject& parent, const std::string& name, float y) {
    using namespace views;
    // The row is drawn 20 units lower than its kHeight step, which leaves the gap between
    // neighbours.
    SceneObject* root = MakeRect(name, &parent, {900, kHeight - 20}, {0, y});
    // A plain white row: the bonus lines are black and green.
    auto* background = root->AddComponent<Image>();
    background->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    auto* item = root->AddComponent<UIModalTitlesItem>();
    item->_icon = Weak<Image>(Picture("Icon", root, {150, 150}, {-350, 0}));
    const Color ink{0.12f, 0.1f, 0.08f, 1.0f};
    item->_title = Weak<Text>(Label("Title", root, {620, 50}, {90, 85}, 30, ink));
    item->_kingdom = Weak<Text>(Label("Kingdom", root, {620, 40}, {90, 40}, 24, ink));
    Text* bonuses = Label("Bonuses", root, {620, 130}, {90, -45}, 22, ink);
    // The bonus text can run to several lines, so its size drops from 22 to 12 before it outgrows
    // the row.
    bonuses->enableAutoSizing = true;
    bonuses->fontSizeMin = 12;
    bonuses->fontSizeMax = 22;
    item->_bonuses = Weak<Text>(bonuses);
    return item;
}

// ---- the modal

void UIModalPlayerTitles::Awake() {
    SimpleTweenScreen::Awake();
    const Weak<UIModalPlayerTitles> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            // The popup and its screen manager are both looked up at tap time; if either is gone,
            // the tap does nothing.
            UIModalPlayerTitles* modal = self.Get();
            ScreenManager* screens = modal != nullptr ? modal->screenManager.Get() : nullptr;
            if (screens != nullptr) screens->Hide();
        });
    }
}

void UIModalPlayerTitles::Set(const std::string& userName,
                              const std::vector<std::pair<std::int32_t, std::int32_t>>& titles) {
    // Without its container the popup is left as it is, the header included.
    SceneObject* container = _container.Get();
    if (container == nullptr) return;
    // Clearing comes before the return for an empty list, so a player without titles does not
    // inherit an earlier player's rows. Each row is hidden first so that none shows beside the new
    // ones if its removal comes later.
    for (SceneObject* child : container->Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    views::SetText(_header, Utils::EscapeRichText(userName));
    if (titles.empty()) return;
    // The first row's top edge lies at 600, half of the 1200 minimum height below. With rows of
    // 260 the centres run 470, 210, -50 and so on.
    float y = 600 - UIModalTitlesItem::kHeight / 2;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        UIModalTitlesItem* item = UIModalTitlesItem::Build(*container, "Title " + std::to_string(i), y);
        item->Set(titles[i].first, titles[i].second);
        y -= UIModalTitlesItem::kHeight;
    }
    // The content grows only when the rows need it: four rows take 1040 and keep the 1200 minimum,
    // five take 1300.
    if (auto* rect = container->GetComponent<RectTransform>())
        rect->sizeDelta = {900,
                           std::max(1200.0f, UIModalTitlesItem::kHeight * static_cast<float>(titles.size()))};
}

// The callback holds its own copies of the name and the titles, so it does not depend on the
// caller's arguments still existing when it runs.
void UIModalPlayerTitles::Open(const std::string& userName,
                               const std::vector<std::pair<std::int32_t, std::int32_t>>& titles) {
    screen_opener::Open<UIModalPlayerTitles>(
        kScreenName, false, screen_opener::StepText("Set", userName, titles),
        [userName, titles](UIModalPlayerTitles& modal) { modal.Set(userName, titles); });
}

SceneObject* UIModalPlayerTitles::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalPlayerTitles>(parent, body);
    Text* header = Label("Header", body, {760, 90}, {0, 680}, 42);
    header->alignment = Text::Alignment::Center;
    modal->_header = Weak<Text>(header);
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 680}, "X"));
    ScrollRect* scroll = MakeVerticalScroll("Titles", body, {940, 1240}, {0, -40}, 900);
    // Rows go under the scroll's content object, the one whose height Set changes, and not under
    // the scroll view itself.
    modal->_container = Weak<SceneObject>(&scroll->content.Get()->Object());
    return &modal->Object();
}

}  // namespace bluegray

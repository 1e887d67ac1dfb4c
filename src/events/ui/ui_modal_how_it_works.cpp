/*
 * Shows a help page in a popup: a title, a text, an optional list of label and value rows, and an
 * optional action button. Each public setter obtains a how_it_works::Page, clears what the last
 * page left, sets the button and passes the page to Show. Show only adds rows, copied from two
 * hidden templates made in Build, so Clear has to run before it. The event given to Set is kept
 * and later answers GetEventShopRules.
 */
#include "events/ui/ui_modal_how_it_works.hpp"

#include <utility>

#include "foundation/text/interface_utils.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widget_layer/ui_list_rows.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// Shared by the templates, the step between rows and the height of the scrolled content; the three
// must match or rows would overlap or be cut off.
constexpr float kHowRowHeight = 56;

// Anchors the row to the top centre of the content and places its middle half a row below its
// slot's top: index 0 lands at -28, index 1 at -84, index 2 at -140.
void HowPlaceRow(SceneObject& row, std::size_t index) {
    if (auto* rect = row.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, -kHowRowHeight * (static_cast<float>(index) + 0.5f)};
    }
}

}  // namespace

void UIModalHowItWorks::Clear() {
    // Removes the action of the previous page; otherwise the listeners would add up and one click
    // would run old actions too.
    if (Button* button = _button.Get()) button->onClick.RemoveAllListeners();
    if (SceneObject* holder = _contentHolder.Get()) {
        if (ScrollRect* rows = holder->GetComponent<ScrollRect>();
            rows != nullptr && rows->content.Get() != nullptr) {
            for (SceneObject* row : rows->content.Get()->Object().Children()) {
                // Switched off before being destroyed, so Rows, which lists only active children,
                // drops the row at once whether or not the object is already gone.
                row->SetActive(false);
                Destroy(row);
            }
        }
        holder->SetActive(false);
    }
}

// Returns plain pointers that own nothing and must not be used after the next Clear. The result is
// empty when the holder or its scroll content is missing.
std::vector<SceneObject*> UIModalHowItWorks::Rows() const {
    std::vector<SceneObject*> rows;
    SceneObject* holder = _contentHolder.Get();
    ScrollRect* scroll = holder != nullptr ? holder->GetComponent<ScrollRect>() : nullptr;
    if (scroll == nullptr || scroll->content.Get() == nullptr) return rows;
    for (SceneObject* row : scroll->content.Get()->Object().Children())
        if (row->ActiveSelf()) rows.push_back(row);
    return rows;
}

// Title and text are written before the holder is checked, so they appear even if the row area is
// missing. A page without textSet leaves the text label untouched.
void UIModalHowItWorks::Show(const how_it_works::Page& page) {
    views::SetText(_title, page.title);
    if (page.textSet) views::SetText(_content, page.text);
    SceneObject* holder = _contentHolder.Get();
    ScrollRect* scroll = holder != nullptr ? holder->GetComponent<ScrollRect>() : nullptr;
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (holder == nullptr || content == nullptr) return;
    holder->SetActive(page.showRows);
    // Counts the rows placed, not the rows of the page, so a row skipped for lack of its template
    // leaves no gap and adds no height.
    std::size_t index = 0;
    for (const how_it_works::Row& row : page.rows) {
        SceneObject* copy = nullptr;
        if (row.header) {
            UIComponentListHeader* prefab = _headerRow.Get();
            if (prefab == nullptr) continue;
            copy = InstantiateWithReferences(prefab->Object(), &content->Object());
            copy->GetComponent<UIComponentListHeader>()->Set(row.label);
        } else {
            UIComponentDynamicValuesRow* prefab = _dynamicRow.Get();
            if (prefab == nullptr) continue;
            copy = InstantiateWithReferences(prefab->Object(), &content->Object());
            auto* values = copy->GetComponent<UIComponentDynamicValuesRow>();
            values->SetForWheelEventChances(row.label, row.value);
            // A slot without a chance shows no value rather than a lone "%".
            if (row.value.empty()) views::SetText(values->_greenText, "");
        }
        copy->SetActive(true);
        HowPlaceRow(*copy, index++);
    }
    // The height follows the rows placed: 8 rows need 448 and fit in the 500 high view, 9 need 504
    // and scroll.
    content->sizeDelta.y = kHowRowHeight * static_cast<float>(index);
    // 1 is the top. It is set after the height, because the position is a fraction of the
    // scrollable range.
    scroll->SetVerticalNormalizedPosition(1);
}

// An empty action means a page without a button. The shared pointer is kept, so the event stays
// alive for GetEventShopRules after the caller lets go of it.
void UIModalHowItWorks::Set(std::shared_ptr<GameEvent> gameEvent, const std::string& eventType,
                            std::function<void()> action, const std::string& buttonLabel) {
    _gameEvent = std::move(gameEvent);
    // Has to come before the listener is added below, since Clear removes all listeners from the
    // button.
    Clear();
    const bool withAction = static_cast<bool>(action);
    views::Show(_button, withAction);
    if (Button* button = _button.Get(); button != nullptr && withAction)
        button->onClick.AddListener(std::move(action));
    views::SetText(_buttonLabel, buttonLabel);
    how_it_works::Page page;
    if (_gameEvent) {
        page = how_it_works::EventPage(*_gameEvent, eventType);
    } else {
        log::Warn("[events] the how-it-works help was opened without an event");
        // Without an event the window still opens with the default title, and the kept event is
        // now null, so GetEventShopRules returns an empty string.
        page = how_it_works::Page{texts::Term(how_it_works::DefaultTitleTerm), {}};
    }
    Show(page);
    // The delayed scroll concerns only the text area; Show has already moved the rows to their
    // top.
    if (!page.textSet) return;
    Weak<UIModalHowItWorks> self(this);
    // Runs on unscaled time, so a paused or slowed game does not hold it back. The modal is held
    // weakly because it may be gone when the timer fires.
    _scrollTop = After(
        0.1,
        [self] {
            UIModalHowItWorks* modal = self.Get();
            if (ScrollRect* scroll = modal != nullptr ? modal->_scrollRect.Get() : nullptr)
                scroll->SetVerticalNormalizedPosition(1);
        },
        TimerOptions{TimeMode::Unscaled});
}

void UIModalHowItWorks::SetFixedPage(ModalType type, const std::string& param) {
    const std::optional<how_it_works::Page> page = how_it_works::FixedPage(type, param);
    // A type without a fixed page returns before Clear, so the window keeps its present content
    // and button.
    if (!page) return;
    Clear();
    views::Show(_button, false);
    Show(*page);
}

// Like the two setters after it, this always has a page, so it can clear at once. None of them
// touches the kept event: GetEventShopRules goes on answering for the event of the last Set.
void UIModalHowItWorks::SetConversionPath() {
    Clear();
    views::Show(_button, false);
    Show(how_it_works::ConversionPath());
}

void UIModalHowItWorks::SetEventStorePack() {
    Clear();
    views::Show(_button, false);
    Show(how_it_works::EventStorePack());
}

void UIModalHowItWorks::SetMiniWonderEvent() {
    Clear();
    views::Show(_button, false);
    Show(how_it_works::MiniWonderEvent());
}

std::string UIModalHowItWorks::GetEventShopRules() const {
    return _gameEvent ? how_it_works::GetEventShopRules(*_gameEvent) : std::string();
}

SceneObject* UIModalHowItWorks::Build(SceneObject& parent) {
    using namespace views;
    // Over the window that asked for the help, which stays open below.
    auto* modal = BuildPopupRoot<UIModalHowItWorks>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {980, 1560});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    modal->_title = Weak<Text>(Label("Title", body, {760, 80}, {0, 710}, 40, Utils::HexToColor("FFCE54")));
    Button* close = MakeButton("Close", body, {90, 90}, {430, 720}, "X");
    modal->_closeButton = Weak<Button>(close);
    // A close button of the canvas screens: it also answers the back key, which the window
    // manager's own back key leaves to the screen on top.
    close->Object().AddComponent<UICloseWindowButton>();

    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {900, 820}, {0, 240});
    modal->_scrollRect = Weak<ScrollRect>(scroll);
    RectTransform* scrollContent = scroll->content.Get();
    scrollContent->sizeDelta.y = 820;
    // The text is 800 high in a content of 820; with the top anchor set below, -410 centres it and
    // leaves 10 above and below.
    Text* content = Label("Content", &scrollContent->Object(), {880, 800}, {0, -410}, 28);
    if (auto* rect = content->rectTransform()) rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // Show does not change the height of this content, so a long text is fitted by shrinking the
    // font from 28 down to 12.
    content->enableAutoSizing = true;
    content->fontSizeMin = 12;
    content->fontSizeMax = 28;
    modal->_content = Weak<Text>(content);

    ScrollRect* rows = MakeVerticalScroll("Content Holder", body, {900, 500}, {0, -400});
    modal->_contentHolder = Weak<SceneObject>(&rows->Object());
    // Stays hidden until Show gets a page with showRows set.
    rows->Object().SetActive(false);

    Button* action = MakeButton("Button", body, {420, 110}, {0, -705}, std::string(), 30);
    modal->_button = Weak<Button>(action);
    modal->_buttonLabel = Weak<Text>(Caption(action));
    // Starts hidden and without a caption; Set shows it when an action is given and writes the
    // label.
    action->Object().SetActive(false);

    SceneObject* templates = MakeRect("Templates", body);
    // The inactive parent keeps the templates out of sight, while Show can still copy them into
    // the rows' content.
    templates->SetActive(false);
    SceneObject* headerObject = MakeRect("Header Row", templates, {900, kHowRowHeight});
    auto* header = headerObject->AddComponent<UIComponentListHeader>();
    header->_title = Weak<Text>(Label("Title", headerObject, {860, kHowRowHeight}, {0, 0}, 30));
    modal->_headerRow = Weak<UIComponentListHeader>(header);
    SceneObject* rowObject = MakeRect("Chance Row", templates, {900, kHowRowHeight});
    auto* row = rowObject->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName = Weak<Text>(Label("Name", rowObject, {680, kHowRowHeight}, {-100, 0}, 26));
    // Name and value share the 900 wide row: the name spans -440 to 240 and the value 260 to 440,
    // so a long name has its own space beside the value.
    row->_greenText = Weak<Text>(
        Label("Chance", rowObject, {180, kHowRowHeight}, {350, 0}, 26, Utils::HexToColor("7CD34A")));
    modal->_dynamicRow = Weak<UIComponentDynamicValuesRow>(row);
    return root;
}

}  // namespace bluegray

/*
 * Shows, fills, places and removes tooltips, each an instantiated copy of a style object. A
 * trigger asks the manager found in the scene; Show clears the tooltips that must give way, builds
 * an inactive copy and adds an entry for it, and a routine activates the copy one frame later and
 * runs the show steps. The list of entries, oldest first, is the shared state. Removals go through
 * Remove, which leaves the dismiss area alone, so callers bring that up to date afterwards.
 */
#include "platform/widgets/tooltip.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void TooltipTrigger::ShowTooltip() {
    if (TooltipManager* manager = TooltipManager::Instance()) {
        manager->Show(*this);
    } else {
        log::Warn("a tooltip cannot show: there is no tooltip manager");
    }
}

// Searched for on each call and not kept, so the result can be null whenever the scene has no
// manager.
TooltipManager* TooltipManager::Instance() {
    return FindObjectOfType<TooltipManager>();
}

// An unknown name gives an empty handle, which lets Show go on to the default style.
Weak<SceneObject> TooltipManager::Style(const std::string& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second : Weak<SceneObject>();
}

Weak<SceneObject> TooltipManager::StyleNamed(const std::string& name) {
    const TooltipManager* manager = Instance();
    return manager != nullptr ? manager->Style(name) : Weak<SceneObject>();
}

namespace {

// A placeholder's name: a letter, then letters, digits or underscores ("BodyText", "Title_2").
bool IsPlaceholderName(std::string_view name) {
    // The casts matter: the character tests of the C library are undefined for negative values,
    // which a plain char of a UTF-8 text can have.
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

// One pass from left to right; inserted values are not scanned again, so a "%" in a value stays as
// it is. With Max = 8, "50% of %Max%" first tries the name " of ", keeps that "%" as text, then
// reads "Max" and gives "50% of 8". "%%" is no escape: "100%%" comes out unchanged.
std::string TooltipManager::Substitute(const std::string& templateText,
                                       const std::map<std::string, std::string>& parameters) {
    std::string out;
    std::size_t at = 0;
    while (at < templateText.size()) {
        const std::size_t open = templateText.find('%', at);
        if (open == std::string::npos) break;
        const std::size_t close = templateText.find('%', open + 1);
        // A "%" without a partner is plain text; the append after the loop copies it with the
        // rest.
        if (close == std::string::npos) break;
        out.append(templateText, at, open - at);
        const std::string name = templateText.substr(open + 1, close - open - 1);
        // The parameters are asked before the name rule, so a key that is no proper placeholder
        // name, such as one with a space, still works.
        const auto found = parameters.find(name);
        if (found != parameters.end()) {
            out += found->second;
            at = close + 1;
        } else if (IsPlaceholderName(name)) {
            // A placeholder the trigger gives no value: shown empty, never as "%BodyText%".
            at = close + 1;
        } else {
            // Not a parameter: the first "%" is plain text, the second may open a placeholder.
            out += '%';
            at = open + 1;
        }
    }
    out.append(templateText, at, std::string::npos);
    return out;
}

// The newest tooltip whose copy still exists, even if it is still waiting for its frame. The
// pointer leads into the list and holds only until that entry is removed.
const DisplayedTooltip* TooltipManager::Current() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->shown.root) return &it->shown;
    return nullptr;
}

std::vector<const DisplayedTooltip*> TooltipManager::Shown() const {
    std::vector<const DisplayedTooltip*> shown;
    for (const Entry& entry : entries_)
        if (entry.shown.root) shown.push_back(&entry.shown);
    return shown;
}

// Returns the centre of the tooltip, with y growing upwards. Take a control from y 100 to 140, a
// tooltip 20 high and a gap of 10: Above puts the centre at 160. If the bounds end at 165, the top
// edge at 170 leaves them, so it goes Below, with the centre at 80.
Vector2 TooltipManager::Place(Rect control, Vector2 size, TooltipPosition position,
                              TooltipAlignment alignment, float gap, Rect bounds) {
    // Bounds without width or height mean no limits: no change of side and no clamping.
    const bool fenced = bounds.width > 0 && bounds.height > 0;
    const Vector2 low = control.min();
    const Vector2 high = control.max();
    // A side that leaves the bounds gives way to the opposite one.
    if (fenced) {
        switch (position) {
            case TooltipPosition::Above:
                if (high.y + gap + size.y > bounds.max().y) position = TooltipPosition::Below;
                break;
            case TooltipPosition::Below:
                if (low.y - gap - size.y < bounds.y) position = TooltipPosition::Above;
                break;
            case TooltipPosition::Left:
                if (low.x - gap - size.x < bounds.x) position = TooltipPosition::Right;
                break;
            case TooltipPosition::Right:
                if (high.x + gap + size.x > bounds.max().x) position = TooltipPosition::Left;
                break;
        }
    }
    // The control's centre is the start value; the branches replace the axis that leads away from
    // the control, and the other axis only for Start and End.
    Vector2 at = control.center();
    const bool sideways = position == TooltipPosition::Left || position == TooltipPosition::Right;
    if (sideways) {
        at.x = position == TooltipPosition::Left ? low.x - gap - size.x / 2 : high.x + gap + size.x / 2;
        // Start is the top for a tooltip beside the control.
        if (alignment == TooltipAlignment::Start) at.y = high.y - size.y / 2;
        if (alignment == TooltipAlignment::End) at.y = low.y + size.y / 2;
    } else {
        at.y = position == TooltipPosition::Above ? high.y + gap + size.y / 2 : low.y - gap - size.y / 2;
        if (alignment == TooltipAlignment::Start) at.x = low.x + size.x / 2;
        if (alignment == TooltipAlignment::End) at.x = high.x - size.x / 2;
    }
    if (fenced) {
        // Inside the bounds; one larger than them is centred on them.
        const auto inside = [](float value, float from, float to, float half) {
            // With bounds 0 to 100 and half size 30, a value of 10 becomes 30. With half size 60
            // the limits would be 60 and 40, and clamp is undefined for limits in the wrong order,
            // hence the middle, 50.
            return from + half > to - half ? (from + to) / 2 : std::clamp(value, from + half, to - half);
        };
        at.x = inside(at.x, bounds.x, bounds.max().x, size.x / 2);
        at.y = inside(at.y, bounds.y, bounds.max().y, size.y / 2);
    }
    return at;
}

namespace {

// The world rectangle of `rect` as drawn.
Rect TooltipWorldRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Rotation or a negative scale can put any corner lowest or leftmost, so all four are
    // compared; a rotated control gives its upright bounding box.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void TooltipManager::Show(TooltipTrigger& trigger) {
    // A disabled trigger returns before anything is removed, so tooltips already showing stay.
    if (!trigger.options.enabled) return;
    // The ordinary tooltip gives way to any other; one that stays open only to its own next showing.
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first because Remove erases the current entry; erasing from a list leaves other
        // iterators valid.
        const auto next = std::next(it);
        if (!it->shown.staysOpen || it->shown.trigger.Get() == &trigger.Object()) Remove(it);
        it = next;
    }
    // Needed here because the return below, when no style is found, comes after the old tooltips
    // are gone.
    UpdateDismissArea();
    // The trigger's own style object goes first, then its named style, then the default; an empty
    // handle or unknown name moves on to the next.
    Weak<SceneObject> style = trigger.tooltipStyle;
    if (!style && !trigger.options.styleName.empty()) style = Style(trigger.options.styleName);
    if (!style) style = defaultStyle;
    SceneObject* source = style.Get();
    if (!source) return;
    const TooltipOptions& options = trigger.options;
    const std::map<std::string, std::string>& parameters = trigger.Parameters();
    SceneObject* holder = container ? container.Get() : &Object();
    SceneObject* copy = InstantiateWithReferences(*source, holder);
    // Stays inactive while it is filled and placed; ShowRoutine activates it.
    copy->SetActive(false);
    Entry entry;
    entry.shown.root = Weak<SceneObject>(copy);
    entry.shown.trigger = Weak<SceneObject>(&trigger.Object());
    entry.shown.staysOpen = options.staysOpen;
    entry.blocking = options.blocking;
    for (TooltipTextField* field : copy->GetComponentsInChildren<TooltipTextField>(true)) {
        if (Text* label = field->Object().GetComponent<Text>()) {
            label->text = Substitute(field->templateText, parameters);
            // The entry keeps the template with its placeholders; the label holds the filled text.
            entry.shown.textFields.push_back({Weak<Text>(label), field->templateText});
            // The limit only narrows: at 200, a field of 300 becomes 200 and one of 150 stays.
            // Zero or less means no limit.
            if (options.maxTextWidth > 0) {
                if (RectTransform* fieldRect = field->Object().GetComponent<RectTransform>())
                    fieldRect->sizeDelta.x = std::min(fieldRect->sizeDelta.x, options.maxTextWidth);
            }
        }
    }
    for (TooltipImageField* field : copy->GetComponentsInChildren<TooltipImageField>(true)) {
        const auto value = parameters.find(field->parameter);
        // Without a value the image keeps the style's sprite, unlike a text placeholder, which
        // becomes empty.
        if (Image* image = field->Object().GetComponent<Image>(); image && value != parameters.end())
            image->spriteName = value->second;
    }
    // Beside the control that asked, as its options place it.
    RectTransform* rect = copy->GetComponent<RectTransform>();
    const RectTransform* anchor = trigger.Object().GetComponent<RectTransform>();
    if (rect && anchor) {
        const Vector3 scale = rect->lossyScale();
        // Scaled to world units, since the control's rectangle and the bounds are compared with it
        // in world coordinates.
        const Vector2 size{rect->sizeDelta.x * scale.x, rect->sizeDelta.y * scale.y};
        const Vector2 centre =
            Place(TooltipWorldRect(*anchor), size, options.position, options.alignment, gap, bounds);
        // Place gives the centre but SetPosition moves the pivot. For a size of 60 by 20 and pivot
        // (0, 1) the difference is (-30, 10), the upper-left corner.
        const Vector2 fromCentre{(rect->pivot.x - 0.5f) * size.x, (rect->pivot.y - 0.5f) * size.y};
        rect->SetPosition({centre.x + fromCentre.x, centre.y + fromCentre.y, rect->position().z});
    }
    // The entry must be in the list before the routine looks for it; the handle is stored so that
    // Remove can stop the routine.
    entries_.push_back(std::move(entry));
    entries_.back().routine = StartRoutine(ShowRoutine(Weak<TooltipManager>(this), Weak<SceneObject>(copy)));
}

// Also removes a tooltip that stays open, as long as this trigger's object showed it.
void TooltipManager::Hide(const TooltipTrigger& trigger) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        if (it->shown.trigger.Get() == &trigger.Object()) Remove(it);
        it = next;
    }
    UpdateDismissArea();
}

void TooltipManager::Hide() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        if (!it->shown.staysOpen) Remove(it);
        it = next;
    }
    UpdateDismissArea();
}

void TooltipManager::HideAll() {
    while (!entries_.empty()) Remove(entries_.begin());
    UpdateDismissArea();
}

// Drops entries whose copy was destroyed elsewhere, and tooltips that stay open once their control
// is gone or inactive. An ordinary tooltip does not end with its control here.
void TooltipManager::LateUpdate() {
    bool removed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        const SceneObject* control = it->shown.trigger.Get();
        const bool controlGone = control == nullptr || !control->ActiveInHierarchy();
        if (!it->shown.root || (it->shown.staysOpen && controlGone)) {
            Remove(it);
            removed = true;
        }
        it = next;
    }
    if (removed) UpdateDismissArea();
}

// The routine is stopped first so that it cannot go on for a removed entry. The copy may already
// be gone, and the iterator is invalid afterwards.
void TooltipManager::Remove(std::list<Entry>::iterator entry) {
    entry->routine.Stop();
    if (SceneObject* root = entry->shown.root.Get()) Destroy(root);
    entries_.erase(entry);
}

// The area is active while at least one active tooltip is blocking and does not stay open. A copy
// still waiting for its frame does not count, so the area appears together with its tooltip.
void TooltipManager::UpdateDismissArea() {
    SceneObject* area = dismissArea.Get();
    if (area == nullptr) return;
    bool wanted = false;
    for (const Entry& entry : entries_) {
        const SceneObject* root = entry.shown.root.Get();
        wanted =
            wanted || (root != nullptr && root->ActiveSelf() && entry.blocking && !entry.shown.staysOpen);
    }
    if (area->ActiveSelf() != wanted) area->SetActive(wanted);
}

// Takes weak handles because the manager or the copy may be destroyed during the frame it waits.
Routine TooltipManager::ShowRoutine(Weak<TooltipManager> self, Weak<SceneObject> copy) {
    co_await NextFrame{};
    TooltipManager* manager = self.Get();
    SceneObject* root = copy.Get();
    if (!manager || !root) co_return;
    // Looked up by its copy after the wait, as the list may have changed meanwhile.
    const auto entry = std::find_if(manager->entries_.begin(), manager->entries_.end(),
                                    [root](const Entry& e) { return e.shown.root.Get() == root; });
    if (entry == manager->entries_.end()) co_return;
    root->SetActive(true);
    // Comes after the activation, because only active copies count for the dismiss area.
    manager->UpdateDismissArea();
    const std::vector<ShowStep> steps = manager->showSteps_;  // a step may add steps
    for (const ShowStep& step : steps) step(entry->shown);
}

}  // namespace bluegray

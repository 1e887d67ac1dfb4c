#include "ui/core/layout_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/display/draw_list.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/styled_runs.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

using display::DrawCommand;
using display::DrawList;
using Rule = LayoutProblem::Rule;

// Rounding of rectangles and of the painter's whole pixels.
constexpr float kTolerance = 1.5f;
// How much two texts may touch before they overlap.
constexpr float kOverlapSlack = 4.0f;
// A touch catcher over this share of the screen is a blocker.
constexpr float kBlockerShare = 0.75f;
// A control over this share of the screen may be covered in part (a tap-outside area).
constexpr float kLargeShare = 0.25f;
// A later fill at least this opaque hides the text beneath it.
constexpr float kHidingAlpha = 0.5f;
constexpr float kOpaque = 0.999f;
// How far a line's box may stand out of the picture it lies on, in its letters' sizes.
constexpr float kLineMargin = 0.3f;
// How far beneath a caption its value may begin, in the caption's heights.
constexpr float kValueLines = 2.5f;

// The words a term key names a text's place with: a text made of its key's words that holds one
// of them is the key shown in place of its text ("Watch ad button", "Item title"), where a key
// that says what the text says ("TryAgain", "Try again") is not.
constexpr std::array<std::string_view, 24> kRoleWords{
    "title", "subtitle", "description", "desc",   "text",         "button", "btn",    "label",
    "tip",   "tooltip",  "message",     "msg",    "notification", "info",   "state",  "error",
    "popup", "pop",      "bar",         "window", "dialog",       "tab",    "header", "placeholder"};

bool IsEmpty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool InsideX(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.x + inner.width <= outer.x + outer.width + kTolerance;
}
bool InsideY(const Rect& inner, const Rect& outer) {
    return inner.y >= outer.y - kTolerance && inner.y + inner.height <= outer.y + outer.height + kTolerance;
}
bool Inside(const Rect& inner, const Rect& outer) {
    return InsideX(inner, outer) && InsideY(inner, outer);
}

Rect Bounds(const std::array<Vector2, 4>& c) {
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string RectText(const Rect& r) {
    return fmt::format("{},{} {}x{}", std::lround(r.x), std::lround(r.y), std::lround(r.width),
                       std::lround(r.height));
}

// Relative luminance of an sRGB colour, as contrast ratios are measured.
float RelativeLuminance(Color c) {
    auto channel = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, float alpha, Color under) {
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha), 1};
}

std::string Hex(Color c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b));
}

// A text's letters and digits, lower case: what a key and its words made readable share.
std::string Squeezed(std::string_view text) {
    std::string squeezed;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) squeezed += static_cast<char>(std::tolower(u));
    }
    return squeezed;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The literal parts of a term's text around its {PLACEHOLDERS}: "Speed up {PERCENT}" gives
// "Speed up " and "".
std::vector<std::string> LiteralParts(std::string_view text) {
    std::vector<std::string> parts{std::string()};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            if (close != std::string_view::npos) {
                parts.emplace_back();
                i = close;
                continue;
            }
        }
        parts.back() += text[i];
    }
    return parts;
}

// Whether the words of a key made readable name the place of a text rather than say something:
// a word of kRoleWords, or a lone letter the splitting of a key's capitals leaves ("error t ext").
bool NamesAPlace(std::string_view words) {
    std::size_t wordCount = 0;
    bool place = false;
    std::string word;
    auto end = [&] {
        if (word.empty()) return;
        ++wordCount;
        const bool lone = word.size() == 1 && word != "a" && word != "i";
        place = place || lone || std::find(kRoleWords.begin(), kRoleWords.end(), word) != kRoleWords.end();
        word.clear();
    };
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            word += static_cast<char>(std::tolower(u));
        } else if (c != '-' || word.empty()) {
            // A hyphen inside a word joins it ("E-mail" is one word, not a lone letter and "mail").
            end();
        }
    }
    end();
    return wordCount >= 2 && place;
}

// Whether `shown` is `parts` with something in place of each placeholder between them.
bool FillsParts(std::string_view shown, const std::vector<std::string>& parts) {
    if (parts.size() == 1) return shown == parts.front();
    if (!shown.starts_with(parts.front()) || !shown.ends_with(parts.back())) return false;
    std::size_t at = parts.front().size();
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
        if (parts[k].empty()) continue;
        const std::size_t found = shown.find(parts[k], at);
        if (found == std::string_view::npos) return false;
        at = found + parts[k].size();
    }
    return at + parts.back().size() <= shown.size();
}

// A term whose text is its own key made readable and names a place ("vipTimeDialogTitle": "Vip
// time dialog title"): what the table holds until the term has its text.
struct ReadableKey {
    std::string key;
    std::vector<std::string> parts;  // of its text, trimmed
};

std::vector<ReadableKey> ReadableKeys() {
    std::vector<ReadableKey> keys;
    Localization::Instance().ForEachTerm([&](std::string_view key, std::string_view text) {
        if (text.empty()) return;
        std::vector<std::string> parts = LiteralParts(text);
        std::string literal;
        for (const std::string& part : parts) literal += part;
        if (Squeezed(literal) != Squeezed(key) || !NamesAPlace(literal)) return;
        parts.front().erase(0, parts.front().find_first_not_of(" \t\r\n"));
        parts.back().erase(parts.back().find_last_not_of(" \t\r\n") + 1);
        keys.push_back({std::string(key), std::move(parts)});
    });
    return keys;
}

bool IsSelfOrBelow(const SceneObject* candidate, const SceneObject& root) {
    for (; candidate != nullptr; candidate = candidate->Parent()) {
        if (candidate == &root) return true;
    }
    return false;
}

// Whether `object` is, or is a part of, a walking figure (LayoutCheck::kWalkerTag).
bool IsPartOfWalker(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at->CompareTag(LayoutCheck::kWalkerTag)) return true;
    }
    return false;
}

bool IsWidgetControl(const SceneObject& object) {
    return !object.GetComponents<WidgetClickReceiver>().empty();
}

bool IsCanvasControl(const SceneObject& object) {
    const auto* selectable = object.GetComponent<Selectable>();
    return selectable != nullptr && selectable->Enabled();
}

// What a clipping ancestor does to the objects below it.
struct Clip {
    enum class Kind { Mask, Scroll };
    Kind kind = Kind::Mask;
    const SceneObject* owner = nullptr;
    Rect view;     // on the screen
    Rect content;  // Scroll: the scrolled content on the screen
    bool scrollsX = false;
    bool scrollsY = false;
};

class Checker {
  public:
    explicit Checker(const SceneManager& scenes)
        : screen_{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} {
        display::BuildDrawList(scenes, {screen_.width, screen_.height}, list_);
        boxes_.reserve(list_.commands.size());
        for (std::size_t i = 0; i < list_.commands.size(); ++i) {
            const DrawCommand& command = list_.commands[i];
            boxes_.push_back(Bounds(command.corners));
            if (command.source == nullptr) continue;
            if (command.kind == DrawCommand::Kind::Fill) ownFill_.emplace(&command.source->Object(), i);
            for (const SceneObject* at = &command.source->Object(); at != nullptr; at = at->Parent()) {
                drawnBelow_.insert(at);
                lastDrawn_[at] = i;
            }
        }
        scenes_ = &scenes;
        readableKeys_ = ReadableKeys();
    }

    std::vector<LayoutProblem> Run() {
        auto visit = [this](const SceneObject& root) { VisitControls(root); };
        for (const Scene* scene : scenes_->LoadedScenes()) {
            for (const SceneObject* root : scene->GetRootObjects()) visit(*root);
        }
        for (const SceneObject* root : scenes_->DontDestroyOnLoadScene().GetRootObjects()) visit(*root);
        CheckTexts();
        for (const Scene* scene : scenes_->LoadedScenes()) {
            for (const SceneObject* root : scene->GetRootObjects()) CheckSiblingNames(*root);
        }
        for (const SceneObject* root : scenes_->DontDestroyOnLoadScene().GetRootObjects())
            CheckSiblingNames(*root);
        return std::move(problems_);
    }

  private:
    // ---- the tree ----

    void Report(const SceneObject& object, Rule rule, std::string detail) {
        for (const LayoutProblem& p : problems_) {
            if (p.object.Get() == &object && p.rule == rule) return;
        }
        LayoutProblem problem;
        problem.object = Weak<SceneObject>(const_cast<SceneObject*>(&object));
        problem.path = object.Path();
        problem.rule = rule;
        problem.detail = std::move(detail);
        problems_.push_back(std::move(problem));
    }

    // The screen a part belongs to: its outermost screen of the screen manager, else its root
    // canvas's layer (a child stretched over the whole canvas, as the start scene's overlays are)
    // or the root canvas itself, else its outermost widget-kit panel, else its root object.
    const SceneObject* Unit(const SceneObject& object) {
        if (auto found = units_.find(&object); found != units_.end()) return found->second;
        const SceneObject* screen = nullptr;
        const SceneObject* canvas = nullptr;
        const SceneObject* layer = nullptr;
        const SceneObject* panel = nullptr;
        const SceneObject* root = &object;
        const SceneObject* below = nullptr;
        const SceneObject* dialog = nullptr;
        for (const SceneObject* at = &object; at != nullptr; below = at, at = at->Parent()) {
            if (screen == nullptr && dialog == nullptr && IsDialog(*at)) dialog = at;
            if (at->GetComponent<BaseScreen>() != nullptr) screen = at;
            if (const auto* c = at->GetComponent<Canvas>(); c != nullptr && c->IsRoot()) {
                canvas = at;
                layer = below != nullptr && IsLayer(*below) ? below : nullptr;
            }
            if (at->GetComponent<WidgetPanel>() != nullptr) panel = at;
            root = at;
        }
        const SceneObject* unit = dialog   ? dialog
                                  : screen ? screen
                                  : layer  ? layer
                                  : canvas ? canvas
                                  : panel  ? panel
                                           : root;
        units_.emplace(&object, unit);
        return unit;
    }

    // Whether `cover` is a part of another screen or layer than `object`: a part of a root canvas
    // that lies outside all its layers belongs with the layers beneath it, so that a stray panel
    // over a layer's control is still its own screen's fault.
    bool Apart(const SceneObject& cover, const SceneObject& object) {
        const SceneObject* coverUnit = Unit(cover);
        const SceneObject* ownUnit = Unit(object);
        if (coverUnit == ownUnit) return false;
        // A part of the canvas itself over a part of one of its layers is not apart from it.
        return !IsSelfOrBelow(ownUnit, *coverUnit);
    }

    // A child stretched over its whole parent, with no offsets.
    static bool IsLayer(const SceneObject& object) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) return false;
        const auto near = [](Vector2 a, Vector2 b) {
            return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
        };
        return near(rect->anchorMin, {0, 0}) && near(rect->anchorMax, {1, 1}) &&
               near(rect->offsetMin(), {0, 0}) && near(rect->offsetMax(), {0, 0});
    }

    bool IsScreen(const SceneObject& unit) const {
        return unit.GetComponent<BaseScreen>() != nullptr || IsDialog(unit);
    }

    // A dialog inside a screen: a shade stretched over its parent that catches the touches (a
    // graphic over most of the screen) with controls of its own on it. Laid over the rest of its
    // screen, it is a part of its own: what it covers is meant to be covered.
    bool IsDialog(const SceneObject& object) const {
        if (object.GetComponent<BaseScreen>() != nullptr || !IsLayer(object)) return false;
        const auto* image = object.GetComponent<Image>();
        if (image == nullptr || !image->Enabled() || !image->raycastTarget || !IsBlocker(object))
            return false;
        std::function<bool(const SceneObject&)> hasControl = [&](const SceneObject& at) {
            for (const SceneObject* child : at.Children())
                if (IsCanvasControl(*child) || hasControl(*child)) return true;
            return false;
        };
        return hasControl(object);
    }

    // The control a touch on `object` goes to: the nearest one at or above it.
    static const SceneObject* ControlOf(const SceneObject& object) {
        for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
            if (IsCanvasControl(*at) || IsWidgetControl(*at)) return at;
        }
        return nullptr;
    }

    Rect CanvasRect(const SceneObject& object) const {
        const auto* rect = object.GetComponent<RectTransform>();
        const auto world = rect->GetWorldCorners();
        const Canvas* canvas = Canvas::Of(object);
        std::array<Vector2, 4> corners;
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = canvas != nullptr ? canvas->WorldToScreen(world[i]) : world[i].xy();
        return Bounds(corners);
    }

    // A full-screen touch catcher: a graphic or collider over most of the screen that is no control.
    bool IsBlocker(const SceneObject& hit) const {
        if (ControlOf(hit) != nullptr) return false;
        Rect area;
        if (hit.GetComponent<RectTransform>() != nullptr) {
            area = CanvasRect(hit);
        } else if (const auto* collider = hit.GetComponent<WidgetCollider>()) {
            area = collider->WorldBounds();
        } else {
            return false;
        }
        const Rect on = Intersect(area, screen_);
        return on.width * on.height >= kBlockerShare * screen_.width * screen_.height;
    }

    // The clipping ancestors of `object`, nearest first.
    std::vector<Clip> Clips(const SceneObject& object) const {
        std::vector<Clip> clips;
        std::vector<const SceneObject*> path{&object};
        for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
            auto onPath = [&](const SceneObject* candidate) {
                return std::find(path.begin(), path.end(), candidate) != path.end();
            };
            if (at->GetComponent<RectTransform>() != nullptr) {
                const auto* mask = at->GetComponent<Mask>();
                const auto* rectMask = at->GetComponent<RectMask2D>();
                if ((mask && mask->Enabled()) || (rectMask && rectMask->Enabled()))
                    clips.push_back({Clip::Kind::Mask, at, CanvasRect(*at), {}, false, false});
                // A scroll view switched off for a while (the city's, while a guide holds the
                // player's finger) still holds content that a pan brings into view once it is on.
                if (const auto* scroll = at->GetComponent<ScrollRect>(); scroll) {
                    const RectTransform* content = scroll->content.Get();
                    if (content != nullptr && onPath(&content->Object())) {
                        const RectTransform* view = scroll->viewport.Get();
                        clips.push_back({Clip::Kind::Scroll, at, CanvasRect(view ? view->Object() : *at),
                                         CanvasRect(content->Object()), scroll->horizontal,
                                         scroll->vertical});
                    }
                }
            }
            if (const auto* scroll = at->GetComponent<WidgetScrollView>(); scroll) {
                const SceneObject* content = scroll->content.Get();
                if (content != nullptr && onPath(content)) {
                    const Vector3 origin = WidgetTransform::WorldPosition(*at);
                    const Vector3 scale = WidgetTransform::WorldScale(*at);
                    auto world = [&](const Rect& r) {
                        return Rect{origin.x + r.x * scale.x, origin.y + r.y * scale.y, r.width * scale.x,
                                    r.height * scale.y};
                    };
                    clips.push_back({Clip::Kind::Scroll, at, world(scroll->ViewBounds()),
                                     world(scroll->ContentBounds()), scroll->CanMoveHorizontally(),
                                     scroll->CanMoveVertically()});
                }
            }
            path.push_back(at);
        }
        return clips;
    }

    // The part of `r` the scroll views let through; empty when scrolled away, which it is also
    // when its middle lies outside one of them (it peeks in at the edge: the player scrolls to it).
    static Rect ThroughScrolls(Rect r, const std::vector<Clip>& clips) {
        const Vector2 middle = r.center();
        for (const Clip& clip : clips) {
            if (clip.kind != Clip::Kind::Scroll) continue;
            if (!clip.view.Contains(middle)) return {};
            r = Intersect(r, clip.view);
        }
        return r;
    }

    // Reports `object` reaching outside a clip or the screen; `visible` is what the scroll views
    // let through. True when it lies inside everything.
    bool CheckPlacement(const SceneObject& object, const Rect& r, const Rect& visible,
                        const std::vector<Clip>& clips, const char* what) {
        for (const Clip& clip : clips) {
            if (clip.kind == Clip::Kind::Mask) {
                if (!Inside(visible, clip.view)) {
                    Report(object, Rule::Clipped,
                           fmt::format("{} {} reaches outside {} ({})", what, RectText(r), clip.owner->Path(),
                                       RectText(clip.view)));
                    return false;
                }
                continue;
            }
            // A scroll view: along an axis it cannot scroll the part must lie in its viewport; along
            // one it scrolls, inside what scrolling can bring into view.
            const Rect reach{std::min(clip.view.x, clip.content.x), std::min(clip.view.y, clip.content.y),
                             std::max(clip.view.x + clip.view.width, clip.content.x + clip.content.width) -
                                 std::min(clip.view.x, clip.content.x),
                             std::max(clip.view.y + clip.view.height, clip.content.y + clip.content.height) -
                                 std::min(clip.view.y, clip.content.y)};
            const bool x = clip.scrollsX ? InsideX(r, reach) : InsideX(r, clip.view);
            const bool y = clip.scrollsY ? InsideY(r, reach) : InsideY(r, clip.view);
            if (!x || !y) {
                Report(object, Rule::Clipped,
                       fmt::format("{} {} lies where the scroll view {} ({}) cannot bring it into view", what,
                                   RectText(r), clip.owner->Path(), RectText(clip.view)));
                return false;
            }
        }
        if (!Inside(visible, screen_)) {
            Report(object, Rule::OffScreen,
                   fmt::format("{} {} reaches outside the {}x{} screen", what, RectText(r),
                               std::lround(screen_.width), std::lround(screen_.height)));
            return false;
        }
        return true;
    }

    // ---- controls ----

    void VisitControls(const SceneObject& object) {
        if (!object.ActiveSelf()) return;
        if (drawnBelow_.contains(&object)) {
            if (IsCanvasControl(object)) CheckCanvasControl(object);
            if (IsWidgetControl(object)) CheckWidgetControl(object);
        }
        for (const SceneObject* child : object.Children()) VisitControls(*child);
    }

    void CheckCanvasControl(const SceneObject& object) {
        const auto* selectable = object.GetComponent<Selectable>();
        if (object.GetComponent<RectTransform>() == nullptr) return;
        const Canvas* canvas = Canvas::Of(object);
        if (canvas == nullptr || !canvas->IsDrawn()) return;
        const CanvasGroup::Effective group = CanvasGroup::For(object);
        if (!group.blocksRaycasts || group.alpha <= 0.01f) return;
        const Rect r = CanvasRect(object);
        if (r.width < 1 || r.height < 1) return;
        CheckControl(object, r, true, selectable->IsInteractable());
    }

    void CheckWidgetControl(const SceneObject& object) {
        const auto* collider = object.GetComponent<WidgetCollider>();
        if (collider == nullptr || !collider->Enabled()) return;
        const auto* button = object.GetComponent<WidgetButton>();
        const Rect r = collider->WorldBounds();
        if (r.width < 1 || r.height < 1) return;
        CheckControl(object, r, false, button == nullptr || button->isEnabled);
    }

    // A control that does not take taps now (not interactable) is still checked for its place: it
    // takes them once it is enabled.
    void CheckControl(const SceneObject& object, const Rect& r, bool canvas, bool interactable) {
        const std::vector<Clip> clips = Clips(object);
        const Rect visible = ThroughScrolls(r, clips);
        if (IsEmpty(visible)) return;  // scrolled away
        Rect reachable = Intersect(visible, screen_);
        for (const Clip& clip : clips) {
            if (clip.kind == Clip::Kind::Mask) reachable = Intersect(reachable, clip.view);
        }
        // Under a screen or blocker shown over it the control is not the player's to use now.
        if (!interactable) {
            // Switched off with its group (a panel slid away, a screen on its way out) it is not
            // there; switched off itself it is, and takes taps once switched on.
            if (canvas && !CanvasGroup::For(object).interactable) return;
            if (!IsEmpty(reachable) && Touch(object, reachable.center(), canvas) == Reach::Beneath) return;
            CheckPlacement(object, r, visible, clips, "its rectangle");
            return;
        }
        if (!IsEmpty(reachable)) {
            Vector2 at = reachable.center();
            Reach reach = Touch(object, at, canvas);
            // A large control (a tap-outside-to-close area behind a dialog) counts as reached when
            // enough of it is.
            if (reach == Reach::Missed &&
                reachable.width * reachable.height >= kLargeShare * screen_.width * screen_.height) {
                if (const std::optional<Vector2> other = MostlyReached(object, reachable, canvas)) {
                    at = *other;
                    reach = Reach::Reached;
                }
            }
            if (reach == Reach::Missed) reach = CheckReached(object, at, canvas);
            if (reach == Reach::Beneath) return;
            if (reach == Reach::Reached) {
                const auto last = lastDrawn_.find(&object);
                if (last != lastDrawn_.end()) {
                    if (const Cover cover = DrawnOver(last->second, object, at); cover.object) {
                        Report(object, Rule::Covered,
                               fmt::format("it lies under {}, drawn over it, yet a touch there reaches it",
                                           cover.object->Path()));
                        return;
                    }
                }
            }
        }
        CheckPlacement(object, r, visible, clips, "its rectangle");
        CheckLabel(object, canvas);
    }

    // Whether a touch on `hit` instead of `control` is what the screen means.
    bool MeantToCover(const SceneObject& hit, const SceneObject& control) {
        if (!Apart(hit, control)) return false;
        return IsScreen(*Unit(hit)) || IsBlocker(hit) || ControlOf(hit) == nullptr;
    }

    // A guide's overlay (LayoutCheck::kOverlayTag) stretched over the whole screen.
    bool IsGuideOverlay(const SceneObject& hit) const {
        const SceneObject* control = ControlOf(hit);
        if (control == nullptr || !control->CompareTag(LayoutCheck::kOverlayTag)) return false;
        if (control->GetComponent<RectTransform>() == nullptr) return false;
        const Rect on = Intersect(CanvasRect(*control), screen_);
        return on.width >= screen_.width - kTolerance && on.height >= screen_.height - kTolerance;
    }

    enum class Reach { Reached, Beneath, Missed };

    // Where a touch at `at` goes, without reporting.
    Reach Touch(const SceneObject& object, Vector2 at, bool canvas) {
        const std::size_t before = problems_.size();
        const Reach reach = CheckReached(object, at, canvas);
        problems_.resize(before);
        return reach;
    }

    // A point of `area` where a touch reaches the control, when at least a fifth of a grid of points
    // over it do.
    std::optional<Vector2> MostlyReached(const SceneObject& object, const Rect& area, bool canvas) {
        constexpr int kGrid = 5;
        int reached = 0;
        std::optional<Vector2> first;
        for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
                const Vector2 p{area.x + area.width * (static_cast<float>(i) + 0.5f) / kGrid,
                                area.y + area.height * (static_cast<float>(j) + 0.5f) / kGrid};
                if (Touch(object, p, canvas) != Reach::Reached) continue;
                ++reached;
                if (!first) first = p;
            }
        }
        if (reached * 5 < kGrid * kGrid) return std::nullopt;
        return first;
    }

    // Whether a touch at `at` reaches the control; a miss is reported.
    Reach CheckReached(const SceneObject& object, Vector2 at, bool canvas) {
        const std::string where = fmt::format("({},{})", std::lround(at.x), std::lround(at.y));
        const EventSystem* system = EventSystem::current();
        const std::vector<RaycastResult> hits =
            system != nullptr ? system->RaycastAll(at) : std::vector<RaycastResult>{};
        // A walking figure's tap area over the control takes the touch for a moment only: the
        // touch counts for what lies beneath the figure.
        const auto passing = [&](const SceneObject* hit) {
            return hit != nullptr && IsPartOfWalker(*hit) && !IsSelfOrBelow(hit, object);
        };
        const SceneObject* top = nullptr;
        for (const RaycastResult& hit : hits) {
            top = hit.object.Get();
            if (!passing(top)) break;
            top = nullptr;
        }
        // Under a guide's overlay (with its own pieces, such as the guide's bubble, laid over it) the
        // control is out of reach by design.
        for (const RaycastResult& hit : hits) {
            const SceneObject* above = hit.object.Get();
            if (above == nullptr) continue;
            if (IsSelfOrBelow(above, object)) break;
            if (IsGuideOverlay(*above) && Apart(*above, object)) return Reach::Beneath;
        }
        if (canvas) {
            if (top != nullptr && IsSelfOrBelow(top, object)) return Reach::Reached;
            if (top == nullptr) {
                Report(object, Rule::Covered, fmt::format("a touch at its centre {} reaches nothing", where));
                return Reach::Missed;
            }
            if (MeantToCover(*top, object)) return Reach::Beneath;
            Report(object, Rule::Covered,
                   fmt::format("a touch at its centre {} goes to {}", where, top->Path()));
            return Reach::Missed;
        }
        // The widget layer: a canvas control on top takes the touch as well.
        if (top != nullptr && !IsSelfOrBelow(top, object)) {
            if (ControlOf(*top) != nullptr && !MeantToCover(*top, object)) {
                Report(
                    object, Rule::Covered,
                    fmt::format("a touch at its centre {} also presses {}", where, ControlOf(*top)->Path()));
                return Reach::Missed;
            }
            if (Apart(*top, object) && (IsScreen(*Unit(*top)) || IsBlocker(*top))) return Reach::Beneath;
        }
        const SceneObject* widget = InterfaceInput::WidgetAt(at).object;
        if (widget != nullptr && IsSelfOrBelow(widget, object)) return Reach::Reached;
        // The widget layer tells its top widget only: one of a figure walking by leaves the control
        // where it is, reached once the figure has walked on.
        if (passing(widget)) return Reach::Reached;
        if (widget == nullptr) {
            Report(object, Rule::Covered, fmt::format("a touch at its centre {} reaches nothing", where));
            return Reach::Missed;
        }
        if (MeantToCover(*widget, object)) return Reach::Beneath;
        Report(object, Rule::Covered,
               fmt::format("a touch at its centre {} goes to {}", where, widget->Path()));
        return Reach::Missed;
    }

    // A control with label texts must show one of them. An input field's text (of either layer) is
    // what the player types, and a badge's count (a red dot) is no label.
    void CheckLabel(const SceneObject& control, bool canvas) {
        if (control.GetComponent<InputField>() != nullptr || control.GetComponent<WidgetInput>() != nullptr)
            return;
        int labels = 0;
        bool shown = false;
        std::function<void(const SceneObject&, bool)> visit = [&](const SceneObject& at, bool top) {
            if (!at.ActiveSelf() || at.GetComponent<UIComponentRedDot>() != nullptr) return;
            if (!top && (IsCanvasControl(at) || IsWidgetControl(at))) return;  // a control of its own
            if (canvas) {
                const Canvas* home = Canvas::Of(at);
                if (home == nullptr || !home->IsDrawn() || CanvasGroup::For(at).alpha <= 0.01f) return;
                if (const auto* text = at.GetComponent<Text>(); text != nullptr && text->Enabled()) {
                    ++labels;
                    shown = shown || !Trimmed(text->text).empty();
                }
            } else if (const auto* label = at.GetComponent<WidgetLabel>();
                       label != nullptr && label->Enabled()) {
                ++labels;
                shown = shown || !Trimmed(label->ShownText()).empty();
            }
            for (const SceneObject* child : at.Children()) visit(*child, false);
        };
        visit(control, true);
        if (labels > 0 && !shown) Report(control, Rule::Placeholder, "its label is empty");
    }

    // ---- names ----

    // Two shown children of one parent with the same name: the later ones are unreachable by path.
    // A child counts as shown when it is active and something at or below it is drawn.
    void CheckSiblingNames(const SceneObject& parent) {
        if (!parent.ActiveInHierarchy()) return;
        std::unordered_map<std::string, std::size_t> first;
        const std::vector<SceneObject*> children = parent.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const SceneObject* child = children[i];
            if (!child->ActiveInHierarchy() || !drawnBelow_.contains(child)) continue;
            const auto [at, fresh] = first.emplace(child->Name(), i);
            if (!fresh)
                Report(*child, Rule::DuplicateName,
                       fmt::format("child {} of its parent has the name of shown child {}, which its path "
                                   "reaches instead",
                                   i, at->second));
        }
        for (const SceneObject* child : parent.Children()) CheckSiblingNames(*child);
    }

    // ---- texts ----

    struct ShownText {
        std::size_t index;
        const SceneObject* object;
        Rect ink;
        std::string plain;
    };

    static display::Painter& Painter() {
        static display::Painter painter;
        return painter;
    }

    bool InClip(const DrawCommand& command, Vector2 p) const {
        if (command.clip < 0) return true;
        return list_.clips[static_cast<std::size_t>(command.clip)].Contains(p);
    }

    Rect CommandClip(const DrawCommand& command) const {
        return command.clip < 0 ? screen_ : list_.clips[static_cast<std::size_t>(command.clip)];
    }

    // What the fills drawn before command `index` show at `p`.
    Color Under(std::size_t index, Vector2 p) const {
        std::vector<std::size_t> layers;
        for (std::size_t j = index; j-- > 0;) {
            const DrawCommand& command = list_.commands[j];
            if (command.kind != DrawCommand::Kind::Fill || !boxes_[j].Contains(p) || !InClip(command, p))
                continue;
            layers.push_back(j);
            if (command.color.a >= kOpaque) break;
        }
        Color color = list_.background;
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
            const DrawCommand& command = list_.commands[*it];
            color = Over(command.color, command.color.a, color);
        }
        return color;
    }

    // The ink of a text command on the screen: the painter's layout, or its box without a font.
    // `pixels` is the size its smallest letters are drawn at on the screen (0: not known).
    Rect InkOf(const DrawCommand& command, const Rect& box, bool& overflow, std::string& measure,
               float& pixels) {
        const display::TextPlacement placement = Painter().Place(command);
        overflow = false;
        pixels = 0;
        if (!placement.measured || IsEmpty(placement.ink)) return box;
        const float boxScale = placement.boxHeight > 0 ? box.height / placement.boxHeight : 1;
        pixels = placement.smallestPixels * boxScale;
        const Rect& ink = placement.ink;
        // A line's height holds the font's leading and descent: a frame a little lower than it
        // still shows the letters.
        const float lineSlack = std::max(kTolerance, 0.25f * command.style.fontSize * command.style.scale);
        overflow = ink.x < -kTolerance || ink.x + ink.width > placement.boxWidth + kTolerance ||
                   ink.y < -lineSlack || ink.y + ink.height > placement.boxHeight + lineSlack;
        if (overflow) {
            measure = fmt::format("its text needs {}x{} but its frame is {}x{}", std::lround(ink.width),
                                  std::lround(ink.height), std::lround(placement.boxWidth),
                                  std::lround(placement.boxHeight));
        }
        const bool upright = std::fabs(command.corners[1].x - command.corners[0].x) < 0.01f &&
                             std::fabs(command.corners[2].y - command.corners[1].y) < 0.01f;
        if (!upright) return box;
        const float scaleX = placement.boxWidth > 0 ? box.width / placement.boxWidth : 1;
        const float scaleY = placement.boxHeight > 0 ? box.height / placement.boxHeight : 1;
        return {box.x + ink.x * scaleX, box.y + box.height - (ink.y + ink.height) * scaleY,
                ink.width * scaleX, ink.height * scaleY};
    }

    // The plain characters of a text, and the colours its runs are drawn in.
    static std::string PlainText(const DrawCommand& command, std::vector<Color>& inks) {
        std::string plain;
        for (const display::TextRun& run :
             display::StyledRuns(command.text, command.style.richText, command.style.fontSize)) {
            plain += run.text;
            if (Trimmed(run.text).empty()) continue;
            Color ink = run.color.value_or(command.color);
            ink.a = command.color.a * run.alpha * (run.color ? run.color->a : 1.0f);
            inks.push_back(ink);
        }
        return plain;
    }

    void CheckTexts() {
        std::vector<ShownText> shown;
        for (std::size_t i = 0; i < list_.commands.size(); ++i) {
            const DrawCommand& command = list_.commands[i];
            if (command.kind != DrawCommand::Kind::Text || command.spriteName || command.style.caretOnly ||
                command.source == nullptr)
                continue;
            const SceneObject& object = command.source->Object();
            std::vector<Color> inks;
            const std::string plain = PlainText(command, inks);
            if (Trimmed(plain).empty() || inks.empty()) continue;
            bool overflow = false;
            std::string measure;
            float pixels = 0;
            const Rect ink = InkOf(command, boxes_[i], overflow, measure, pixels);
            const std::vector<Clip> clips = Clips(object);
            CheckCutByTheScreen(i, object, ink);
            const Rect visible = ThroughScrolls(ink, clips);
            if (IsEmpty(visible)) continue;  // scrolled away
            // Wholly off the screen or clipped away it is not shown (a panel slid out of view) unless
            // the frame it lies on is shown; in part it is cut, which CheckPlacement reports.
            const Rect seen = Intersect(Intersect(visible, screen_), CommandClip(command));
            if (IsEmpty(seen)) {
                if (IsEmpty(Intersect(visible, screen_))) CheckLeftItsFrame(object, ink);
                continue;
            }
            if (HiddenBeneath(i, object, seen)) continue;
            if (overflow) {
                Report(object, Rule::Overflow, measure);
            } else {
                // Both cut by their scrolls alike: a row half scrolled away keeps its frame's
                // shown part and its letters' shown part, which are what a player sees.
                CheckInsideItsFrame(object, Intersect(ink, CommandClip(command)), pixels);
            }
            if (pixels > 0 && pixels + 0.5f < LayoutCheck::kMinTextPixels) {
                Report(object, Rule::Overflow,
                       fmt::format("its letters are drawn {} pixels high, smaller than the smallest size, {}",
                                   std::lround(pixels), std::lround(LayoutCheck::kMinTextPixels)));
            }
            CheckPlacement(object, ink, visible, clips, "its text");
            CheckContrast(i, object, seen, inks);
            CheckPicturesOver(i, object, seen);
            if (dynamic_cast<const InputField*>(command.source) == nullptr) CheckPlaceholder(object, plain);
            shown.push_back({i, &object, seen, Trimmed(plain)});
        }
        CheckCaptions(shown);
        for (std::size_t b = 0; b < shown.size(); ++b) {
            for (std::size_t a = 0; a < b; ++a) {
                if (shown[a].object == shown[b].object) continue;
                const Rect both = Intersect(shown[a].ink, shown[b].ink);
                const float height = std::min(shown[a].ink.height, shown[b].ink.height);
                if (both.width > kOverlapSlack && both.height > std::max(kOverlapSlack, height * 0.25f)) {
                    Report(*shown[b].object, Rule::Overlap,
                           fmt::format("its text overlaps the text of {}", shown[a].object->Path()));
                    break;
                }
            }
        }
    }

    struct Cover {
        const SceneObject* object = nullptr;  // what is drawn over the point
        bool ownScreen = false;               // a part of the same screen
    };

    // What is drawn over `p` after command `index` of `object`: the first fill at least half
    // opaque of another screen or layer, or an opaque one of its own screen; none when nothing.
    Cover DrawnOver(std::size_t index, const SceneObject& object, Vector2 p) {
        for (std::size_t j = index + 1; j < list_.commands.size(); ++j) {
            const DrawCommand& command = list_.commands[j];
            if (command.kind != DrawCommand::Kind::Fill || command.color.a < kHidingAlpha ||
                command.source == nullptr || !boxes_[j].Contains(p) || !InClip(command, p))
                continue;
            const SceneObject& cover = command.source->Object();
            if (IsSelfOrBelow(&cover, object)) continue;  // its own parts
            if (IsPartOfWalker(cover)) continue;          // passing by
            if (Apart(cover, object)) return {&cover, false};
            if (command.color.a >= 0.9f && !IsSelfOrBelow(&object, cover)) return {&cover, true};
        }
        return {};
    }

    // Whether something drawn later covers the text: a screen or layer of another part (the text
    // is then not shown; nothing to check), or an opaque part of its own screen (reported).
    bool HiddenBeneath(std::size_t index, const SceneObject& object, const Rect& seen) {
        const Cover cover = DrawnOver(index, object, seen.center());
        if (cover.object != nullptr && cover.ownScreen)
            Report(object, Rule::Covered, fmt::format("its text is drawn under {}", cover.object->Path()));
        return cover.object != nullptr;
    }

    void CheckContrast(std::size_t index, const SceneObject& object, const Rect& seen,
                       const std::vector<Color>& inks) {
        static constexpr std::array<Vector2, 5> kSamples{
            {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}}};
        float worst = 1e9f;
        Color worstInk, worstUnder;
        for (const Vector2 s : kSamples) {
            const Vector2 p{seen.x + seen.width * s.x, seen.y + seen.height * s.y};
            const Color under = Under(index, p);
            for (const Color& ink : inks) {
                const Color drawn = Over(ink, ink.a, under);
                const float ratio = ContrastRatio(drawn, under);
                if (ratio < worst) {
                    worst = ratio;
                    worstInk = drawn;
                    worstUnder = under;
                }
            }
        }
        if (worst < LayoutCheck::kMinContrast) {
            Report(object, Rule::Contrast,
                   fmt::format("its text stands out {:.1f}:1 ({} on {}), less than {:.0f}:1", worst,
                               Hex(worstInk), Hex(worstUnder), LayoutCheck::kMinContrast));
        }
    }

    // The picture a text lies on: the nearest picture drawn by an object above it.
    std::optional<std::size_t> FrameOf(const SceneObject& object) const {
        for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
            if (const auto found = ownFill_.find(at); found != ownFill_.end()) return found->second;
        }
        return std::nullopt;
    }

    // A text that lies on a picture (its middle inside it) does not reach past the picture's edges.
    // A line's box holds the font's leading above the letters and its descent below them: it may
    // stand out of the picture by a share of the letters' size (`pixels`) where the letters do not.
    void CheckInsideItsFrame(const SceneObject& object, const Rect& ink, float pixels) {
        const std::optional<std::size_t> frame = FrameOf(object);
        if (!frame) return;
        const Rect box = Intersect(boxes_[*frame], CommandClip(list_.commands[*frame]));
        if (IsEmpty(box) || !box.Contains(ink.center())) return;
        const float dy = std::max(kOverlapSlack, pixels * kLineMargin);
        const Rect allowed{box.x - kOverlapSlack, box.y - dy, box.width + 2 * kOverlapSlack,
                           box.height + 2 * dy};
        if (Inside(ink, allowed)) return;
        Report(object, Rule::Overflow,
               fmt::format("its text {} runs out of its frame {} ({})", RectText(ink),
                           list_.commands[*frame].source->Object().Path(), RectText(box)));
    }

    // A text that the screen's edge cuts: a part of its letters on the screen, the rest beyond the
    // edge where no clip of its own hides it. That holds for the content of a scroll view too (a
    // label at the edge of the city as it is shown); content wholly off the screen is left to the
    // pan that brings it into view.
    void CheckCutByTheScreen(std::size_t index, const SceneObject& object, const Rect& ink) {
        const Rect seen = Intersect(Intersect(ink, CommandClip(list_.commands[index])), screen_);
        if (IsEmpty(seen)) return;
        // Cut by the screen where the letters reach past one of its edges and nothing of the text's
        // own (a mask, a list's viewport) cuts them before that edge; a few pixels of a letter's
        // side over the edge are no cut word.
        const Rect clip = Intersect(CommandClip(list_.commands[index]), screen_);
        const float right = screen_.x + screen_.width;
        const float bottom = screen_.y + screen_.height;
        const bool cut =
            (ink.x < screen_.x - kOverlapSlack && clip.x <= screen_.x + kTolerance) ||
            (ink.x + ink.width > right + kOverlapSlack && clip.x + clip.width >= right - kTolerance) ||
            (ink.y < screen_.y - kOverlapSlack && clip.y <= screen_.y + kTolerance) ||
            (ink.y + ink.height > bottom + kOverlapSlack && clip.y + clip.height >= bottom - kTolerance);
        if (!cut) return;
        // Under another screen or a control of one it is not seen; beside one (a label peeking out
        // next to a button) it is.
        bool shown = false;
        for (const float at : {0.1f, 0.5f, 0.9f}) {
            const Vector2 p{seen.x + seen.width * at, seen.y + seen.height / 2};
            shown = shown || DrawnOver(index, object, p).object == nullptr;
        }
        if (!shown) return;
        Report(object, Rule::OffScreen,
               fmt::format("its text {} is cut by the edge of the {}x{} screen", RectText(ink),
                           std::lround(screen_.width), std::lround(screen_.height)));
    }

    // A text wholly off the screen while the picture it belongs on is shown (a title pushed above
    // the window's top edge), unless that picture lies beneath another screen.
    void CheckLeftItsFrame(const SceneObject& object, const Rect& ink) {
        const std::optional<std::size_t> frame = FrameOf(object);
        if (!frame) return;
        const Rect box = Intersect(Intersect(boxes_[*frame], CommandClip(list_.commands[*frame])), screen_);
        if (IsEmpty(box)) return;
        const SceneObject& owner = list_.commands[*frame].source->Object();
        if (const Cover cover = DrawnOver(*frame, owner, box.center()); cover.object && !cover.ownScreen)
            return;
        Report(object, Rule::OffScreen,
               fmt::format("its text {} lies outside the {}x{} screen while its frame {} is shown",
                           RectText(ink), std::lround(screen_.width), std::lround(screen_.height),
                           owner.Path()));
    }

    // A picture of the text's own screen drawn over a part of its letters; its own pictures and
    // those it lies on (its background) are not over it, and a walking figure passes by.
    void CheckPicturesOver(std::size_t index, const SceneObject& object, const Rect& seen) {
        for (std::size_t j = index + 1; j < list_.commands.size(); ++j) {
            const DrawCommand& command = list_.commands[j];
            if (command.kind != DrawCommand::Kind::Fill || command.color.a < kHidingAlpha ||
                command.source == nullptr)
                continue;
            // Over the letters: across the middle of the line, where a badge on a corner of a tab
            // or a button, which meets the line's box above or below its letters, is not.
            const Rect both = Intersect(Intersect(boxes_[j], CommandClip(command)), seen);
            const float middle = seen.y + seen.height / 2;
            if (both.width <= kOverlapSlack || both.y > middle || both.y + both.height < middle) continue;
            const SceneObject& cover = command.source->Object();
            if (IsSelfOrBelow(&cover, object) || IsSelfOrBelow(&object, cover) || IsPartOfWalker(cover) ||
                Apart(cover, object))
                continue;
            Report(object, Rule::Covered,
                   fmt::format("the picture {} ({}) lies over its text {}", cover.Path(), RectText(boxes_[j]),
                               RectText(seen)));
            return;
        }
    }

    // A caption ("Troops type:") shows a value beside it on its row or beneath it, and a value
    // (": 08:00") shows its caption.
    void CheckCaptions(const std::vector<ShownText>& shown) {
        std::vector<std::pair<const SceneObject*, Rect>> controls;
        for (std::size_t i = 0; i < list_.commands.size(); ++i) {
            const DrawCommand& command = list_.commands[i];
            if (command.kind != DrawCommand::Kind::Fill || command.source == nullptr) continue;
            const SceneObject* control = ControlOf(command.source->Object());
            if (control != nullptr) controls.emplace_back(control, boxes_[i]);
        }
        for (const ShownText& caption : shown) {
            const std::string& text = caption.plain;
            if (text.size() > 1 && text.front() == ':' && text[1] == ' ') {
                Report(*caption.object, Rule::Placeholder,
                       fmt::format("it shows \"{}\", a value without its caption", text));
                continue;
            }
            if (text.size() < 2 || text.back() != ':' || text[text.size() - 2] == ':') continue;
            const Rect& c = caption.ink;
            const float line = std::max(c.height, 1.0f);
            const auto beside = [&](const Rect& v) {
                const float middle = v.y + v.height / 2;
                const bool row = middle >= c.y - kTolerance && middle <= c.y + c.height + kTolerance &&
                                 v.x >= c.x + c.width - kOverlapSlack;
                const bool beneath = v.y + v.height <= c.y + kOverlapSlack &&
                                     v.y + v.height >= c.y - kValueLines * line && v.x < c.x + c.width &&
                                     v.x + v.width > c.x;
                return row || beneath;
            };
            // Its value is a text, or a control the player sets it with (a field, a slider, a box).
            const bool valued =
                std::any_of(shown.begin(), shown.end(),
                            [&](const ShownText& value) {
                                return value.object != caption.object && beside(value.ink);
                            }) ||
                std::any_of(controls.begin(), controls.end(), [&](const auto& control) {
                    return !IsSelfOrBelow(caption.object, *control.first) && beside(control.second);
                });
            if (!valued)
                Report(*caption.object, Rule::Placeholder,
                       fmt::format("its caption \"{}\" has no value beside it", text));
        }
    }

    void CheckPlaceholder(const SceneObject& object, const std::string& plain) {
        const std::string text = Trimmed(plain);
        for (const ReadableKey& key : readableKeys_) {
            if (FillsParts(text, key.parts)) {
                Report(object, Rule::Placeholder,
                       fmt::format("it shows \"{}\", its term key \"{}\" made readable", text, key.key));
                return;
            }
        }
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower.find("not set") != std::string::npos) {
            Report(object, Rule::Placeholder, fmt::format("it shows \"{}\"", text));
        } else if (LayoutCheck::LooksLikeTermKey(text)) {
            Report(object, Rule::Placeholder, fmt::format("it shows the term key \"{}\"", text));
        }
    }

    Rect screen_;
    const SceneManager* scenes_ = nullptr;
    DrawList list_;
    std::vector<Rect> boxes_;
    std::unordered_set<const SceneObject*> drawnBelow_;
    // The last command drawn by each object or below it.
    std::unordered_map<const SceneObject*, std::size_t> lastDrawn_;
    // The first picture each object draws itself.
    std::unordered_map<const SceneObject*, std::size_t> ownFill_;
    std::vector<ReadableKey> readableKeys_;
    std::unordered_map<const SceneObject*, const SceneObject*> units_;
    std::vector<LayoutProblem> problems_;
};

}  // namespace

const char* LayoutProblem::RuleName(Rule rule) {
    switch (rule) {
        case Rule::OffScreen:
            return "off-screen";
        case Rule::Clipped:
            return "clipped";
        case Rule::Covered:
            return "covered";
        case Rule::Overflow:
            return "overflow";
        case Rule::Contrast:
            return "contrast";
        case Rule::Overlap:
            return "overlap";
        case Rule::Placeholder:
            return "placeholder";
        case Rule::DuplicateName:
            return "duplicate name";
    }
    return "?";
}

std::string LayoutProblem::Line() const {
    return path + ": " + RuleName(rule) + ": " + detail;
}

std::vector<LayoutProblem> LayoutCheck::Run() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return {};
    return Checker(engine->Scenes()).Run();
}

std::map<const SceneObject*, std::string> LayoutCheck::Marks(const std::vector<LayoutProblem>& problems) {
    std::map<const SceneObject*, std::string> marks;
    for (const LayoutProblem& problem : problems) {
        const SceneObject* object = problem.object.Get();
        if (object == nullptr) continue;
        std::string& mark = marks[object];
        mark += mark.empty() ? "layout: " : ", ";
        mark += LayoutProblem::RuleName(problem.rule);
    }
    return marks;
}

bool LayoutCheck::LooksLikeTermKey(const std::string& text) {
    if (text.empty()) return false;
    if (Localization::Instance().Has(text) && Localization::Instance().Get(text, false) != text) return true;
    if (text.size() < 4) return false;
    bool letter = false;
    bool underscore = false;
    int humps = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
        letter = letter || std::isalpha(c);
        underscore = underscore || c == '_';
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[i - 1]))) ++humps;
    }
    if (!letter) return false;
    // snake_case keys ("ui_speedup_title") and keys of three or more joined words ("BuildingInfoTitle").
    const bool snake = underscore && std::isalpha(static_cast<unsigned char>(text.front()));
    return snake || humps >= 2;
}

}  // namespace bluegray

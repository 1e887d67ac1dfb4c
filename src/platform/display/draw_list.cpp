#include "platform/display/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::display {
namespace {

using Corners = std::array<Vector2, 4>;

constexpr float kInvisible = 0.002f;
// The opacity of a textured line between its texture's marks, as a share of the line's own.
constexpr float kLineGapOpacity = 0.35f;
// The colours of the parts of controls that have no graphic of their own.
constexpr Color kAccent{0.26f, 0.56f, 0.92f, 1};
constexpr Color kHandle{0.96f, 0.96f, 0.96f, 1};
constexpr Color kFieldText{0.1f, 0.1f, 0.12f, 1};
constexpr Color kBox{0.92f, 0.92f, 0.92f, 1};
// How a picture without art is toned: its colour times a dark tone under light texts (and under
// none), a light one under dark texts; each picture lying on another is a step lighter (or darker),
// so that a button stands out from the window it lies on.
constexpr float kDarkTone = 0.22f;
constexpr float kDarkStep = 0.12f;
constexpr float kDarkMost = 0.5f;
constexpr float kLightStep = 0.08f;
constexpr float kLightLeast = 0.76f;
// Objects looked at below a picture for the texts lying on it, at most.
constexpr int kTextSearchLimit = 400;

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

bool Intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What lies on a picture: texts of its own object or below it, and whether it is a control with
// a label.
struct TextsOn {
    int count = 0;        // every text on it, also those on pictures lying on it
    int direct = 0;       // the texts drawn straight on it (no picture of their own between)
    float luminance = 0;  // summed over `direct`
    bool label = false;   // a control's label, shown or empty

    bool Light() const { return direct > 0 && luminance / static_cast<float>(direct) >= 0.5f; }
};

// The fill of a picture without art: its colour, toned for the texts on it and for the pictures
// without art it lies on (`depth`).
Color ArtFill(Color tint, const TextsOn& on, int depth) {
    const float steps = static_cast<float>(std::min(depth, 8));
    const bool dark = on.direct == 0 || on.Light();
    const float tone = dark ? std::min(kDarkTone + kDarkStep * steps, kDarkMost)
                            : std::max(1.0f - kLightStep * steps, kLightLeast);
    return {tint.r * tone, tint.g * tone, tint.b * tone, tint.a};
}

Rect Bounds(const Corners& c) {
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

Corners FromRect(const Rect& r) {
    return {Vector2{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// The part of the quad from fraction `from` to `to` along one axis (0: left or bottom edge).
Corners Part(const Corners& c, bool horizontal, float from, float to) {
    auto lerp = [](Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); };
    if (horizontal) {
        return {lerp(c[0], c[3], from), lerp(c[1], c[2], from), lerp(c[1], c[2], to), lerp(c[0], c[3], to)};
    }
    return {lerp(c[0], c[1], from), lerp(c[0], c[1], to), lerp(c[3], c[2], to), lerp(c[3], c[2], from)};
}

// The same quad shrunk to the fractions [from, to] across the other axis.
Corners Across(const Corners& c, bool horizontal, float from, float to) {
    return Part(c, !horizontal, from, to);
}

struct WidgetEntry {
    const Widget* widget;
    int clip;
};

struct Batch {
    enum class Kind { Canvas, Widgets };
    Kind kind = Kind::Canvas;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    const Canvas* canvas = nullptr;
    std::vector<WidgetEntry> widgets;
};

class Builder {
  public:
    explicit Builder(DrawList& out) : out_(out) {}

    void Run(const SceneManager& scenes) {
        for (const Scene* scene : scenes.LoadedScenes()) {
            for (const SceneObject* root : scene->GetRootObjects()) Gather(*root, kLoose, -1, false);
        }
        for (const SceneObject* root : scenes.DontDestroyOnLoadScene().GetRootObjects())
            Gather(*root, kLoose, -1, false);
        DrawCameras();
        std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.depth < b.depth;
        });
        for (const Batch& batch : batches_) {
            if (batch.kind == Batch::Kind::Canvas)
                DrawCanvas(*batch.canvas);
            else
                DrawWidgets(batch);
        }
        DropCoveredNames();
    }

  private:
    static constexpr int kLoose = -1;   // widgets outside any panel
    static constexpr int kHidden = -2;  // below a switched-off panel

    // A sprite's name under a picture drawn later in the same canvas or panel (a menu's buttons on
    // its decoration, a dialog's parts on its background) is left out: the name would only show
    // between the pictures on top, or mix with theirs.
    void DropCoveredNames() {
        std::vector<bool> dropped(out_.commands.size(), false);
        bool any = false;
        for (std::size_t i = 0; i < out_.commands.size(); ++i) {
            const DrawCommand& name = out_.commands[i];
            if (name.kind != DrawCommand::Kind::Text || !name.spriteName) continue;
            const Vector2 middle = Bounds(name.corners).center();
            for (std::size_t j = i + 1; j < out_.commands.size() && layers_[j] == layers_[i]; ++j) {
                const DrawCommand& over = out_.commands[j];
                if (over.kind != DrawCommand::Kind::Fill || over.color.a < 0.5f) continue;
                if (!Bounds(over.corners).Contains(middle)) continue;
                if (over.clip >= 0 && !out_.clips[static_cast<std::size_t>(over.clip)].Contains(middle))
                    continue;
                dropped[i] = any = true;
                break;
            }
        }
        if (!any) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < out_.commands.size(); ++i) {
            if (!dropped[i]) out_.commands[kept++] = out_.commands[i];
        }
        out_.commands.resize(kept);
    }

    // ---- gathering ----

    int ClipWith(int clip, const Rect& rect) {
        Rect r = rect;
        if (clip >= 0) {
            const Rect c = out_.clips[static_cast<std::size_t>(clip)];
            const float minX = std::max(c.x, r.x);
            const float minY = std::max(c.y, r.y);
            const float maxX = std::min(c.x + c.width, r.x + r.width);
            const float maxY = std::min(c.y + c.height, r.y + r.height);
            r = {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
        }
        out_.clips.push_back(r);
        return static_cast<int>(out_.clips.size()) - 1;
    }

    // A clip waiting for the object it applies to (a scroll view's content), and the clip index
    // in force where it was found.
    struct PendingClip {
        const SceneObject* object;
        Rect rect;
    };

    int TakePendingClip(const SceneObject& object, int clip) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->object == &object) {
                clip = ClipWith(clip, it->rect);
                pending_.erase(it);
                break;
            }
        }
        return clip;
    }

    void Gather(const SceneObject& object, int panel, int widgetClip, bool canvasHidden) {
        if (!object.ActiveSelf()) return;
        if (const auto* camera = object.GetComponent<Camera>(); camera && camera->Enabled())
            cameras_.push_back(camera);
        if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled())
            sprites_.push_back(sprite);
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) {
                canvasHidden = true;
            } else if (!canvasHidden && (canvas->IsRoot() || canvas->overrideSorting)) {
                Batch batch;
                batch.kind = Batch::Kind::Canvas;
                batch.sortingLayer = canvas->EffectiveSortingLayer();
                batch.sortingOrder = canvas->EffectiveSortingOrder();
                batch.canvas = canvas;
                batches_.push_back(std::move(batch));
            }
        }
        if (const auto* own = object.GetComponent<WidgetPanel>()) {
            if (!own->Enabled()) {
                panel = kHidden;
            } else {
                Batch batch;
                batch.kind = Batch::Kind::Widgets;
                batch.sortingOrder = own->sortingOrder;
                batch.depth = own->depth;
                batches_.push_back(std::move(batch));
                panel = static_cast<int>(batches_.size()) - 1;
            }
        }
        widgetClip = TakePendingClip(object, widgetClip);
        if (const auto* scroll = object.GetComponent<WidgetScrollView>(); scroll && scroll->Enabled()) {
            if (const SceneObject* content = scroll->content.Get()) {
                const Vector3 origin = WidgetTransform::WorldPosition(object);
                const Vector3 scale = WidgetTransform::WorldScale(object);
                const Rect v = scroll->ViewBounds();
                pending_.push_back({content,
                                    {origin.x + v.x * scale.x, origin.y + v.y * scale.y, v.width * scale.x,
                                     v.height * scale.y}});
            }
        }
        if (panel != kHidden) {
            if (const auto* widget = object.GetComponent<Widget>(); widget && widget->Enabled()) {
                if (dynamic_cast<const WidgetSprite*>(widget) || dynamic_cast<const WidgetLabel*>(widget)) {
                    if (panel == kLoose) panel = LooseBatch();
                    batches_[static_cast<std::size_t>(panel)].widgets.push_back({widget, widgetClip});
                }
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Gather(*object.GetChild(i), panel, widgetClip, canvasHidden);
        }
    }

    int LooseBatch() {
        if (loose_ < 0) {
            Batch batch;
            batch.kind = Batch::Kind::Widgets;
            batches_.push_back(std::move(batch));
            loose_ = static_cast<int>(batches_.size()) - 1;
        }
        return loose_;
    }

    // ---- emitting ----

    void Fill(const Corners& corners, Color color, int clip, const Component* source) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Fill;
        command.corners = corners;
        command.color = color;
        command.clip = clip;
        command.source = source;
        out_.commands.push_back(command);
        pictureDepths_.push_back(-1);
        layers_.push_back(layer_);
    }

    void Write(const Corners& corners, std::string_view text, const TextStyle& style, Color color, int clip,
               const Component* source) {
        if (text.empty() || color.a <= kInvisible) return;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.corners = corners;
        command.color = color;
        command.clip = clip;
        command.text = text;
        command.style = style;
        command.source = source;
        out_.commands.push_back(command);
        pictureDepths_.push_back(-1);
        layers_.push_back(layer_);
    }

    // The name of a sprite that has no art, small and dimmed over its fill, in a colour that
    // stands out from it; left out where a text lies on the picture.
    void SpriteName(const Corners& corners, std::string_view name, Color under, float alpha, int clip,
                    const TextsOn& on, const Component* source) {
        const Rect box = Bounds(corners);
        if (name.empty() || on.count > 0 || on.label || box.width < 16 || box.height < 10) return;
        const Color ink =
            Luminance(under) > 0.55f ? Color{0.1f, 0.1f, 0.1f, 0.45f * alpha} : Color{1, 1, 1, 0.45f * alpha};
        TextStyle style;
        style.alignment = Text::Alignment::Center;
        style.richText = false;
        style.autoSize = true;
        style.maxSize = std::clamp(box.height * 0.22f, 7.0f, 16.0f);
        style.minSize = std::min(6.0f, style.maxSize);
        style.fontSize = style.maxSize;
        Write(corners, name, style, ink, ClipWith(clip, box), source);
        out_.commands.back().spriteName = true;
    }

    // Whether an enabled text (shown or empty) at or below the control `object`, outside nested
    // canvases (its badges), lies on the middle of `box`.
    bool HasTextOver(const SceneObject& object, const Rect& box, bool top = true) const {
        if (!object.ActiveSelf()) return false;
        if (!top && object.GetComponent<Canvas>() != nullptr) return false;
        if (const auto* group = object.GetComponent<CanvasGroup>();
            group && group->Enabled() && group->alpha <= kInvisible)
            return false;
        if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
            const auto* rect = object.GetComponent<RectTransform>();
            if (rect != nullptr && Bounds(Map(*rect)).Contains(box.center())) return true;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (HasTextOver(*object.GetChild(i), box, false)) return true;
        }
        return false;
    }

    // The texts lying on a canvas picture: of its object and below, inside its box on the screen.
    TextsOn CanvasTextsOn(const SceneObject& object, const Rect& box) const {
        TextsOn on;
        const bool control = object.GetComponent<Selectable>() != nullptr;
        int budget = kTextSearchLimit;
        // `direct`: no other picture lies between the text and this one.
        std::function<void(const SceneObject&, bool)> visit = [&](const SceneObject& at, bool direct) {
            if (--budget < 0 || !at.ActiveSelf()) return;
            // A nested canvas (a badge drawn over the picture, or one switched off) holds no label.
            if (&at != &object && at.GetComponent<Canvas>() != nullptr) return;
            if (const auto* group = at.GetComponent<CanvasGroup>();
                group && group->Enabled() && group->alpha <= kInvisible)
                return;  // not shown
            if (&at != &object) {
                if (const auto* image = at.GetComponent<Image>();
                    image && image->Enabled() && image->color.a > 0.5f) {
                    direct = false;
                }
            }
            // An input field writes its own text (in the field's ink) straight on its picture.
            if (const auto* field = at.GetComponent<InputField>();
                field && field->Enabled() && !field->text().empty() && direct) {
                ++on.count;
                ++on.direct;
                on.luminance += Luminance(kFieldText);
            }
            if (const auto* text = at.GetComponent<Text>(); text && text->Enabled()) {
                if (control) on.label = true;
                if (!text->text.empty() && text->color.a > kInvisible) {
                    if (const auto* rect = at.GetComponent<RectTransform>();
                        rect && Intersects(Bounds(Map(*rect)), box)) {
                        ++on.count;
                        if (direct) {
                            ++on.direct;
                            on.luminance += Luminance(text->color);
                        }
                    }
                }
            }
            for (std::size_t i = 0; i < at.ChildCount(); ++i) visit(*at.GetChild(i), direct);
        };
        visit(object, true);
        // A picture inside a control with a label (a tab's selection mark) leaves the label alone.
        const SceneObject* enclosing = nullptr;
        int levels = 0;
        for (const SceneObject* at = object.Parent(); at != nullptr && levels < 3;
             at = at->Parent(), ++levels) {
            if (at->GetComponent<Selectable>() != nullptr) {
                enclosing = at;
                break;
            }
        }
        if (enclosing != nullptr && HasTextOver(*enclosing, box)) on.label = true;
        return on;
    }

    // The labels lying on a widget-kit sprite: of its object and below.
    static TextsOn WidgetTextsOn(const SceneObject& object, const Rect& box) {
        TextsOn on;
        const bool control = !object.GetComponents<WidgetClickReceiver>().empty();
        int budget = kTextSearchLimit;
        std::function<void(const SceneObject&, bool)> visit = [&](const SceneObject& at, bool direct) {
            if (--budget < 0 || !at.ActiveSelf()) return;
            if (&at != &object && at.GetComponent<WidgetSprite>() != nullptr) direct = false;
            if (const auto* label = at.GetComponent<WidgetLabel>(); label && label->Enabled()) {
                if (control) on.label = true;
                if (!label->text.empty() && label->color.a > kInvisible &&
                    Intersects(label->WorldBounds(), box)) {
                    ++on.count;
                    if (direct) {
                        ++on.direct;
                        on.luminance += Luminance(label->color);
                    }
                }
            }
            for (std::size_t i = 0; i < at.ChildCount(); ++i) visit(*at.GetChild(i), direct);
        };
        visit(object, true);
        return on;
    }

    void DrawCameras() {
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        bool first = true;
        for (const Camera* camera : cameras_) {
            layer_ = camera;
            const Rect pixels = camera->pixelRect();
            const int clip = ClipWith(-1, pixels);
            if (first) Fill(FromRect(pixels), WithAlpha(camera->backgroundColor, 1), clip, nullptr);
            first = false;
            struct Seen {
                const SpriteRenderer* sprite;
                float distance;
            };
            std::vector<Seen> seen;
            const Vector3 eye = camera->position();
            for (const SpriteRenderer* sprite : sprites_) {
                const int layer = sprite->Object().Layer();
                const int bit = layer >= 0 && layer < 32 ? (1 << layer) : 0;
                if ((camera->cullingMask & bit) == 0 || sprite->color.a <= kInvisible) continue;
                const float distance = WidgetTransform::WorldPosition(sprite->Object()).z - eye.z;
                if (!camera->orthographic &&
                    (distance < camera->nearClipPlane || distance > camera->farClipPlane))
                    continue;
                seen.push_back({sprite, distance});
            }
            std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
                if (a.sprite->sortingLayerID != b.sprite->sortingLayerID)
                    return a.sprite->sortingLayerID < b.sprite->sortingLayerID;
                if (a.sprite->sortingOrder != b.sprite->sortingOrder)
                    return a.sprite->sortingOrder < b.sprite->sortingOrder;
                return a.distance > b.distance;
            });
            for (const Seen& s : seen) {
                const SceneObject& object = s.sprite->Object();
                const Vector3 at = WidgetTransform::WorldPosition(object);
                const Vector3 scale = WidgetTransform::WorldScale(object);
                const float hw = s.sprite->spriteSize.x * scale.x / 2;
                const float hh = s.sprite->spriteSize.y * scale.y / 2;
                auto screen = [&](float x, float y) { return camera->WorldToScreenPoint({x, y, at.z}).xy(); };
                const Corners corners{screen(at.x - hw, at.y - hh), screen(at.x - hw, at.y + hh),
                                      screen(at.x + hw, at.y + hh), screen(at.x + hw, at.y - hh)};
                const Rect box = Bounds(corners);
                if (box.x > pixels.x + pixels.width || box.y > pixels.y + pixels.height ||
                    box.x + box.width < pixels.x || box.y + box.height < pixels.y)
                    continue;
                Fill(corners, s.sprite->color, clip, s.sprite);
                SpriteName(corners, s.sprite->spriteName, s.sprite->color, s.sprite->color.a, clip, TextsOn{},
                           s.sprite);
            }
        }
    }

    // A label's shown characters: its own text where no code changes it, else a copy kept in the list.
    std::string_view ShownLabelText(const WidgetLabel& label) {
        if (!label.readsCodes || label.text.find('[') == std::string::npos) return label.text;
        return out_.texts.emplace_back(label.ShownText());
    }

    void DrawWidgets(const Batch& batch) {
        layer_ = &batch;
        std::vector<WidgetEntry> widgets = batch.widgets;
        std::stable_sort(widgets.begin(), widgets.end(), [](const WidgetEntry& a, const WidgetEntry& b) {
            return a.widget->depth < b.widget->depth;
        });
        for (const WidgetEntry& entry : widgets) {
            const Widget& widget = *entry.widget;
            const float alpha = widget.color.a * widget.FinalAlpha();
            if (alpha <= kInvisible) continue;
            const Corners corners = FromRect(widget.WorldBounds());
            if (const auto* sprite = dynamic_cast<const WidgetSprite*>(&widget)) {
                if (sprite->spriteName.empty()) {
                    Fill(corners, WithAlpha(widget.color, alpha), entry.clip, sprite);
                    continue;
                }
                DrawPicture(corners, widget.color, alpha, entry.clip, sprite->spriteName,
                            WidgetTextsOn(widget.Object(), widget.WorldBounds()), sprite);
            } else if (const auto* label = dynamic_cast<const WidgetLabel*>(&widget)) {
                TextStyle style;
                style.fontSize = static_cast<float>(label->fontSize);
                style.scale = std::fabs(WidgetTransform::WorldScale(widget.Object()).y);
                style.alignment = Text::Alignment::Center;
                style.richText = false;
                Write(corners, ShownLabelText(*label), style, WithAlpha(widget.color, alpha), entry.clip,
                      label);
            }
        }
    }

    // ---- the canvas layer ----

    void DrawCanvas(const Canvas& canvas) {
        layer_ = &canvas;
        mapCamera_ = nullptr;
        if (canvas.InWorld()) {
            // The same camera the canvas's hit tests go through (Canvas::ViewCamera).
            mapCamera_ = canvas.ViewCamera();
            if (!mapCamera_) return;  // nothing sees it
        }
        DrawCanvasObject(canvas.Object(), canvas, 1, -1);
    }

    Corners Map(const RectTransform& rect) const {
        const auto world = rect.GetWorldCorners();
        Corners c;
        for (std::size_t i = 0; i < 4; ++i)
            c[i] = mapCamera_ ? mapCamera_->WorldToScreenPoint(world[i]).xy() : world[i].xy();
        return c;
    }

    void DrawCanvasObject(const SceneObject& object, const Canvas& home, float alpha, int clip) {
        if (!object.ActiveSelf()) return;
        if (const auto* nested = object.GetComponent<Canvas>(); nested && nested != &home) {
            if (!nested->Enabled() || nested->overrideSorting) return;  // hidden, or drawn in its own batch
        }
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        clip = TakePendingClip(object, clip);
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect) {
            const Corners corners = Map(*rect);
            const auto* mask = object.GetComponent<Mask>();
            const bool maskHidesGraphic = mask && mask->Enabled() && !mask->showMaskGraphic;
            if (const auto* image = object.GetComponent<Image>();
                image && image->Enabled() && !maskHidesGraphic) {
                DrawImage(*image, corners, alpha, clip);
            }
            if (const auto* text = object.GetComponent<Text>(); text && text->Enabled())
                DrawText(*text, *rect, corners, alpha, clip);
            if (const auto* slider = object.GetComponent<Slider>(); slider && slider->Enabled())
                DrawSlider(*slider, corners, alpha, clip);
            if (const auto* toggle = object.GetComponent<Toggle>();
                toggle && toggle->Enabled() && !toggle->graphic) {
                DrawToggleBox(*toggle, corners, alpha, clip);
            }
            if (const auto* field = object.GetComponent<InputField>(); field && field->Enabled()) {
                DrawInputField(*field, corners, alpha, clip);
            }
            if (const auto* line = object.GetComponent<LineRenderer>(); line && line->Enabled())
                DrawLine(*line, *rect, alpha, clip);
            const auto* rectMask = object.GetComponent<RectMask2D>();
            if ((mask && mask->Enabled()) || (rectMask && rectMask->Enabled()))
                clip = ClipWith(clip, Bounds(corners));
            if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled()) {
                const RectTransform* view = scroll->viewport.Get() ? scroll->viewport.Get() : rect;
                if (const RectTransform* content = scroll->content.Get())
                    pending_.push_back({&content->Object(), Bounds(Map(*view))});
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            DrawCanvasObject(*object.GetChild(i), home, alpha, clip);
    }

    // A line is a band of its colour between its two points; with a textured material, the band
    // is faint and the texture's marks along it are drawn in full.
    void DrawLine(const LineRenderer& line, const RectTransform& rect, float alpha, int clip) {
        const float a = line.color.a * alpha;
        if (a <= kInvisible || line.Length() <= 0) return;
        Vector3 local[4];
        line.Corners(local);
        const auto toScreen = [&](const Vector3& point) {
            const Vector3 world = rect.TransformPoint(point);
            return mapCamera_ ? mapCamera_->WorldToScreenPoint(world).xy() : world.xy();
        };
        Corners corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = toScreen(local[i]);
        const std::vector<std::pair<float, float>> marks = line.TextureMarks();
        if (marks.empty()) {
            Fill(corners, WithAlpha(line.color, a), clip, &line);
            return;
        }
        Fill(corners, WithAlpha(line.color, a * kLineGapOpacity), clip, &line);
        // local[0] and local[3] lie at the start, local[1] and local[2] at the end.
        const auto along = [&](std::size_t from, std::size_t to, float t) {
            return toScreen(local[from] + (local[to] - local[from]) * t);
        };
        for (const auto& [from, to] : marks) {
            const Corners mark{along(0, 1, from), along(0, 1, to), along(3, 2, to), along(3, 2, from)};
            Fill(mark, WithAlpha(line.color, a), clip, &line);
        }
    }

    void DrawImage(const Image& image, Corners corners, float alpha, int clip) {
        const float a = image.color.a * alpha;
        if (a <= kInvisible) return;
        if (image.type == Image::Type::Filled) {
            const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
            if (fill <= 0) return;
            corners = Part(corners, true, 0, fill);
        }
        if (image.spriteName.empty()) {
            Fill(corners, WithAlpha(image.color, a), clip, &image);
            return;
        }
        DrawPicture(corners, image.color, a, clip, image.spriteName,
                    CanvasTextsOn(image.Object(), Bounds(corners)), &image);
    }

    // A picture without art: its toned fill, a step off the picture it lies on, and its name.
    void DrawPicture(const Corners& corners, Color tint, float alpha, int clip, std::string_view name,
                     const TextsOn& on, const Component* source) {
        const int depth = PictureDepth(Bounds(corners).center(), clip);
        const Color fill = ArtFill(tint, on, depth);
        Fill(corners, WithAlpha(fill, alpha), clip, source);
        pictureDepths_.back() = static_cast<std::int8_t>(std::min(depth, 100));
        SpriteName(corners, name, fill, alpha, clip, on, source);
    }

    // How many pictures without art lie under the point, as far as the topmost fill drawn there so
    // far tells (a plain colour: none).
    int PictureDepth(Vector2 at, int clip) const {
        constexpr std::size_t kLookBack = 400;
        const std::size_t end = out_.commands.size();
        const std::size_t stop = end > kLookBack ? end - kLookBack : 0;
        for (std::size_t j = end; j-- > stop;) {
            const DrawCommand& command = out_.commands[j];
            if (command.kind != DrawCommand::Kind::Fill || command.color.a < 0.5f) continue;
            if (!Bounds(command.corners).Contains(at)) continue;
            // A picture of another canvas or panel (a window over the city) starts afresh.
            if (layers_[j] != layer_) return 0;
            if (command.clip >= 0 && command.clip != clip &&
                !out_.clips[static_cast<std::size_t>(command.clip)].Contains(at))
                continue;
            return pictureDepths_[j] >= 0 ? pictureDepths_[j] + 1 : 0;
        }
        return 0;
    }

    void DrawText(const Text& text, const RectTransform& rect, const Corners& corners, float alpha,
                  int clip) {
        const float a = text.color.a * alpha;
        TextStyle style;
        style.fontSize = text.fontSize;
        const float height = rect.rect().height;
        style.scale = height > 0 ? Length(corners[1] - corners[0]) / height : std::fabs(rect.lossyScale().y);
        style.alignment = text.alignment;
        style.richText = text.richText;
        style.wrap = text.enableWordWrapping;
        style.autoSize = text.enableAutoSizing;
        style.minSize = text.fontSizeMin;
        style.maxSize = text.fontSizeMax;
        Write(corners, text.text, style, WithAlpha(text.color, a), clip, &text);
    }

    // The part of a slider up to its value, and a handle at the value, along its direction; a
    // slider with a fill of its own (`fillRect`) draws that as a child instead.
    void DrawSlider(const Slider& slider, const Corners& corners, float alpha, int clip) {
        if (slider.fillRect) return;
        if (!slider.IsInteractable()) alpha *= 0.5f;
        const bool horizontal = slider.direction == Slider::Direction::LeftToRight ||
                                slider.direction == Slider::Direction::RightToLeft;
        const bool reversed = slider.direction == Slider::Direction::RightToLeft ||
                              slider.direction == Slider::Direction::TopToBottom;
        const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
        const Corners track = Across(corners, horizontal, 0.3f, 0.7f);
        if (t > 0)
            Fill(reversed ? Part(track, horizontal, 1 - t, 1) : Part(track, horizontal, 0, t),
                 WithAlpha(kAccent, alpha), clip, &slider);
        const Rect box = Bounds(corners);
        const float along = horizontal ? box.width : box.height;
        const float across = horizontal ? box.height : box.width;
        if (along <= 0) return;
        const float half = std::min(0.5f, across * 0.35f / along);
        const float at = std::clamp(reversed ? 1 - t : t, half, 1 - half);
        Fill(Part(corners, horizontal, at - half, at + half), WithAlpha(kHandle, alpha), clip, &slider);
        Fill(Across(Part(corners, horizontal, at - half * 0.4f, at + half * 0.4f), horizontal, 0.2f, 0.8f),
             WithAlpha(kAccent, alpha), clip, &slider);
    }

    // A toggle without a check mark of its own: a box at its left, filled while it is on.
    void DrawToggleBox(const Toggle& toggle, const Corners& corners, float alpha, int clip) {
        const Rect box = Bounds(corners);
        if (box.width <= 0 || box.height <= 0) return;
        const float side = std::min(box.height, box.width) * 0.7f;
        const Rect square{box.x + (box.height - side) / 2, box.y + (box.height - side) / 2, side, side};
        Fill(FromRect(square), WithAlpha(kBox, alpha), clip, &toggle);
        if (toggle.isOn()) {
            const float inset = side * 0.2f;
            Fill(FromRect({square.x + inset, square.y + inset, side - 2 * inset, side - 2 * inset}),
                 WithAlpha(kAccent, alpha), clip, &toggle);
        }
    }

    void DrawInputField(const InputField& field, const Corners& corners, float alpha, int clip) {
        if (field.text().empty() && !field.isFocused()) return;
        const Rect box = Bounds(corners);
        const float inset = std::min(box.height * 0.25f, box.width * 0.1f);
        TextStyle style;
        style.fontSize = std::clamp(box.height * 0.5f, 10.0f, 48.0f);
        style.alignment = Text::Alignment::Left;
        style.richText = false;
        style.wrap = false;
        const Corners inner =
            FromRect({box.x + inset, box.y, std::max(0.0f, box.width - 2 * inset), box.height});
        const int fieldClip = ClipWith(clip, box);
        const Color ink = WithAlpha(kFieldText, alpha);
        if (!field.text().empty()) Write(inner, field.text(), style, ink, fieldClip, &field);
        if (field.isFocused()) {
            // The caret: where the next character goes, measured by the painter.
            DrawCommand caret;
            caret.kind = DrawCommand::Kind::Text;
            caret.corners = inner;
            caret.color = ink;
            caret.clip = fieldClip;
            caret.text = field.text();
            caret.style = style;
            caret.style.caretOnly = true;
            caret.source = &field;
            out_.commands.push_back(caret);
            pictureDepths_.push_back(-1);
            layers_.push_back(layer_);
        }
    }

    DrawList& out_;
    // For each command: how many pictures without art lie under it when it is one, else -1; and
    // the canvas, panel batch or camera it was drawn for.
    std::vector<std::int8_t> pictureDepths_;
    std::vector<const void*> layers_;
    const void* layer_ = nullptr;
    std::vector<const Camera*> cameras_;
    std::vector<const SpriteRenderer*> sprites_;
    std::vector<Batch> batches_;
    std::vector<PendingClip> pending_;
    int loose_ = -1;
    const Camera* mapCamera_ = nullptr;
};

}  // namespace

void BuildDrawList(const SceneManager& scenes, Vector2 screenSize, DrawList& out) {
    out.Clear();
    out.screenSize = screenSize;
    Builder(out).Run(scenes);
}

}  // namespace bluegray::display

#include "platform/display/painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/draw_list.hpp"
#include "platform/display/font_locator.hpp"
#include "platform/display/rich_text.hpp"
#include "platform/log/log.hpp"

namespace bluegray::display {
namespace {

// Cached texts and fonts unused for this many frames are let go (a few seconds at 30 frames a second).
constexpr std::uint64_t kKeepFrames = 150;
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int StyleBits(const TextRun& run) {
    int bits = TTF_STYLE_NORMAL;
    if (run.bold) bits |= TTF_STYLE_BOLD;
    if (run.italic) bits |= TTF_STYLE_ITALIC;
    if (run.underline) bits |= TTF_STYLE_UNDERLINE;
    if (run.strikethrough) bits |= TTF_STYLE_STRIKETHROUGH;
    return bits;
}

// A run of one style on one line, placed in its box: x and y from the box's top-left corner,
// y growing downwards.
struct Piece {
    std::string text;
    int pixels = 0;
    int style = 0;
    std::optional<Color> color;
    float alpha = 1;
    float x = 0;
    float y = 0;
    float width = 0;
    bool blank = false;
};

struct Layout {
    std::vector<Piece> pieces;
    float width = 0;  // of the widest line
    float height = 0;
    float caretX = 0;
    float caretY = 0;
    float caretHeight = 0;
    int caretPixels = 1;
    std::uint64_t used = 0;
};

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t used = 0;
};

struct FontEntry {
    TTF_Font* font = nullptr;
    std::uint64_t used = 0;
};

}  // namespace

struct Painter::Impl {
    SDL_Renderer* renderer;
    std::string fontFile;
    bool ttf = false;
    bool warned = false;
    std::uint64_t frame = 0;
    float screenHeight = 0;
    std::map<std::pair<int, int>, FontEntry> fonts;
    std::unordered_map<std::string, Layout> layouts;
    std::unordered_map<std::string, Picture> pictures;
    std::string key;  // reused for look-ups

    explicit Impl(SDL_Renderer* r) : renderer(r) {
        if (TTF_Init() != 0) {
            log::Error("display: the font library did not start: {}", TTF_GetError());
            return;
        }
        ttf = true;
        fontFile = FindFontFile();
        if (fontFile.empty()) log::Error("display: no system font found (install fonts-dejavu-core); texts are left out");
    }

    ~Impl() {
        for (auto& [k, p] : pictures) SDL_DestroyTexture(p.texture);
        for (auto& [k, f] : fonts) TTF_CloseFont(f.font);
        if (ttf) TTF_Quit();
    }

    bool CanWrite() const { return ttf && !fontFile.empty(); }

    TTF_Font* Font(int pixels, int style) {
        pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
        auto found = fonts.find({pixels, style});
        if (found == fonts.end()) {
            TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixels);
            if (!font) {
                if (!warned) log::Error("display: cannot open the font {}: {}", fontFile, TTF_GetError());
                warned = true;
                return nullptr;
            }
            TTF_SetFontStyle(font, style);
            found = fonts.emplace(std::make_pair(pixels, style), FontEntry{font, frame}).first;
        }
        found->second.used = frame;
        return found->second.font;
    }

    float Measure(TTF_Font* font, const std::string& text) {
        int w = 0;
        int h = 0;
        if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    // ---- layout ----

    struct Line {
        std::vector<Piece> pieces;
        float width = 0;  // without trailing blanks
        float advance = 0;  // with them (where the caret goes)
        float ascent = 0;
        float height = 0;
    };

    Layout Lay(const std::vector<TextRun>& runs, float basePixels, const TextStyle& style, float boxWidth) {
        std::vector<Line> lines(1);
        const int basePx = std::clamp(static_cast<int>(std::lround(basePixels)), kMinPixels, kMaxPixels);
        auto newLine = [&] { lines.emplace_back(); };
        auto place = [&](const TextRun& run, int px, std::string text, bool blank) {
            TTF_Font* font = Font(px, StyleBits(run));
            const float w = Measure(font, text);
            Line* line = &lines.back();
            if (!blank && style.wrap && boxWidth > 0 && line->advance + w > boxWidth + 0.5f && line->width > 0) {
                newLine();
                line = &lines.back();
            }
            Piece piece;
            piece.text = std::move(text);
            piece.pixels = px;
            piece.style = StyleBits(run);
            piece.color = run.color;
            piece.alpha = run.alpha;
            piece.x = line->advance;
            piece.width = w;
            piece.blank = blank;
            line->advance += w;
            if (!blank) line->width = line->advance;
            line->pieces.push_back(std::move(piece));
        };
        for (const TextRun& run : runs) {
            const int px = std::clamp(static_cast<int>(std::lround(basePixels * run.sizeScale)), kMinPixels, kMaxPixels);
            std::string_view rest = run.text;
            while (!rest.empty()) {
                if (rest.front() == '\n') {
                    newLine();
                    rest.remove_prefix(1);
                    continue;
                }
                const bool blank = rest.front() == ' ' || rest.front() == '\t';
                std::size_t n = 0;
                while (n < rest.size() && rest[n] != '\n' && ((rest[n] == ' ' || rest[n] == '\t') == blank)) ++n;
                std::string piece(rest.substr(0, n));
                if (blank) std::replace(piece.begin(), piece.end(), '\t', ' ');
                place(run, px, std::move(piece), blank);
                rest.remove_prefix(n);
            }
        }

        Layout layout;
        float top = 0;
        for (Line& line : lines) {
            TTF_Font* baseFont = Font(basePx, TTF_STYLE_NORMAL);
            line.ascent = baseFont ? static_cast<float>(TTF_FontAscent(baseFont)) : basePixels;
            line.height = baseFont ? static_cast<float>(TTF_FontLineSkip(baseFont)) : basePixels;
            if (!line.pieces.empty()) {
                line.ascent = 0;
                line.height = 0;
                for (const Piece& p : line.pieces) {
                    TTF_Font* f = Font(p.pixels, p.style);
                    if (!f) continue;
                    line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(f)));
                    line.height = std::max(line.height, static_cast<float>(TTF_FontLineSkip(f)));
                }
            }
            for (Piece& p : line.pieces) {
                TTF_Font* f = Font(p.pixels, p.style);
                p.y = top + line.ascent - (f ? static_cast<float>(TTF_FontAscent(f)) : 0);
            }
            layout.width = std::max(layout.width, line.width);
            top += line.height;
        }
        layout.height = top;
        return Align(std::move(lines), std::move(layout), style, basePx);
    }

    Layout Align(std::vector<Line> lines, Layout layout, const TextStyle& style, int basePx) {
        layout.caretPixels = basePx;
        const auto a = style.alignment;
        using A = Text::Alignment;
        const bool right = a == A::TopRight || a == A::Right || a == A::BottomRight;
        const bool centre = a == A::Top || a == A::Center || a == A::Bottom;
        const bool middle = a == A::Left || a == A::Center || a == A::Right;
        const bool bottom = a == A::BottomLeft || a == A::Bottom || a == A::BottomRight;
        const float boxWidth = boxWidth_;
        const float boxHeight = boxHeight_;
        const float dy = bottom ? boxHeight - layout.height : middle ? (boxHeight - layout.height) / 2 : 0;
        float top = dy;
        for (Line& line : lines) {
            const float dx = right ? boxWidth - line.width : centre ? (boxWidth - line.width) / 2 : 0;
            for (Piece& p : line.pieces) {
                p.x += dx;
                p.y += dy;
                if (!p.blank) layout.pieces.push_back(std::move(p));
            }
            layout.caretX = dx + line.advance;
            layout.caretY = top;
            layout.caretHeight = line.height;
            top += line.height;
        }
        // Adjacent words of one style on one line become one picture.
        std::vector<Piece> joined;
        for (Piece& p : layout.pieces) {
            if (!joined.empty()) {
                Piece& last = joined.back();
                if (last.pixels == p.pixels && last.style == p.style && last.color == p.color && last.alpha == p.alpha &&
                    last.y == p.y && p.x >= last.x + last.width - 0.5f) {
                    const float gap = p.x - (last.x + last.width);
                    TTF_Font* f = Font(p.pixels, p.style);
                    const float space = Measure(f, " ");
                    if (space > 0 && std::fabs(gap - space * std::round(gap / space)) < 0.5f) {
                        last.text.append(static_cast<std::size_t>(std::lround(gap / space)), ' ');
                        last.text += p.text;
                        last.width = p.x + p.width - last.x;
                        continue;
                    }
                }
            }
            joined.push_back(std::move(p));
        }
        layout.pieces = std::move(joined);
        return layout;
    }

    const Layout& LayoutFor(const DrawCommand& command, float boxWidth, float boxHeight) {
        const TextStyle& s = command.style;
        key.clear();
        key.append(command.text);
        key += '\x1f';
        for (float v : {s.fontSize * s.scale, s.minSize * s.scale, s.maxSize * s.scale, boxWidth, boxHeight}) {
            key += std::to_string(std::lround(v * 4));
            key += ',';
        }
        key += static_cast<char>('a' + static_cast<int>(s.alignment));
        key += s.richText ? 'r' : '-';
        key += s.wrap ? 'w' : '-';
        key += s.autoSize ? 'z' : '-';
        if (auto found = layouts.find(key); found != layouts.end()) {
            found->second.used = frame;
            return found->second;
        }
        boxWidth_ = boxWidth;
        boxHeight_ = boxHeight;
        const std::vector<TextRun> runs = ParseRichText(command.text, s.richText, s.fontSize);
        Layout layout;
        if (s.autoSize) {
            // The largest whole size from the largest allowed down that fits the box.
            int low = std::max(kMinPixels, static_cast<int>(std::floor(std::min(s.minSize, s.maxSize) * s.scale)));
            int high = std::max(low, static_cast<int>(std::floor(s.maxSize * s.scale)));
            layout = Lay(runs, static_cast<float>(low), s, boxWidth);
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                Layout tried = Lay(runs, static_cast<float>(mid), s, boxWidth);
                if (tried.width <= boxWidth + 0.5f && tried.height <= boxHeight + 0.5f) {
                    low = mid;
                    layout = std::move(tried);
                } else {
                    high = mid - 1;
                }
            }
        } else {
            layout = Lay(runs, s.fontSize * s.scale, s, boxWidth);
        }
        layout.used = frame;
        return layouts.emplace(key, std::move(layout)).first->second;
    }

    const Picture* PictureFor(const Piece& piece) {
        key.clear();
        key += std::to_string(piece.pixels);
        key += ',';
        key += std::to_string(piece.style);
        key += '\x1f';
        key += piece.text;
        if (auto found = pictures.find(key); found != pictures.end()) {
            found->second.used = frame;
            return &found->second;
        }
        TTF_Font* font = Font(piece.pixels, piece.style);
        if (!font) return nullptr;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        Picture picture;
        picture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        picture.width = surface->w;
        picture.height = surface->h;
        picture.used = frame;
        SDL_FreeSurface(surface);
        if (!picture.texture) return nullptr;
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        return &pictures.emplace(key, picture).first->second;
    }

    void Forget() {
        if (frame % 30 != 0) return;
        std::erase_if(layouts, [this](const auto& e) { return frame - e.second.used > kKeepFrames; });
        std::erase_if(pictures, [this](const auto& e) {
            if (frame - e.second.used <= kKeepFrames) return false;
            SDL_DestroyTexture(e.second.texture);
            return true;
        });
        std::erase_if(fonts, [this](const auto& e) {
            if (frame - e.second.used <= kKeepFrames) return false;
            TTF_CloseFont(e.second.font);
            return true;
        });
    }

    // ---- drawing ----

    SDL_FPoint Flip(Vector2 p) const { return {p.x, screenHeight - p.y}; }

    void SetClip(const DrawList& list, int clip, int& current) {
        if (clip == current) return;
        current = clip;
        if (clip < 0) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        const Rect r = list.clips[static_cast<std::size_t>(clip)];
        const int x0 = static_cast<int>(std::floor(r.x));
        const int x1 = static_cast<int>(std::ceil(r.x + r.width));
        const int y0 = static_cast<int>(std::floor(screenHeight - (r.y + r.height)));
        const int y1 = static_cast<int>(std::ceil(screenHeight - r.y));
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer, &rect);
    }

    void Fill(const std::array<Vector2, 4>& c, Color color) {
        const SDL_Color sdl = ToSdl(color);
        if (sdl.a == 0) return;
        const SDL_FPoint p[4] = {Flip(c[0]), Flip(c[1]), Flip(c[2]), Flip(c[3])};
        constexpr float kEps = 0.01f;
        const bool upright = std::fabs(p[0].x - p[1].x) < kEps && std::fabs(p[2].x - p[3].x) < kEps &&
                             std::fabs(p[0].y - p[3].y) < kEps && std::fabs(p[1].y - p[2].y) < kEps;
        if (upright) {
            const float x0 = std::min(p[0].x, p[2].x);
            const float x1 = std::max(p[0].x, p[2].x);
            const float y0 = std::min(p[0].y, p[1].y);
            const float y1 = std::max(p[0].y, p[1].y);
            // Whole pixels, so that neighbouring quads neither overlap nor leave a gap.
            const SDL_Rect rect{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                                static_cast<int>(std::lround(x1) - std::lround(x0)),
                                static_cast<int>(std::lround(y1) - std::lround(y0))};
            if (rect.w <= 0 || rect.h <= 0) return;
            SDL_SetRenderDrawColor(renderer, sdl.r, sdl.g, sdl.b, sdl.a);
            SDL_RenderFillRect(renderer, &rect);
            return;
        }
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{p[i], sdl, SDL_FPoint{0, 0}};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, vertices, 4, kIndices, 6);
    }

    void Write(const DrawCommand& command) {
        if (!CanWrite()) return;
        // The box in the library's orientation: top-left corner, the unit vectors along its top
        // and down its left side, and its size.
        const SDL_FPoint tl = Flip(command.corners[1]);
        const SDL_FPoint tr = Flip(command.corners[2]);
        const SDL_FPoint bl = Flip(command.corners[0]);
        const float width = std::hypot(tr.x - tl.x, tr.y - tl.y);
        const float height = std::hypot(bl.x - tl.x, bl.y - tl.y);
        if (width <= 0 || height <= 0) return;
        const SDL_FPoint ux{(tr.x - tl.x) / width, (tr.y - tl.y) / width};
        const SDL_FPoint uy{(bl.x - tl.x) / height, (bl.y - tl.y) / height};
        const bool upright = std::fabs(ux.y) < 1e-3f && ux.x > 0 && uy.y > 0;
        const double angle = std::atan2(ux.y, ux.x) * 180.0 / 3.14159265358979;
        auto at = [&](float x, float y) { return SDL_FPoint{tl.x + ux.x * x + uy.x * y, tl.y + ux.y * x + uy.y * y}; };

        const Layout& layout = LayoutFor(command, width, height);
        if (command.style.caretOnly) {
            const float w = std::max(2.0f, static_cast<float>(layout.caretPixels) * 0.08f);
            const SDL_FPoint a = at(layout.caretX, layout.caretY);
            const SDL_FPoint b = at(layout.caretX + w, layout.caretY);
            const SDL_FPoint c = at(layout.caretX + w, layout.caretY + layout.caretHeight);
            const SDL_FPoint d = at(layout.caretX, layout.caretY + layout.caretHeight);
            const float h = screenHeight;
            Fill({Vector2{d.x, h - d.y}, {a.x, h - a.y}, {b.x, h - b.y}, {c.x, h - c.y}}, command.color);
            return;
        }
        for (const Piece& piece : layout.pieces) {
            const Picture* picture = PictureFor(piece);
            if (!picture) continue;
            const Color base = piece.color.value_or(command.color);
            Color color{base.r, base.g, base.b, command.color.a * piece.alpha * (piece.color ? piece.color->a : 1.0f)};
            const SDL_Color sdl = ToSdl(color);
            if (sdl.a == 0) continue;
            SDL_SetTextureColorMod(picture->texture, sdl.r, sdl.g, sdl.b);
            SDL_SetTextureAlphaMod(picture->texture, sdl.a);
            const float w = static_cast<float>(picture->width);
            const float h = static_cast<float>(picture->height);
            if (upright) {
                const SDL_FPoint p = at(piece.x, piece.y);
                const SDL_FRect dst{std::round(p.x), std::round(p.y), w, h};
                SDL_RenderCopyF(renderer, picture->texture, nullptr, &dst);
            } else {
                const SDL_FPoint centre = at(piece.x + w / 2, piece.y + h / 2);
                const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
                SDL_RenderCopyExF(renderer, picture->texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            }
        }
    }

    void Paint(const DrawList& list) {
        ++frame;
        screenHeight = list.screenSize.y;
        SDL_RenderSetClipRect(renderer, nullptr);
        const SDL_Color background = ToSdl(list.background);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        int clip = -1;
        for (const DrawCommand& command : list.commands) {
            if (command.clip >= 0) {
                const Rect r = list.clips[static_cast<std::size_t>(command.clip)];
                if (r.width <= 0 || r.height <= 0) continue;  // clipped away entirely
            }
            SetClip(list, command.clip, clip);
            if (command.kind == DrawCommand::Kind::Fill) Fill(command.corners, command.color);
            else Write(command);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        Forget();
    }

    float boxWidth_ = 0;
    float boxHeight_ = 0;
};

Painter::Painter(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list) { impl_->Paint(list); }
const std::string& Painter::FontFile() const { return impl_->fontFile; }

}  // namespace bluegray::display

/*
 * Turns a draw list into pixels on the processor: quads and glyphs are blended row by row into the
 * frame, and the SDL font library only measures and renders text. Paint walks the commands in
 * order, sets the clip for each and hands it to Fill or Write. Write takes placed pieces from
 * LayoutFor and their glyph coverage from PictureFor, then tints them through Blit. Layouts,
 * pictures and open fonts are cached, stamped with the frame number of their last use, and dropped
 * by Forget once stale. Place measures through the same layouts without drawing.
 */
#include "platform/display/painter.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/draw_list.hpp"
#include "platform/display/font_locator.hpp"
#include "platform/display/frame.hpp"
#include "platform/display/sdl_library.hpp"
#include "platform/display/styled_runs.hpp"
#include "platform/log/log.hpp"

namespace bluegray::display {
namespace {

// Cached texts and fonts unused for this many frames are let go (a few seconds at 30 frames a second).
constexpr std::uint64_t kKeepFrames = 150;
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;

// Channels are clamped before rounding, because a value past 255 would not fit the byte: 0.5 gives
// 127.5 and so 128, while 1.7 gives 255.
Color32 ToBytes(Color c) {
    auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The flags combine into one number that is also part of the font and picture cache keys, so bold
// italic text has its own open font and its own pictures.
int StyleBits(const TextRun& run) {
    int bits = TTF_STYLE_NORMAL;
    if (run.bold) bits |= TTF_STYLE_BOLD;
    if (run.italic) bits |= TTF_STYLE_ITALIC;
    if (run.underline) bits |= TTF_STYLE_UNDERLINE;
    if (run.strikethrough) bits |= TTF_STYLE_STRIKETHROUGH;
    return bits;
}

// Sets `count` pixels to `color`: the first by hand, then copies of what is done, doubling, so that
// the bulk goes through the library's fast copy.
void FillPixels(Color32* pixels, std::size_t count, Color32 color) {
    if (count == 0) return;
    pixels[0] = color;
    std::size_t done = 1;
    // A step is at most what is already done, so source and target never overlap, as memcpy
    // demands. For 10 pixels the filled part grows 1, 2, 4, 8, 10.
    while (done < count) {
        const std::size_t step = std::min(done, count - done);
        std::memcpy(pixels + done, pixels, step * sizeof(Color32));
        done += step;
    }
}

// A run of one style on one line, placed in its box: x and y from the box's top-left corner,
// y growing downwards.
struct Piece {
    std::string text;
    // The font size after clamping; with `style` it finds the same open font again at drawing
    // time.
    int pixels = 0;
    int style = 0;
    // Empty when the run names no colour of its own; the command's colour is then taken at
    // drawing.
    std::optional<Color> color;
    float alpha = 1;
    float x = 0;
    // The top of the piece's glyph picture, not its baseline.
    float y = 0;
    float width = 0;
    bool blank = false;
};

// A text laid out for one box. The command's own colour and opacity are not in it, so a text that
// fades or changes colour keeps using its cached layout.
struct Layout {
    std::vector<Piece> pieces;
    float width = 0;  // of the widest line
    float height = 0;
    // The caret stands after the last line's final character, trailing blanks included.
    float caretX = 0;
    float caretY = 0;
    float caretHeight = 0;
    int caretPixels = 1;
    std::uint64_t used = 0;
};

// The coverage of a run's glyphs, 0 to 255 a pixel, row by row.
struct Picture {
    // Holds no colour, so one picture serves a run in whatever tint it is drawn.
    std::vector<std::uint8_t> coverage;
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
    const SdlLibrary* sdl = nullptr;  // null when the library could not be loaded
    std::string fontFile;
    bool ttf = false;
    // Set at the first font that fails to open, so that the failure is not logged again for every
    // piece of every frame.
    bool warned = false;
    // Grows by one with each Paint and is the clock of the caches: an entry's age is this number
    // less its `used`.
    std::uint64_t frame_ = 0;
    float screenHeight = 0;
    std::map<std::pair<int, int>, FontEntry> fonts;
    std::unordered_map<std::string, Layout> layouts;
    std::unordered_map<std::string, Picture> pictures;
    // Both LayoutFor and PictureFor overwrite it, so neither may call the other between building
    // the key and storing the new entry under it.
    std::string key;  // reused for look-ups

    // Each failure ends the set-up early and is logged, but leaves the painter usable: CanWrite
    // stays false, texts are skipped, and quads are still filled, since that needs no library.
    Impl() {
        std::string why;
        sdl = LoadSdl(why);
        if (!sdl) {
            log::Error("display: no font library ({}); texts are left out", why);
            return;
        }
        if (sdl->TTF_Init() != 0) {
            log::Error("display: the font library did not start: {}", sdl->SDL_GetError());
            return;
        }
        ttf = true;
        fontFile = FindFontFile();
        if (fontFile.empty())
            log::Error("display: no system font found (install fonts-dejavu-core); texts are left out");
    }

    ~Impl() {
        // Fonts must be closed before the font library quits. An entry exists only if the library
        // was loaded and started, so `sdl` is not null inside the loop.
        for (auto& [k, f] : fonts) sdl->TTF_CloseFont(f.font);
        if (ttf) sdl->TTF_Quit();
    }

    bool CanWrite() const { return ttf && !fontFile.empty(); }

    // Returns the cached font of this size and style, opening it at first use, or null when texts
    // cannot be written or the file does not open. The cache owns the font; callers must not close
    // it.
    TTF_Font* Font(int pixels, int style) {
        if (!CanWrite()) return nullptr;
        pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
        auto found = fonts.find({pixels, style});
        if (found == fonts.end()) {
            TTF_Font* font = sdl->TTF_OpenFont(fontFile.c_str(), pixels);
            if (!font) {
                if (!warned)
                    log::Error("display: cannot open the font {}: {}", fontFile, sdl->SDL_GetError());
                warned = true;
                return nullptr;
            }
            // The style is set once, on a font kept for this style alone. Sharing one font between
            // styles would mean setting it again before each measuring and rendering.
            sdl->TTF_SetFontStyle(font, style);
            found = fonts.emplace(std::make_pair(pixels, style), FontEntry{font, frame_}).first;
        }
        found->second.used = frame_;
        return found->second.font;
    }

    // Gives 0 for a missing font, an empty text or a failed measurement, so a layout can still be
    // made when a font does not open.
    float Measure(TTF_Font* font, const std::string& text) {
        int w = 0;
        int h = 0;
        if (!font || text.empty() || sdl->TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    // ---- layout ----

    struct Line {
        std::vector<Piece> pieces;
        float width = 0;    // without trailing blanks
        float advance = 0;  // with them (where the caret goes)
        float ascent = 0;
        float height = 0;
    };

    // Lays the runs out in lines. The text is cut into words and stretches of blanks, which
    // `place` puts one after another, wrapping where needed; then each line gets its height and
    // its pieces their vertical place, with x and y still counted from the text's own corner.
    // Align then moves everything into the box.
    Layout Lay(const std::vector<TextRun>& runs, float basePixels, const TextStyle& style, float boxWidth) {
        // There is one line from the start, so an empty text still has a height and a place for
        // the caret.
        std::vector<Line> lines(1);
        const int basePx = std::clamp(static_cast<int>(std::lround(basePixels)), kMinPixels, kMaxPixels);
        auto newLine = [&] { lines.emplace_back(); };
        auto place = [&](const TextRun& run, int px, std::string text, bool blank) {
            TTF_Font* font = Font(px, StyleBits(run));
            const float w = Measure(font, text);
            Line* line = &lines.back();
            // Only a word can start a new line, and only if the line already holds one, so a word
            // wider than the box stays alone on its line instead of wrapping forever. In a box of
            // 100, a word of 60, a blank of 5 and a word of 40 reach 105, so the second word moves
            // down. The half pixel forgives rounding.
            if (!blank && style.wrap && boxWidth > 0 && line->advance + w > boxWidth + 0.5f &&
                line->width > 0) {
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
            // Blanks move the advance but not the width until a word follows them. In the example
            // of 60 and 5 the line's width stays 60 and its advance is 65, so trailing blanks do
            // not shift centred or right-aligned text.
            if (!blank) line->width = line->advance;
            line->pieces.push_back(std::move(piece));
        };
        for (const TextRun& run : runs) {
            const int px =
                std::clamp(static_cast<int>(std::lround(basePixels * run.sizeScale)), kMinPixels, kMaxPixels);
            std::string_view rest = run.text;
            while (!rest.empty()) {
                if (rest.front() == '\n') {
                    // A line break at the very end leaves an empty last line, on which the caret
                    // then stands.
                    newLine();
                    rest.remove_prefix(1);
                    continue;
                }
                const bool blank = rest.front() == ' ' || rest.front() == '\t';
                std::size_t n = 0;
                // Takes the longest stretch that is either all blanks or all word. The first
                // character always matches its own kind, so n is at least 1 and the loop moves on.
                while (n < rest.size() && rest[n] != '\n' && ((rest[n] == ' ' || rest[n] == '\t') == blank))
                    ++n;
                std::string piece(rest.substr(0, n));
                // A tab counts as one space, which lets Align later rebuild gaps out of spaces
                // alone.
                if (blank) std::replace(piece.begin(), piece.end(), '\t', ' ');
                place(run, px, std::move(piece), blank);
                rest.remove_prefix(n);
            }
        }

        Layout layout;
        float top = 0;
        for (Line& line : lines) {
            TTF_Font* baseFont = Font(basePx, TTF_STYLE_NORMAL);
            // A line without pieces takes its height from the base font, so that blank lines keep
            // their room; without a font the base size stands in.
            line.ascent = baseFont ? static_cast<float>(sdl->TTF_FontAscent(baseFont)) : basePixels;
            line.height = baseFont ? static_cast<float>(sdl->TTF_FontLineSkip(baseFont)) : basePixels;
            if (!line.pieces.empty()) {
                line.ascent = 0;
                line.height = 0;
                for (const Piece& p : line.pieces) {
                    TTF_Font* f = Font(p.pixels, p.style);
                    if (!f) continue;
                    // The tallest piece sets the line. Fonts are looked up with their own style,
                    // as the metrics are read from the very font that draws the piece.
                    line.ascent = std::max(line.ascent, static_cast<float>(sdl->TTF_FontAscent(f)));
                    line.height = std::max(line.height, static_cast<float>(sdl->TTF_FontLineSkip(f)));
                }
            }
            for (Piece& p : line.pieces) {
                TTF_Font* f = Font(p.pixels, p.style);
                // Puts all pieces of a line on one baseline: where the line's ascent is 30 and a
                // smaller run's is 20, that run starts 10 pixels lower.
                p.y = top + line.ascent - (f ? static_cast<float>(sdl->TTF_FontAscent(f)) : 0);
            }
            layout.width = std::max(layout.width, line.width);
            top += line.height;
        }
        layout.height = top;
        return Align(std::move(lines), std::move(layout), style, basePx);
    }

    // Moves the laid-out lines to their place in the box, finds the caret and joins words into
    // longer pieces. It reads the box's size from `boxWidth_` and `boxHeight_`, which LayoutFor
    // must have set before.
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
        // Negative when the text is taller than the box: middle-aligned text then sticks out
        // equally above and below, bottom-aligned text only above.
        const float dy = bottom ? boxHeight - layout.height : middle ? (boxHeight - layout.height) / 2 : 0;
        float top = dy;
        for (Line& line : lines) {
            const float dx = right ? boxWidth - line.width : centre ? (boxWidth - line.width) / 2 : 0;
            for (Piece& p : line.pieces) {
                p.x += dx;
                p.y += dy;
                // Blank pieces are dropped as they have no ink; the distance they leave between
                // words is turned back into spaces when words are joined.
                if (!p.blank) layout.pieces.push_back(std::move(p));
            }
            // Overwritten for each line, so the last line's values remain. It uses the advance,
            // not the width, so the caret moves as soon as a space is typed.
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
                // Pieces join only if they would look alike in all respects, the run's own colour
                // and alpha included, and lie on the same line one after the other.
                if (last.pixels == p.pixels && last.style == p.style && last.color == p.color &&
                    last.alpha == p.alpha && last.y == p.y && p.x >= last.x + last.width - 0.5f) {
                    const float gap = p.x - (last.x + last.width);
                    TTF_Font* f = Font(p.pixels, p.style);
                    const float space = Measure(f, " ");
                    // The gap must be a whole number of spaces to within half a pixel, or the
                    // joined text would be drawn shifted. With a space 10 wide, a gap of 20
                    // becomes two spaces, while a gap of 14 keeps the pieces apart. The test for a
                    // positive space also avoids dividing by zero.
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

    // Finds or makes the layout of a text in a box of this size. The reference stays good while
    // other layouts are added, since the map does not move its entries; only Forget removes them,
    // at the end of a painting.
    const Layout& LayoutFor(const DrawCommand& command, float boxWidth, float boxHeight) {
        const TextStyle& s = command.style;
        key.clear();
        key.append(command.text);
        key += '\x1f';
        for (float v :
             {s.fontSize * s.scale, s.minSize * s.scale, s.maxSize * s.scale, boxWidth, boxHeight}) {
            // Sizes are compared in quarter pixels, so tiny changes do not make a new layout:
            // widths of 100 and 100.1 both become 400.
            key += std::to_string(std::lround(v * 4));
            key += ',';
        }
        key += static_cast<char>('a' + static_cast<int>(s.alignment));
        key += s.richText ? 'r' : '-';
        key += s.wrap ? 'w' : '-';
        key += s.autoSize ? 'z' : '-';
        if (auto found = layouts.find(key); found != layouts.end()) {
            found->second.used = frame_;
            return found->second;
        }
        // Must be set before Lay, whose last step, Align, reads them.
        boxWidth_ = boxWidth;
        boxHeight_ = boxHeight;
        const std::vector<TextRun> runs = StyledRuns(command.text, s.richText, s.fontSize);
        Layout layout;
        if (s.autoSize) {
            // The largest whole size from the largest allowed down that fits the box.
            int low =
                std::max(kMinPixels, static_cast<int>(std::floor(std::min(s.minSize, s.maxSize) * s.scale)));
            // Never below `low`, so the search starts from a valid range even when the largest
            // size is under one pixel.
            int high = std::max(low, static_cast<int>(std::floor(s.maxSize * s.scale)));
            // The smallest size is laid out first and kept if no larger one fits, even if it
            // overflows the box itself. From here on `layout` belongs to size `low`.
            layout = Lay(runs, static_cast<float>(low), s, boxWidth);
            while (low < high) {
                // Rounded up so that the search ends: with 18 and 19 left it tries 19, and either
                // outcome closes the range, whereas rounding down would try 18 without end. From
                // 18 to 72 it tries 45 first, then goes on with 45 to 72 or 18 to 44.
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
        layout.used = frame_;
        // `key` still holds this text's key, because laying out uses only the font cache.
        return layouts.emplace(key, std::move(layout)).first->second;
    }

    // Gives the glyph coverage of a piece, rendered at first use, or null when rendering fails; a
    // failure is not cached, so the next drawing tries again. The colour is left out of the key on
    // purpose.
    const Picture* PictureFor(const Piece& piece) {
        key.clear();
        key += std::to_string(piece.pixels);
        key += ',';
        key += std::to_string(piece.style);
        key += '\x1f';
        key += piece.text;
        if (auto found = pictures.find(key); found != pictures.end()) {
            found->second.used = frame_;
            return &found->second;
        }
        TTF_Font* font = Font(piece.pixels, piece.style);
        if (!font) return nullptr;
        // White glyphs: only their coverage (the alpha channel) is kept, the colour comes at drawing.
        SDL_Surface* rendered =
            sdl->TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return nullptr;
        // This format puts the opacity in the top byte of each 32-bit pixel, which the shift by 24
        // below relies on.
        SDL_Surface* surface = sdl->SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        sdl->SDL_FreeSurface(rendered);
        if (!surface) return nullptr;
        Picture picture;
        picture.width = surface->w;
        picture.height = surface->h;
        picture.used = frame_;
        picture.coverage.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        sdl->SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by the surface's pitch in bytes, which may be larger than the width
            // times four; the stored coverage has no such padding.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                picture.coverage[static_cast<std::size_t>(y * surface->w + x)] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        sdl->SDL_UnlockSurface(surface);
        sdl->SDL_FreeSurface(surface);
        return &pictures.emplace(key, std::move(picture)).first->second;
    }

    // Looks through the caches only at every 30th frame. An entry last used at frame 10 goes at
    // frame 180, when its age is 170; one last used at frame 30 is exactly 150 old then and stays
    // until 210.
    void Forget() {
        if (frame_ % 30 != 0) return;
        std::erase_if(layouts, [this](const auto& e) { return frame_ - e.second.used > kKeepFrames; });
        std::erase_if(pictures, [this](const auto& e) { return frame_ - e.second.used > kKeepFrames; });
        std::erase_if(fonts, [this](const auto& e) {
            if (frame_ - e.second.used <= kKeepFrames) return false;
            // The cache owns the font, so it is closed here, just before its entry goes. Layouts
            // and pictures hold no font pointers, only sizes and styles, and so outlive it.
            sdl->TTF_CloseFont(e.second.font);
            return true;
        });
    }

    // ---- drawing ----

    // The frame drawn into, and the clip in force: whole pixels, x0 and y0 included, x1 and y1
    // not, rows counted from the top.
    Frame* target = nullptr;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;

    struct Point {
        float x;
        float y;
    };
    // Turns a screen point, counted from the bottom, into rows counted from the top; the x stays.
    Point Flip(Vector2 p) const { return {p.x, screenHeight - p.y}; }

    // Starts from the whole frame and narrows it to the clip rectangle, so later writes within the
    // clip stay inside the pixels. On a screen 100 high, a rectangle from y 20 to 50 becomes rows
    // 50 up to, not including, 80. A rectangle outside the screen gives an empty range, which
    // Paint skips.
    void SetClip(const DrawList& list, int clip) {
        clipX0 = 0;
        clipY0 = 0;
        clipX1 = target->width;
        clipY1 = target->height;
        if (clip < 0) return;
        const Rect r = list.clips[static_cast<std::size_t>(clip)];
        clipX0 = std::max(clipX0, static_cast<int>(std::lround(r.x)));
        clipX1 = std::min(clipX1, static_cast<int>(std::lround(r.x + r.width)));
        clipY0 = std::max(clipY0, static_cast<int>(std::lround(screenHeight - (r.y + r.height))));
        clipY1 = std::min(clipY1, static_cast<int>(std::lround(screenHeight - r.y)));
    }

    // Does not check `y`; callers clip it first.
    Color32* Row(int y) { return target->pixels.data() + static_cast<std::ptrdiff_t>(y) * target->width; }

    // Blending two channels at once in one 32-bit word: red and blue in the even bytes, green and
    // the opacity in the odd ones. The result is opaque: a frame shows no transparency.
    struct Source {
        std::uint32_t rb;  // the colour's red and blue, times its opacity
        std::uint32_t ga;
        std::uint32_t inverse;  // 255 - opacity
    };
    static Source Prepare(Color32 color, unsigned alpha) {
        const auto word = std::bit_cast<std::uint32_t>(color);
        // A channel times an opacity is at most 255 * 255 = 65025, which fits in 16 bits, so the
        // two channels sharing a word do not spill into each other.
        return {(word & 0x00FF00FFu) * alpha, ((word >> 8) & 0x00FF00FFu) * alpha, 255u - alpha};
    }
    static void Blend(Color32& pixel, const Source& src) {
        const auto d = std::bit_cast<std::uint32_t>(pixel);
        // The two weights add up to 255, so each half stays within 65025 and has room for the
        // rounding below. Laying 200 with opacity 128 over 100 gives 25600 + 12700 = 38300, which
        // the division turns into 150.
        std::uint32_t rb = (d & 0x00FF00FFu) * src.inverse + src.rb;
        std::uint32_t ga = ((d >> 8) & 0x00FF00FFu) * src.inverse + src.ga;
        // x / 255 for each 16-bit half, rounded.
        rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ga = ((ga + 0x00800080u + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        pixel = std::bit_cast<Color32>(rb | (ga << 8) | 0xFF000000u);
    }

    // Colours one row from x0 up to, not including, x1, cut to the clip; opaque colours overwrite,
    // others blend pixel by pixel.
    void Span(int y, int x0, int x1, Color32 color) {
        x0 = std::max(x0, clipX0);
        x1 = std::min(x1, clipX1);
        if (y < clipY0 || y >= clipY1 || x0 >= x1) return;
        Color32* row = Row(y);
        if (color.a == 255) {
            FillPixels(row + x0, static_cast<std::size_t>(x1 - x0), color);
            return;
        }
        const Source src = Prepare(color, color.a);
        for (int x = x0; x < x1; ++x) Blend(row[x], src);
    }

    void Fill(const std::array<Vector2, 4>& c, Color color) {
        Color32 rgba = ToBytes(color);
        if (rgba.a == 0) return;
        const Point p[4] = {Flip(c[0]), Flip(c[1]), Flip(c[2]), Flip(c[3])};
        constexpr float kEps = 0.01f;
        // Corners 0 and 1 are the left side, 2 and 3 the right, 0 and 3 the bottom, 1 and 2 the
        // top; if each pair agrees, the quad is a plain rectangle.
        const bool upright = std::fabs(p[0].x - p[1].x) < kEps && std::fabs(p[2].x - p[3].x) < kEps &&
                             std::fabs(p[0].y - p[3].y) < kEps && std::fabs(p[1].y - p[2].y) < kEps;
        if (upright) {
            // Whole pixels, so that neighbouring quads neither overlap nor leave a gap.
            const int x0 = static_cast<int>(std::lround(std::min(p[0].x, p[2].x)));
            const int x1 = static_cast<int>(std::lround(std::max(p[0].x, p[2].x)));
            const int y0 = std::max(clipY0, static_cast<int>(std::lround(std::min(p[0].y, p[1].y))));
            const int y1 = std::min(clipY1, static_cast<int>(std::lround(std::max(p[0].y, p[1].y))));
            for (int y = y0; y < y1; ++y) Span(y, x0, x1, rgba);
            return;
        }
        // Any convex quad: each row's pixels whose centres lie inside.
        float minY = p[0].y, maxY = p[0].y;
        for (const Point& q : p) {
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        // The first row whose centre is at or below the top edge: a top at 2.3 gives row 2, with
        // its centre at 2.5. The end is found the same way and left out, so a bottom at 5.5
        // excludes row 5.
        const int y0 = std::max(clipY0, static_cast<int>(std::ceil(minY - 0.5f)));
        const int y1 = std::min(clipY1, static_cast<int>(std::ceil(maxY - 0.5f)));
        for (int y = y0; y < y1; ++y) {
            const float cy = static_cast<float>(y) + 0.5f;
            float left = 1e30f, right = -1e30f;
            for (int i = 0; i < 4; ++i) {
                const Point a = p[i];
                const Point b = p[(i + 1) % 4];
                // One end counts as touching and the other does not, so a corner lying exactly on
                // the row's centre is not missed. A level edge never passes the test, which also
                // keeps the division below from dividing by zero.
                if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                    const float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            // No edge crosses this row's centre, so there is nothing to fill.
            if (left > right) continue;
            Span(y, static_cast<int>(std::ceil(left - 0.5f)), static_cast<int>(std::ceil(right - 0.5f)),
                 rgba);
        }
    }

    // The glyphs' coverage tinted with `color`, upright at (x, y) or turned by the unit vectors.
    void Blit(const Picture& picture, Point origin, Point ux, Point uy, bool upright, Color32 color) {
        if (upright) {
            const int left = static_cast<int>(std::lround(origin.x));
            const int top = static_cast<int>(std::lround(origin.y));
            const int x0 = std::max(clipX0, left);
            const int x1 = std::min(clipX1, left + picture.width);
            const int y0 = std::max(clipY0, top);
            const int y1 = std::min(clipY1, top + picture.height);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* coverage =
                    picture.coverage.data() + static_cast<std::ptrdiff_t>(y - top) * picture.width - left;
                Color32* row = Row(y);
                for (int x = x0; x < x1; ++x) {
                    // Coverage and opacity multiply, rounded to the nearest: full coverage with
                    // opacity 200 gives 200, and 128 with 128 gives 64. Pixels without ink are
                    // left alone.
                    if (const unsigned c = coverage[x])
                        Blend(row[x], Prepare(color, (c * color.a + 127) / 255));
                }
            }
            return;
        }
        const float w = static_cast<float>(picture.width);
        const float h = static_cast<float>(picture.height);
        const Point corners[4] = {origin,
                                  {origin.x + ux.x * w, origin.y + ux.y * w},
                                  {origin.x + ux.x * w + uy.x * h, origin.y + ux.y * w + uy.y * h},
                                  {origin.x + uy.x * h, origin.y + uy.y * h}};
        // The turned picture's bounding box limits which screen pixels need testing.
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (const Point& q : corners) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        const int x0 = std::max(clipX0, static_cast<int>(std::floor(minX)));
        const int x1 = std::min(clipX1, static_cast<int>(std::ceil(maxX)));
        const int y0 = std::max(clipY0, static_cast<int>(std::floor(minY)));
        const int y1 = std::min(clipY1, static_cast<int>(std::ceil(maxY)));
        for (int y = y0; y < y1; ++y) {
            Color32* row = Row(y);
            for (int x = x0; x < x1; ++x) {
                // Works backwards from each screen pixel's centre to the picture, so turned text
                // has no holes. The dot products give the picture's column and row because `ux`
                // and `uy` have length one and stand at right angles.
                const float dx = static_cast<float>(x) + 0.5f - origin.x;
                const float dy = static_cast<float>(y) + 0.5f - origin.y;
                // Rounded down rather than cut off, since cutting would turn -0.3 into 0 and draw
                // an extra edge column.
                const int u = static_cast<int>(std::floor(dx * ux.x + dy * ux.y));
                const int v = static_cast<int>(std::floor(dx * uy.x + dy * uy.y));
                if (u < 0 || v < 0 || u >= picture.width || v >= picture.height) continue;
                if (const unsigned c = picture.coverage[static_cast<std::size_t>(v * picture.width + u)]) {
                    Blend(row[x], Prepare(color, (c * color.a + 127) / 255));
                }
            }
        }
    }

    void Write(const DrawCommand& command) {
        if (!CanWrite()) return;
        // The box turned over: top-left corner, the unit vectors along its top and down its left
        // side, and its size.
        const Point tl = Flip(command.corners[1]);
        const Point tr = Flip(command.corners[2]);
        const Point bl = Flip(command.corners[0]);
        const float width = std::hypot(tr.x - tl.x, tr.y - tl.y);
        const float height = std::hypot(bl.x - tl.x, bl.y - tl.y);
        // An empty box has no direction, and the unit vectors below would divide by zero.
        if (width <= 0 || height <= 0) return;
        const Point ux{(tr.x - tl.x) / width, (tr.y - tl.y) / width};
        const Point uy{(bl.x - tl.x) / height, (bl.y - tl.y) / height};
        // Mirrored or upside-down text is not upright even though its top is level, because the
        // quick way in Blit ignores the unit vectors.
        const bool upright = std::fabs(ux.y) < 1e-3f && ux.x > 0 && uy.y > 0;
        auto at = [&](float x, float y) {
            return Point{tl.x + ux.x * x + uy.x * y, tl.y + ux.y * x + uy.y * y};
        };

        const Layout& layout = LayoutFor(command, width, height);
        if (command.style.caretOnly) {
            // The caret is 8 percent of the font size but at least 2 pixels wide: 2.88 at size 36,
            // and 2 at size 20.
            const float w = std::max(2.0f, static_cast<float>(layout.caretPixels) * 0.08f);
            const Point a = at(layout.caretX, layout.caretY);
            const Point b = at(layout.caretX + w, layout.caretY);
            const Point c = at(layout.caretX + w, layout.caretY + layout.caretHeight);
            const Point d = at(layout.caretX, layout.caretY + layout.caretHeight);
            const float h = screenHeight;
            // Fill expects screen points with y upwards and flips them itself, so the flip made by
            // `at` is undone here. The order is lower-left, upper-left, upper-right, lower-right.
            Fill({Vector2{d.x, h - d.y}, {a.x, h - a.y}, {b.x, h - b.y}, {c.x, h - c.y}}, command.color);
            return;
        }
        for (const Piece& piece : layout.pieces) {
            const Picture* picture = PictureFor(piece);
            if (!picture) continue;
            const Color base = piece.color.value_or(command.color);
            // A run's own colour replaces the command's, but the command's opacity still applies,
            // so coloured words fade with their text: 0.5 from the command and 0.5 from the run
            // give 0.25.
            const Color tint{base.r, base.g, base.b,
                             command.color.a * piece.alpha * (piece.color ? piece.color->a : 1.0f)};
            const Color32 rgba = ToBytes(tint);
            if (rgba.a == 0) continue;
            Blit(*picture, at(piece.x, piece.y), ux, uy, upright, rgba);
        }
    }

    // Measures a text with the layout that Write would use, so the result matches what is drawn.
    // Only lengths are needed from the corners, hence no flipping. It does not advance the frame
    // number, but does renew the entries it uses.
    TextPlacement Place(const DrawCommand& command) {
        TextPlacement placement;
        if (!CanWrite() || command.kind != DrawCommand::Kind::Text) return placement;
        const Vector2 tl = command.corners[1];
        const Vector2 tr = command.corners[2];
        const Vector2 bl = command.corners[0];
        const float width = std::hypot(tr.x - tl.x, tr.y - tl.y);
        const float height = std::hypot(bl.x - tl.x, bl.y - tl.y);
        placement.boxWidth = width;
        placement.boxHeight = height;
        if (width <= 0 || height <= 0) return placement;
        const Layout& layout = LayoutFor(command, width, height);
        placement.measured = true;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Piece& piece : layout.pieces) {
            TTF_Font* font = Font(piece.pixels, piece.style);
            const float h =
                font ? static_cast<float>(sdl->TTF_FontHeight(font)) : static_cast<float>(piece.pixels);
            minX = std::min(minX, piece.x);
            maxX = std::max(maxX, piece.x + piece.width);
            minY = std::min(minY, piece.y);
            maxY = std::max(maxY, piece.y + h);
            // Zero stands for no size found so far, so the first visible piece sets it and smaller
            // ones replace it.
            if (!piece.blank && piece.alpha > 0 &&
                (placement.smallestPixels == 0 || piece.pixels < placement.smallestPixels))
                placement.smallestPixels = static_cast<float>(piece.pixels);
        }
        // Fails when there were no pieces, and the ink then keeps its initial value instead of the
        // huge starting bounds.
        if (maxX >= minX) placement.ink = {minX, minY, maxX - minX, maxY - minY};
        return placement;
    }

    void Paint(const DrawList& list, Frame& frame) {
        // Advanced before anything is drawn, so that whatever this painting uses carries the new
        // number.
        ++frame_;
        target = &frame;
        screenHeight = list.screenSize.y;
        const int w = std::max(1, static_cast<int>(std::lround(list.screenSize.x)));
        const int h = std::max(1, static_cast<int>(std::lround(list.screenSize.y)));
        frame.width = w;
        frame.height = h;
        const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        Color32 ground = ToBytes(list.background);
        // The ground is the bottom layer and the frame shows no transparency, so its own opacity
        // is ignored.
        ground.a = 255;
        // A first command that covers the whole screen opaquely (a camera's background) leaves the
        // clearing out.
        bool covered = false;
        if (!list.commands.empty()) {
            const DrawCommand& first = list.commands.front();
            const Rect all{0, 0, list.screenSize.x, list.screenSize.y};
            // The comparisons are exact: a background that misses the screen's edge by a fraction
            // merely costs a clearing, whereas skipping it wrongly would leave the previous frame
            // showing through.
            covered = first.kind == DrawCommand::Kind::Fill && first.color.a >= 1 &&
                      (first.clip < 0 || list.clips[static_cast<std::size_t>(first.clip)] == all) &&
                      first.corners[0] == Vector2{0, 0} &&
                      first.corners[2] == Vector2{all.width, all.height} &&
                      first.corners[1] == Vector2{0, all.height} && first.corners[3] == Vector2{all.width, 0};
        }
        // A changed pixel count resets the pixels in any case. If only the shape changes, as from
        // 10 by 20 to 20 by 10, the storage is kept and is overwritten by the clearing or by the
        // covering first command.
        if (frame.pixels.size() != size)
            frame.pixels.assign(size, ground);
        else if (!covered)
            FillPixels(frame.pixels.data(), frame.pixels.size(), ground);
        for (const DrawCommand& command : list.commands) {
            SetClip(list, command.clip);
            if (clipX0 >= clipX1 || clipY0 >= clipY1) continue;  // clipped away entirely
            if (command.kind == DrawCommand::Kind::Fill)
                Fill(command.corners, command.color);
            else
                Write(command);
        }
        // The frame belongs to the caller and may be gone after this call.
        target = nullptr;
        Forget();
    }

    // The box of the layout being made, passed from LayoutFor to Align this way; meaningful only
    // during that call.
    float boxWidth_ = 0;
    float boxHeight_ = 0;
};

Painter::Painter() : impl_(std::make_unique<Impl>()) {}
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, Frame& frame) {
    impl_->Paint(list, frame);
}
const std::string& Painter::FontFile() const {
    return impl_->fontFile;
}
TextPlacement Painter::Place(const DrawCommand& command) {
    return impl_->Place(command);
}

}  // namespace bluegray::display

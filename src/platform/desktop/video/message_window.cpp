/*
 * Shows a message with an OK button in a window of its own, drawn on the window's surface without
 * a renderer. The text is wrapped and laid out at falling sizes until the page fits the screen,
 * then drawn, and the call blocks until the player closes it. Wrapping only knows a measuring
 * function, so the same code breaks lines by pixels for this window and by characters for the
 * desktop's own box, which takes over when a font or the window cannot be had.
 */
#include "platform/desktop/video/message_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/desktop/video/font_library.h"
#include "platform/desktop/video/sdl_handles.h"

namespace quorbly {
namespace {

// In pixels. The sizes of the text are tried from the first down until the window fits the screen.
constexpr std::array kMessageTextSizes{17, 15, 13, 11};
constexpr int kMessagePadding = 28;
constexpr int kMessageScreenMargin = 24;
constexpr int kMessageWidestText = 620;
constexpr int kMessageNarrowestWindow = 360;
constexpr int kMessageButtonWidth = 132;
constexpr int kMessageButtonHeight = 44;
constexpr SDL_Color kMessageCard{0xff, 0xf8, 0xec, 0xff};
constexpr SDL_Color kMessageInk{0x35, 0x22, 0x4a, 0xff};
constexpr SDL_Color kMessageGreen{0x3e, 0xc4, 0x6d, 0xff};
constexpr SDL_Color kMessageGreenEdge{0x2a, 0x94, 0x50, 0xff};
constexpr int kMessageEdge = 4;
constexpr SDL_Color kMessageWhite{0xff, 0xff, 0xff, 0xff};
/// Where no font can be opened, the desktop's own message box gets lines of about this many characters.
constexpr int kMessageCharactersWithoutFont = 72;

/// Where the code point that starts at `at` ends.
std::size_t codePointEnd(std::string_view text, std::size_t at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, and these are the two bits that tell.
    // In "é", C3 A9, the second byte masks to 0x80, so the end is two bytes on.
    constexpr unsigned char kContinuation = 0xc0;
    // The first byte is passed unseen, so the result is always beyond `at` and loops over the text
    // move on.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & kContinuation) == 0x80) ++at;
    return at;
}

/// The line with the word after it.
std::string extended(const std::string& line, std::string_view word) {
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer += word;
    return longer;
}

/// The length of the longest start of the word that fits after the line, ending after a slash where one does. On an
/// empty line it is never nothing.
std::size_t wordPartThatFits(const std::string& line, std::string_view word, int width, const MeasureText& measure) {
    // On an empty line one character is taken even if it is too wide, or wrapText would go round
    // for ever.
    std::size_t fits = line.empty() ? codePointEnd(word, 0) : 0;
    std::size_t afterSlash = 0;
    while (fits < word.size()) {
        const std::size_t next = codePointEnd(word, fits);
        if (measure(extended(line, word.substr(0, next))) > width) break;
        fits = next;
        if (word[fits - 1] == '/') afterSlash = fits;
    }
    // The slash matters only when the word has to be cut. A word that fits to its end is taken
    // whole.
    return fits < word.size() && afterSlash > 0 ? afterSlash : fits;
}

// Owns a font at one size. `font` is null when it could not be opened, which has to be checked
// before measuring or drawing.
struct MessageFont {
    explicit MessageFont(Font font, int size) : font(TTF_OpenFont(fontFile(font), size)) {}
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;
    ~MessageFont() {
        if (font) TTF_CloseFont(font);
    }

    [[nodiscard]] int width(std::string_view text) const {
        int width = 0;
        TTF_SizeUTF8(font, std::string{text}.c_str(), &width, nullptr);
        return width;
    }

    TTF_Font* font;
};

/// The message laid out at one size of text.
struct MessagePage {
    std::vector<std::string> heading;
    std::vector<std::string> lines;
    SDL_Point size{};
    // In the window's coordinates, used both for drawing and for telling whether a click hit.
    SDL_Rect button{};
};

// Heading and text are wrapped to the same width, each measured in the font that draws it. The
// window then shrinks to the widest line.
MessagePage layOutMessage(const std::string& title, const std::string& text, const MessageFont& bold,
                          const MessageFont& regular, int width) {
    MessagePage page{.heading = wrapText(title, width, [&](std::string_view piece) { return bold.width(piece); }),
                     .lines = wrapText(text, width, [&](std::string_view piece) { return regular.width(piece); })};
    // The narrowest window of 360 less two paddings of 28 leaves at least 304 for the text.
    int widest = kMessageNarrowestWindow - 2 * kMessagePadding;
    for (const std::string& line : page.heading) widest = std::max(widest, bold.width(line));
    for (const std::string& line : page.lines) widest = std::max(widest, regular.width(line));
    // This is also where the button starts. One heading line of 24 and two text lines of 20 give
    // 28 + 24 + 14 + 40 + 28 = 134, and a window 134 + 44 + 28 = 206 high. drawMessage goes down
    // by the same steps, so a change to one belongs in the other.
    const int height = kMessagePadding + static_cast<int>(page.heading.size()) * TTF_FontLineSkip(bold.font) +
                       kMessagePadding / 2 + static_cast<int>(page.lines.size()) * TTF_FontLineSkip(regular.font) +
                       kMessagePadding;
    page.size = {widest + 2 * kMessagePadding, height + kMessageButtonHeight + kMessagePadding};
    page.button = {page.size.x - kMessagePadding - kMessageButtonWidth, height, kMessageButtonWidth,
                   kMessageButtonHeight};
    return page;
}

void drawMessageLine(SDL_Surface& target, const MessageFont& font, const std::string& line, SDL_Point at,
                     SDL_Color color) {
    // A blank line has nothing to render. The caller still moves down by its height.
    if (line.empty()) return;
    const SdlPtr<SDL_Surface> rendered{TTF_RenderUTF8_Blended(font.font, line.c_str(), color)};
    if (!rendered) return;
    SDL_Rect place{at.x, at.y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, &target, &place);
}

/// A pill, row by row.
void fillPill(SDL_Surface& target, SDL_Rect area, SDL_Color color) {
    const double radius = area.h / 2.0;
    for (int row = 0; row < area.h; ++row) {
        const double off = row + 0.5 - radius;
        // How far the round end draws this row in. At a height of 40 the radius is 20: the top row
        // is 19.5 from the middle, so it starts 20 - 4.4, rounded to 16 pixels in, and the middle
        // rows start at 0.
        const int inset = static_cast<int>(std::lround(radius - std::sqrt(std::max(0.0, radius * radius - off * off))));
        const SDL_Rect line{area.x + inset, area.y + row, area.w - 2 * inset, 1};
        SDL_FillRect(&target, &line, SDL_MapRGB(target.format, color.r, color.g, color.b));
    }
}

void drawMessage(SDL_Window& window, const MessagePage& page, const MessageFont& bold, const MessageFont& regular) {
    // Fetched for each drawing, since SDL may replace the surface when the window changes.
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) return;
    const auto fill = [&](const SDL_Rect* area, SDL_Color color) {
        SDL_FillRect(surface, area, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    };
    fill(nullptr, kMessageCard);
    int y = kMessagePadding;
    for (const std::string& line : page.heading) {
        drawMessageLine(*surface, bold, line, {kMessagePadding, y}, kMessageInk);
        y += TTF_FontLineSkip(bold.font);
    }
    y += kMessagePadding / 2;
    for (const std::string& line : page.lines) {
        drawMessageLine(*surface, regular, line, {kMessagePadding, y}, kMessageInk);
        y += TTF_FontLineSkip(regular.font);
    }
    // The pressed edge shows below the face, as on the game's own buttons.
    const SDL_Rect face{page.button.x, page.button.y, page.button.w, page.button.h - kMessageEdge};
    // The darker pill is drawn first and 4 pixels lower, so the face covers all but its lower rim.
    // Together they fill the button's 44 rows.
    fillPill(*surface, {face.x, face.y + kMessageEdge, face.w, face.h}, kMessageGreenEdge);
    fillPill(*surface, face, kMessageGreen);
    const int label = bold.width("OK");
    drawMessageLine(*surface, bold, "OK",
                    {face.x + (face.w - label) / 2, face.y + (face.h - TTF_FontHeight(bold.font)) / 2}, kMessageWhite);
    // Nothing drawn above is seen until this copies the surface to the screen.
    SDL_UpdateWindowSurface(&window);
}

/// Until the player presses OK, Enter or Escape, or closes the window.
void awaitClosing(SDL_Window& window, const MessagePage& page, const MessageFont& bold, const MessageFont& regular) {
    drawMessage(window, page, bold, regular);
    // SDL_WaitEvent answers 0 on an error, which ends the waiting too.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: return;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
                // The window system may have lost the picture while the window was covered, and
                // nothing else draws it again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) drawMessage(window, page, bold, regular);
                break;
            case SDL_KEYDOWN:
                if (const SDL_Keycode key = event.key.keysym.sym;
                    key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE) {
                    return;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // The release counts, not the press, so the player can still slide off the button.
                if (const SDL_Point at{event.button.x, event.button.y}; SDL_PointInRect(&at, &page.button)) return;
                break;
            default: break;
        }
    }
}

/// False when no font opens, so that the message goes to the desktop's own box.
bool showInOwnWindow(const std::string& title, const std::string& text) {
    if (TTF_Init() != 0) return false;
    // The screen to assume if SDL reports none. Its width of 620 + 2 * (28 + 24) = 724 leaves
    // exactly the widest text.
    SDL_Rect screen{0, 0, kMessageWidestText + 2 * (kMessagePadding + kMessageScreenMargin), 600};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Long lines are hard to read, so a wide screen does not widen the text beyond 620. A screen
    // 600 wide leaves 600 - 104 = 496.
    const int width = std::min(kMessageWidestText, screen.w - 2 * (kMessagePadding + kMessageScreenMargin));
    bool shown = false;
    for (std::size_t i = 0; i < kMessageTextSizes.size() && !shown; ++i) {
        const MessageFont bold(Font::Bold, kMessageTextSizes[i] + 3);
        const MessageFont regular(Font::Regular, kMessageTextSizes[i]);
        // Without both fonts there is nothing to lay out, and `shown` stays false for the
        // desktop's box.
        if (!bold.font || !regular.font) break;
        const MessagePage page = layOutMessage(title, text, bold, regular, width);
        // On a screen 600 high a page may take 552. The smallest size is shown even when it is too
        // high, as a cut message is better than none.
        if (page.size.y > screen.h - 2 * kMessageScreenMargin && i + 1 < kMessageTextSizes.size()) continue;
        const SdlPtr<SDL_Window> window{SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                         page.size.x, page.size.y, 0)};
        if (!window) break;
        // Set before the waiting, so that closing the window also ends the loop over the sizes.
        shown = true;
        awaitClosing(*window, page, bold, regular);
    }
    // Both fonts were closed at the end of their round of the loop, as they must be before this.
    TTF_Quit();
    return shown;
}

}  // namespace

// Breaks at line feeds, then at spaces, and inside a word only when it is wider than a whole line.
// At a width of 10 characters, "see /usr/share/fonts" becomes "see /usr/", "share/" and "fonts".
std::vector<std::string> wrapText(std::string_view text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    // A start equal to the size still counts, so empty text gives one empty line and a final line
    // feed gives a blank last one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        start = end + 1;
        std::string line;
        for (std::size_t from = 0; from < paragraph.size();) {
            const std::size_t to = std::min(paragraph.find(' ', from), paragraph.size());
            std::string_view word = paragraph.substr(from, to - from);
            from = to + 1;
            // Several spaces in a row give empty words, which are skipped here, so they shrink to
            // one.
            while (!word.empty()) {
                std::string longer = extended(line, word);
                if (measure(longer) <= width) {
                    line = std::move(longer);
                    break;
                }
                // A word that fits on a line of its own starts one. A wider one fills this line first.
                const std::size_t part = measure(word) <= width ? 0 : wordPartThatFits(line, word, width, measure);
                // With no part to add, the line ends as it is and the word is tried again on an
                // empty one. There it fits or loses at least one character, so the loop ends.
                lines.push_back(part > 0 ? extended(line, word.substr(0, part)) : line);
                line.clear();
                word.remove_prefix(part);
            }
        }
        // Pushed even when empty, which keeps the blank lines between paragraphs.
        lines.push_back(std::move(line));
    }
    return lines;
}

// Blocks until the message is closed. The driver is set at default priority, so one chosen in the
// environment still wins.
void showMessageWindow(const std::string& title, const std::string& text) {
    // Left to itself, SDL falls back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    // Without a display there is nowhere to show the message, and the call returns silently.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // What the game's window left unread is not for this one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (!showInOwnWindow(title, text)) {
        std::string wrapped;
        for (const std::string& line : wrapText(text, kMessageCharactersWithoutFont, [](std::string_view piece) {
                 // Counts bytes, so lines with accented letters break a little early.
                 return static_cast<int>(piece.size());
             })) {
            wrapped += line;
            wrapped += '\n';
        }
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
    }
    // SDL counts the starts of a subsystem, so this undoes only the one above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace quorbly

/*
 * Opens an SDL window, draws the engine's frames in it and passes SDL's events on as engine input.
 * Both constructors start the video system first and then let open() create window, render target
 * and renderer, each of which needs the one before. poll() handles the waiting events before it
 * reports the window size, while present() and saveScreenshot() draw through the same renderer and
 * caches. Input positions are in window units but drawing is in pixels, and the two differ on
 * high-density screens.
 */
#include "platform/desktop/video/window.h"

#include <stdexcept>

#include <SDL_image.h>

#include "platform/engine/engine.h"

namespace quorbly {
namespace {

constexpr int kIconSide = 128;
constexpr int kPreferredHeight = 960;
constexpr float kShareOfScreen = 0.9F;
constexpr glm::ivec2 kSmallestWindow{270, 480};

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

glm::ivec2 portraitSize() {
    // These bounds stand in when SDL cannot tell the real ones. A usable height of 1000 gives a
    // window 900 high; from about 1067 on it stays at 960.
    SDL_Rect screen{0, 0, kPreferredHeight, kPreferredHeight};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float height = std::min<float>(kPreferredHeight, static_cast<float>(screen.h) * kShareOfScreen);
    return kDesignSize * (height / kDesignSize.y);
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    // Left to itself, SDL falls back to a driver that shows nothing, after Wayland has printed an error of its own.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Hints must be set before the video system starts. The default priority lets the environment
    // variable choose another driver, while the offscreen choice overrides it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // SDL turns SIGINT and SIGTERM into a quit event, which only a game that polls its window wants.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // SDL reads this when a texture is created, so it has to come before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open the game on");
}

// `video_` is the first member and so is destroyed last, after the renderer and the window that
// need it.
Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(FontLibrary& fonts) : video_(false) {
    open(fonts, portraitSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    // Asks that presenting wait for the screen's refresh. The offscreen window does not, as nobody
    // watches it.
    SDL_RenderSetVSync(target_.get(), 1);
}

Window::Window(FontLibrary& fonts, glm::ivec2 offscreenSize) : video_(true) {
    open(fonts, offscreenSize, 0);
}

void Window::open(FontLibrary& fonts, glm::ivec2 size, std::uint32_t flags) {
    window_.reset(SDL_CreateWindow("Quorbly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window_) fail("the window did not open");
    target_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!target_) fail("the window cannot be drawn in");
    renderer_ = std::make_unique<Renderer>(*target_, fonts);
}

// An icon that does not decode leaves the window's icon as it was.
void Window::setIcon(const Picture& icon) {
    if (const auto surface = rasterisePicture(icon, glm::ivec2{kIconSide}))
        SDL_SetWindowIcon(window_.get(), surface.get());
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(target_.get(), &size.x, &size.y);
    // At least one pixel each way, so that sizes and scales derived from it never become zero.
    return glm::max(size, 1);
}

Vec2 Window::toCanvas(int x, int y, const Rect& view) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // In a 540x960 window, the point {270, 240} is {0.5, 0.25} of the way, which in a view of
    // 1080x1920 from the origin is {540, 480}.
    return view.min + Vec2{x, y} / Vec2{glm::max(size, 1)} * view.size();
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::poll(Engine& engine) {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, and the loop
    // below handles it.
    if (minimised()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, engine);
    // Comes after the events, so that a resize among them is already taken in.
    engine.stage().setWindowSize(pixelSize());
    // Decided anew on every call, so a change of the setting or of the window's state takes effect
    // at the next poll.
    if (engine.display().neverSleep && !minimised()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// SDL reports the first finger of a touch screen as the left mouse button.
void Window::handle(const SDL_Event& event, Engine& engine) const {
    using enum InputEvent::Kind;
    Input& input = engine.input();
    const Rect& view = engine.stage().view();
    switch (event.type) {
        case SDL_QUIT: engine.requestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
            break;
        case SDL_MOUSEMOTION: input.post({Move, toCanvas(event.motion.x, event.motion.y, view)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.post(
                {event.button.state == SDL_PRESSED ? Press : Release, toCanvas(event.button.x, event.button.y, view)});
            break;
        case SDL_MOUSEWHEEL: input.post({.kind = Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: input.post({.kind = Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            // A held backspace repeats and goes on deleting, whereas a held escape goes back only
            // once.
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.post({Backspace});
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) input.post({Back});
            break;
        default: break;
    }
}

void Window::present(const DrawList& list) {
    // Rendering also trims the caches, so every call counts as a frame for them.
    renderer_->render(list, pixelSize());
    SDL_RenderPresent(target_.get());
}

bool Window::saveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    const glm::ivec2 size = pixelSize();
    renderer_->render(list, size);
    const SdlPtr<SDL_Surface> shot{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24)};
    // The pixels are read before anything is presented, since the back buffer's content is not
    // defined afterwards. The first step that fails makes the result false.
    return shot &&
           SDL_RenderReadPixels(target_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
           IMG_SavePNG(shot.get(), file.c_str()) == 0;
}

}  // namespace quorbly

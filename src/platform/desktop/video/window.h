// The game's window: it shows the engine's frames and feeds it the mouse, touch, keys and life-cycle events.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/video/renderer.h"

union SDL_Event;

namespace quorbly {

class Engine;

/// Throws std::runtime_error when there is no display.
class Window {
public:
    /// A resizable portrait window that suits the screen.
    explicit Window(FontLibrary& fonts);
    /// A window of that size that needs no display, for screenshots.
    Window(FontLibrary& fonts, glm::ivec2 offscreenSize);

    void setIcon(const Picture& icon);
    /// Hands the engine its window size and what has happened since the last call. While the window is minimised
    /// it first sleeps until something happens.
    void poll(Engine& engine);
    [[nodiscard]] bool minimised() const;
    void present(const DrawList& list);
    [[nodiscard]] bool saveScreenshot(const DrawList& list, const std::filesystem::path& file);
    [[nodiscard]] int rasterised() const { return renderer_->rasterised(); }

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void open(FontLibrary& fonts, glm::ivec2 size, std::uint32_t flags);
    void handle(const SDL_Event& event, Engine& engine) const;
    [[nodiscard]] glm::ivec2 pixelSize() const;
    [[nodiscard]] Vec2 toCanvas(int x, int y, const Rect& view) const;

    VideoSystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace quorbly

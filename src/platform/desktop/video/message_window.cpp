#include "platform/desktop/video/message_window.h"

#include <SDL.h>

namespace quorbly {

void showMessageWindow(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace quorbly

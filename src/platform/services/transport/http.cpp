#include "platform/services/transport/http.h"

namespace quorbly {

void Http::get(std::string url, Callback<HttpResponse> onAnswer) {
    send({.url = std::move(url)}, std::move(onAnswer));
}

}  // namespace quorbly

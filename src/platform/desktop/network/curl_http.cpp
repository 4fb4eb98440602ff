/*
 * Runs HTTP requests side by side on the caller's thread with a curl multi handle. send wraps a
 * request in a Transfer and registers it; each pump moves the open transfers on, takes out the
 * finished ones and posts their answers to the mailbox, which is delivered last. So an answer's
 * callback runs from pump and not from within send, even when the request fails at once. Progress
 * stops while pump is not called.
 */
#include "platform/desktop/network/curl_http.h"

#include <array>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/services/transport/untrusted_server.h"

namespace quorbly {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 15;
constexpr long kTransferSeconds = 180;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxResponseBytes = 32 * 1024 * 1024;

/// Gives every transfer the authorities of the channels in place of curl's own.
CURLcode trustTheSame(CURL*, void* context, void* authorities) {
    static_cast<const TrustedAuthorities*>(authorities)->trustIn(static_cast<ssl_ctx_st*>(context));
    return CURLE_OK;
}

}  // namespace

class CurlHttp::Transfer {
public:
    // curl keeps pointers to the body, the error buffer, the request's bytes and the authorities
    // without copying them. So a Transfer stays at one address, held by unique_ptr, until its
    // handle is cleaned up.
    Transfer(HttpRequest request, Callback<HttpResponse> onAnswer, const TrustedAuthorities& authorities)
        : request_(std::move(request)), onAnswer_(std::move(onAnswer)) {
        describeRequest();
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_PROXY, "");  // Channels cannot use a proxy, and both transports take one route.
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Ending a transfer does not wait for a name lookup.
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        set(CURLOPT_TIMEOUT, kTransferSeconds);
        set(CURLOPT_WRITEFUNCTION, &Transfer::append);
        set(CURLOPT_WRITEDATA, &body_);
        set(CURLOPT_ERRORBUFFER, why_.data());
        set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_CAPATH, nullptr);
        set(CURLOPT_SSL_CTX_FUNCTION, &trustTheSame);
        set(CURLOPT_SSL_CTX_DATA, &authorities);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    [[nodiscard]] CURL* handle() const { return handle_; }

    void finish(CURLcode code, Mailbox& mailbox, const Log& log) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 is still an answer. Only a transfer that failed has an error, and
        // its partial body is dropped.
        HttpResponse response = code == CURLE_OK ? HttpResponse::answered(static_cast<int>(status), std::move(body_))
                                                 : HttpResponse{.error = errorOf(code)};
        if (isUntrustedServer(response.error)) log.error("{}: {}", request_.url, response.error);
        mailbox.post([onAnswer = onAnswer_, response = std::move(response)] { onAnswer(response); });
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }

    [[nodiscard]] std::string errorOf(CURLcode code) const {
        if (code != CURLE_PEER_FAILED_VERIFICATION) return curl_easy_strerror(code);
        // curl's own words name the reason, also when it is the host's name, which curl checks itself.
        if (why_.front() != '\0') return untrustedServer(why_.data());
        long verified = 0;
        curl_easy_getinfo(handle_, CURLINFO_SSL_VERIFYRESULT, &verified);
        return untrustedServer(TrustedAuthorities::rejectionOf(verified));
    }

    void describeRequest() {
        set(CURLOPT_URL, request_.url.c_str());
        // Setting the fields alone would make a POST, so the method is named as well. The size is
        // given because the body may hold zero bytes.
        if (request_.method != "GET") {
            set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            set(CURLOPT_POSTFIELDS, request_.body.data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
        }
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        // Headers carry credentials and keys, which are not for wherever a redirect points.
        set(CURLOPT_FOLLOWLOCATION, request_.headers.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }

    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning fewer bytes than curl offered makes it abort the transfer, so a response over
        // 32 MiB ends as an error.
        if (body.size() + count > kMaxResponseBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    Callback<HttpResponse> onAnswer_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> why_{};
};

CurlHttp::CurlHttp(std::shared_ptr<const TrustedAuthorities> authorities, Log log)
    : authorities_(std::move(authorities)), log_(std::move(log)) {}

CurlHttp::~CurlHttp() {
    if (!multi_) return;
    // Each handle has to leave the multi handle before its Transfer frees it. Without multi_ curl
    // was never initialised here, and there is nothing to undo.
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, Callback<HttpResponse> onAnswer) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onAnswer), *authorities_);
    CURL* handle = transfer->handle();
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK) return transfer->finish(CURLE_FAILED_INIT, mailbox_, log_);
    transfers_.emplace(handle, std::move(transfer));
}

void CurlHttp::pump() {
    int count = 0;
    if (!transfers_.empty()) curl_multi_perform(multi_, &count);
    // Until the first send multi_ is null, and the empty map keeps curl from being called with it.
    while (const CURLMsg* done = transfers_.empty() ? nullptr : curl_multi_info_read(multi_, &count)) {
        // The extracted node keeps the Transfer alive until the end of this turn, after its handle
        // has left the multi handle. The message is not used after that removal, which invalidates
        // it.
        const auto finished = transfers_.extract(done->easy_handle);
        finished.mapped()->finish(done->data.result, mailbox_, log_);
        curl_multi_remove_handle(multi_, finished.key());
    }
    mailbox_.deliver();
}

}  // namespace quorbly

/*
 * Carries out the Java side's HTTP with libcurl. Posts and downloads both end in transfer, which
 * blocks its thread until the exchange is over. The handlers for postServer and downloadImage
 * therefore queue the work on the Java thread and report through a native callback, while
 * downloadImageSync does it within the call. The handlers hold this object's address, so it must
 * outlive them.
 */
#include "host/services/Network.h"

#include <curl/curl.h>

#include <memory>

#include "host/Files.h"

namespace host {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
// Covers the whole transfer, connecting included.
constexpr long kTransferTimeoutSeconds = 60;
constexpr std::int32_t kStatusNotConnected = 0;
constexpr std::int32_t kStatusWiFi = 2;

// Curl delivers a body in pieces. Returning any other number than the bytes offered would make it
// abort the transfer.
std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

}  // namespace

Network::Network(JavaSide java) {
    curl_global_init(CURL_GLOBAL_DEFAULT);

    java.vm.define(kActivityClass, "getNetworkStatus", [this] { return online_ ? kStatusWiFi : kStatusNotConnected; });
    java.vm.define(kActivityClass, "postServer", [this, java](const std::string& url, const std::string& body) {
        // The task runs after this call may have returned, so it takes copies of the address and
        // the body.
        java.thread.post([this, url, body] {
            const Reply reply = post(url, body);
            callNative(reply.ok ? ACTIVITY_NATIVE(callBackSuccessConnection) : ACTIVITY_NATIVE(callBackFeildConnection),
                       reply.text);
        });
    });
    java.vm.define(kActivityClass, "downloadImageSync", [this](const std::string& url, const std::string& path) {
        // The rendering thread waits for this one. A picture is a copy of the CDN's, which the game asks for again
        // when it is missing: a phone's download does not sync it, and the player would wait for the sync. One that a
        // lost power left empty is fetched again.
        std::error_code unreadable;
        // A missing file sets the error code and does not give size 0, so both tests are needed. A
        // file with content is kept without asking the server.
        if (std::filesystem::file_size(path, unreadable) == 0 || unreadable) download(url, path, Durability::Cached);
    });
    java.vm.define(kActivityClass, "downloadImage", [this, java](const std::string& url, const std::string& path) {
        java.thread.post(
            [this, url, path] { callNative(ACTIVITY_NATIVE(callBackDownloadImage), download(url, path)); });
    });
}

bool Network::download(const std::string& url, const std::filesystem::path& path, Durability durability) const {
    const Reply reply = transfer(url, nullptr);
    // The body is complete in memory before the file is touched, so a transfer that breaks off
    // never replaces a picture.
    return reply.ok && writeFile(path, reply.text, durability);
}

// A null json makes a GET, anything else a POST of that text.
Network::Reply Network::transfer(const std::string& url, const std::string* json) const {
    if (!online_) return {false, "no network"};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    CURL* curl = handle.get();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns statuses from 400 up into errors. Otherwise the page of a 404 would count as a reply
    // and be saved as a picture.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (json) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        // Curl keeps only the pointer, so the text must live until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, json->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(json->size()));
    } else {
        // Only downloads follow redirects; curl would by default repeat a post as a GET after a
        // 301 or 302.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    }

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) return {false, curl_easy_strerror(result)};
    return {true, std::move(body)};
}

}  // namespace host

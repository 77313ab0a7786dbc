#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers = {};
    std::string body = {};
};

struct HttpResponse {
    /// The transfer was complete and its code was 200.
    bool succeeded = false;
    /// 0 when no answer came.
    int code = 0;
    std::string body;
    std::string error;
};

using HttpCallback = Callback<void(const HttpResponse&)>;

/// Runs HTTP and HTTPS requests on a thread of its own, one at a time and in order. A GET follows redirects.
class HttpClient {
public:
    HttpClient();

    /// Seconds to connect, and for the whole transfer; 30 and 60 at first. They hold for requests sent afterwards.
    void setTimeouts(int connect, int total);
    /// Answers exactly once, on the rendering thread, and keeps the callback's target alive until then.
    void send(HttpRequest request, HttpCallback callback);

private:
    class Worker;

    std::shared_ptr<Worker> worker_;
    int connectTimeout_ = 30;
    int totalTimeout_ = 60;
};

/// The client for everything that needs no queue of its own.
HttpClient& httpClient();

}  // namespace engine

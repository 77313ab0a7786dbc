/*
 * Runs queued HTTP requests one after another on a background thread and hands each answer to the
 * scheduler. Sending packs the request, callback and current timeouts into a job; the worker
 * starts a thread if none is running, and that thread takes jobs until the queue is empty. One
 * mutex guards both the queue and the flag that says whether a thread is running.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

constexpr int kOk = 200;
constexpr long kMaxRedirects = 10;
constexpr const char* kProtocols = "http,https";

struct Job {
    HttpRequest request;
    HttpCallback callback;
    long connectTimeout;
    long totalTimeout;
    BackgroundWork unfinished = {};
};

// libcurl calls this for each piece of the body as it arrives. Returning any number but the bytes
// received would abort the transfer.
size_t appendBlock(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

HttpResponse transfer(CURL* curl, const Job& job) {
    HttpResponse response;
    // libcurl writes a detailed message here on some failures. Starting empty shows whether it
    // did; otherwise the general text for the result code is used.
    char error[CURL_ERROR_SIZE] = "";
    curl_slist* headers = nullptr;
    for (const std::string& header : job.request.headers) headers = curl_slist_append(headers, header.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.totalTimeout);
    // Keeps libcurl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (job.request.method == HttpRequest::Method::Post) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so the
        // job must live until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.body.data());
    } else {
        // Only a GET gets here, so a POST answered with a redirect ends as a failure with that
        // status.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    }

    const CURLcode result = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    // Drops the options that point to this call's locals, but keeps open connections for the next
    // job. The header list can be freed only once the transfer is over.
    curl_easy_reset(curl);
    curl_slist_free_all(headers);

    response.code = static_cast<int>(code);
    // Other success codes count as failures too: 204 gives the error "HTTP status 204". The body
    // is kept either way.
    response.succeeded = result == CURLE_OK && code == kOk;
    if (result != CURLE_OK) {
        response.error = *error ? error : curl_easy_strerror(result);
    } else if (code != kOk) {
        response.error = "HTTP status " + std::to_string(code);
    }
    return response;
}

}  // namespace

/// The queue and its thread. The thread lives only while there is work, and may outlive the client.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    void push(Job job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A running thread will find the new job itself. The flag is read and set under the lock,
        // so two threads never serve one queue.
        if (std::exchange(running_, true)) return;
        try {
            // The thread holds its own shared pointer to the worker, so the queue survives the
            // client.
            std::thread(&Worker::run, shared_from_this()).detach();
        } catch (const std::system_error& error) {
            // No thread runs, so the queue held only this job. Left there, it and every later one would wait for ever.
            running_ = false;
            Job orphan = std::move(jobs_.back());
            jobs_.pop_back();
            scheduler().handOff([response = HttpResponse{.error = error.what()},
                                 callback = std::move(orphan.callback)] { callback(response); });
        }
    }

private:
    void run() {
        const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        while (std::optional<Job> job = take()) {
            // The callback moves on whole, so that its target is never released on this thread. The loop's condition
            // has checked the job, which the optional-access check does not see in a while's declaration.
            // NOLINTBEGIN(bugprone-unchecked-optional-access)
            scheduler().handOff(
                [response = transfer(curl.get(), *job), callback = std::move(job->callback)] { callback(response); });
            // NOLINTEND(bugprone-unchecked-optional-access)
        }
    }

    std::optional<Job> take() {
        const std::lock_guard lock(mutex_);
        // The flag is cleared under the same lock that finds the queue empty. Otherwise a job
        // pushed in between would see a running thread that is about to end, and would be
        // stranded.
        running_ = !jobs_.empty();
        if (!running_) return std::nullopt;
        std::optional<Job> job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::deque<Job> jobs_;
    bool running_ = false;
};

HttpClient& httpClient() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : worker_(std::make_shared<Worker>()) {
    // Being static, this runs once however many clients are made, and before the first of them can
    // start a thread.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// libcurl takes a total of 0 as no limit, and a connect time of 0 as its own default.
void HttpClient::setTimeouts(int connect, int total) {
    connectTimeout_ = connect;
    totalTimeout_ = total;
}

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    worker_->push({std::move(request), callback.retained(), connectTimeout_, totalTimeout_});
}

}  // namespace engine

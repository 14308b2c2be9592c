/*
 * Runs HTTP GET requests on one worker thread with curl's multi interface. Get puts a Transfer in
 * a queue and wakes the worker, which starts it, drives it and turns the outcome into an
 * HttpResponse. That response is posted to the main thread, where the caller's handle is filled in
 * and the callback runs. The mutex covers just the queue; curl handles and the active list belong
 * to the worker until it has been joined.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/MainThread.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

// One request between Get and its delivery.
struct Transfer {
    std::string url;                           // what to fetch
    HttpRequestOptions options;                // timeout and size cap
    HttpClient::Callback onDone;               // run on the main thread with the response
    std::shared_ptr<HttpOperation> operation;  // the caller's handle
    CURL* easy = nullptr;                      // curl's request, owned from start to finish
    std::string body;                          // bytes received so far
    bool tooLarge = false;                     // the body passed the cap
    char error[CURL_ERROR_SIZE] = {};          // curl's message on failure
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // A body of exactly maxBodyBytes passes. With a cap of 1000 and 900 bytes held, a block of 200
    // would make 1100 and is refused whole.
    if (transfer->body.size() + bytes > transfer->options.maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

HttpResponse MakeResponse(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    // Has to run before the easy handle is cleaned up. The status stays 0 if no response came.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first because an abort from WriteBody reaches curl as a write error, which would
    // otherwise be reported as a connection error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = HttpResult::DataProcessingError;
        response.error = "response larger than " + std::to_string(transfer.options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.result = HttpResult::ConnectionError;
        // curl does not fill the buffer for every error, so the general text for the code stands
        // in.
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP status " + std::to_string(response.status);
        // Error pages keep their body, while the two branches above drop what was received.
        response.body = std::move(transfer.body);
    } else {
        response.result = HttpResult::Success;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

struct HttpClient::Worker {
    Worker() {
        static std::once_flag global;
        // curl's global set-up has to be done once, before other curl calls, however many clients
        // are made.
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, because Run uses multi at once.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // Set before the wakeup, so that Run sees it when poll returns. After the join no other
        // thread touches active, and unfinished requests end without a callback.
        stop = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& transfer : active) {
            curl_multi_remove_handle(multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi);
    }

    void Queue(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(transfer));
        }
        // A wakeup sent while the worker is not polling makes its next poll return at once, so a
        // request queued at that moment is not left waiting.
        curl_multi_wakeup(multi);
    }

    void Run() {
        while (!stop) {
            StartQueued();
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                // The message is no longer valid once its handle is removed, so both values are
                // read before Finish removes it.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            // Sleeps until there is network activity, a wakeup or a curl timer, for at most a
            // second.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void StartQueued() {
        std::vector<std::unique_ptr<Transfer>> batch;
        {
            std::lock_guard lock(mutex);
            // Takes the whole queue in one swap, so Get is not held up while curl handles are set
            // up.
            batch.swap(queued);
        }
        for (auto& transfer : batch) {
            CURL* easy = curl_easy_init();
            transfer->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // A first URL may be http or https, but redirects are followed just to https.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            // Keeps curl from using signals for timeouts, which do not mix well with threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->options.timeout.count()));
            // Stops a response whose announced length is over the cap; WriteBody counts the bytes
            // that really arrive.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(transfer->options.maxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
            // curl keeps this pointer and the error buffer's. Moving the unique_ptr into active
            // leaves the Transfer at the same address, so both stay valid.
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
            curl_multi_add_handle(multi, easy);
            active.push_back(std::move(transfer));
        }
    }

    void Finish(CURL* easy, CURLcode code) {
        const auto it =
            std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
        if (it == active.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(*it);
        active.erase(it);
        // Reads the status from the easy handle, so it comes before the cleanup below.
        HttpResponse response = MakeResponse(*transfer, code);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        engine::MainThread::Post([alive = life.Weak(), operation = std::move(transfer->operation),
                                  onDone = std::move(transfer->onDone),
                                  response = std::move(response)]() mutable {
            // If the client is gone, the handle stays unfinished and the callback is skipped.
            if (!alive) return;
            operation->m_Response = std::move(response);
            // Set before the callback, which can then see its own handle as done. Both fields are
            // written on the main thread, so readers there need no lock.
            operation->m_Done = true;
            if (onDone) onDone(operation->m_Response);
        });
    }

    CURLM* multi = nullptr;         // all requests in flight
    std::thread thread;             // runs Run
    std::atomic<bool> stop{false};  // asks Run to return
    // Ends with the client, so answers already posted are dropped.
    engine::LifeToken<Worker> life{this};
    std::mutex mutex;                               // guards queued
    std::vector<std::unique_ptr<Transfer>> queued;  // handed over by Get, not yet started
    std::vector<std::unique_ptr<Transfer>> active;  // worker thread only
};

HttpClient::HttpClient() : m_Worker(std::make_unique<Worker>()) {}

// Defined here because deleting the worker needs its full type. It waits for the worker thread to
// end.
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpOperation> HttpClient::Get(std::string url, HttpRequestOptions options,
                                                     Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->options = options;
    transfer->onDone = std::move(onDone);
    transfer->operation = std::make_shared<HttpOperation>();
    // Copied before the transfer is handed over, since the worker may finish it at any moment
    // after that.
    std::shared_ptr<const HttpOperation> operation = transfer->operation;
    m_Worker->Queue(std::move(transfer));
    return operation;
}

}  // namespace platform

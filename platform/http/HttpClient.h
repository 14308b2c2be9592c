#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class HttpResult { Success, ConnectionError, ProtocolError, DataProcessingError };

// What a finished request gives back.
struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;    // HTTP status, 0 when no answer came
    std::string body;   // the response text (kept for protocol errors too)
    std::string error;  // why it failed, empty on success
};

// Limits applied to every request.
struct HttpRequestOptions {
    std::chrono::milliseconds timeout{10000};  // whole request, connection included
    size_t maxBodyBytes = 1u << 20;            // a longer answer is refused as a data-processing error
};

// One request; read its state on the main thread.
class HttpOperation {
public:
    bool IsDone() const { return m_Done; }
    const HttpResponse& Response() const { return m_Response; }

private:
    friend class HttpClient;
    bool m_Done = false;      // set on the main thread when the answer is delivered
    HttpResponse m_Response;  // valid once done
};

// Asynchronous GET over libcurl on one worker thread; results reach the main thread through
// MainThread::Post. TLS peers are always verified; only http and https are spoken, redirects only to
// https. Destroying the client abandons requests in flight: their callbacks never run.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<const HttpOperation> Get(std::string url, HttpRequestOptions options = {},
                                             Callback onDone = {});

private:
    struct Worker;
    std::unique_ptr<Worker> m_Worker;  // the thread and its curl state
};

}  // namespace platform

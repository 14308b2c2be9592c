/*
 * Drives the HTTP client against a small server on this machine, so no outside network is needed.
 * A request returns an operation at once, and WaitFor drains the main-thread queue until it is
 * done; only then is its response checked. The cases separate an answer with an error status, a
 * body over the limit and a connection that gave no answer.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "platform/http/HttpClient.h"
#include "platform/http/LoopbackServer.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// Drains the main-thread queue until the request is answered (or a generous deadline passes).
void WaitFor(const std::shared_ptr<const HttpOperation>& operation) {
    // The deadline turns a request that never finishes into a failed test instead of a hang.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!operation->IsDone() && Clock::now() < deadline) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(operation->IsDone());
}

class HttpClientTest : public ::testing::Test {
protected:
    // Makes the test's thread the main one, which the callback check below relies on.
    void SetUp() override { engine::MainThread::BindToCurrentThread(); }
    void TearDown() override { engine::MainThread::Reset(); }
    std::string Url(const std::string& path) const { return m_Server.Url(path); }

    // Declared before the client, so it is destroyed after it and outlives the client's requests.
    LoopbackServer m_Server{{
        {"/json", LoopbackServer::Answer(200, R"({"country":"US"})")},
        {"/missing", LoopbackServer::Answer(404, "nope")},
        {"/big", LoopbackServer::Answer(200, std::string(3000, 'x'))},
        {"/stream", LoopbackServer::AnswerWithoutLength(std::string(5000, 'y'))},
    }};
    HttpClient m_Client;
};

}  // namespace

TEST_F(HttpClientTest, BodyArrivesOnTheMainThread) {
    // Starts false, so a callback that never ran fails the test as well.
    bool calledOnMain = false;
    const auto operation = m_Client.Get(Url("/json"), {}, [&](const HttpResponse& response) {
        calledOnMain = engine::MainThread::IsMainThread();
        EXPECT_EQ(response.body, R"({"country":"US"})");
    });
    WaitFor(operation);
    EXPECT_TRUE(calledOnMain);
    EXPECT_EQ(operation->Response().result, HttpResult::Success);
    EXPECT_EQ(operation->Response().status, 200);
    EXPECT_EQ(operation->Response().body, R"({"country":"US"})");
}

TEST_F(HttpClientTest, ErrorStatusIsAProtocolError) {
    const auto operation = m_Client.Get(Url("/missing"));
    WaitFor(operation);
    EXPECT_EQ(operation->Response().result, HttpResult::ProtocolError);
    EXPECT_EQ(operation->Response().status, 404);
}

TEST_F(HttpClientTest, OversizedBodyIsRefusedWithOrWithoutALength) {
    HttpRequestOptions small;
    // Both bodies, 3,000 and 5,000 bytes, exceed 2,048. "/stream" announces no length, so its
    // limit can only be enforced while bytes arrive. A refused body is left empty, not cut short.
    small.maxBodyBytes = 2048;
    for (const char* path : {"/big", "/stream"}) {
        const auto operation = m_Client.Get(Url(path), small);
        WaitFor(operation);
        EXPECT_EQ(operation->Response().result, HttpResult::DataProcessingError) << path;
        EXPECT_TRUE(operation->Response().body.empty()) << path;
    }
    // The limit is inclusive: exactly 5,000 bytes still fit.
    small.maxBodyBytes = 5000;
    const auto fits = m_Client.Get(Url("/stream"), small);
    WaitFor(fits);
    EXPECT_EQ(fits->Response().result, HttpResult::Success);
    EXPECT_EQ(fits->Response().body.size(), 5000u);
}

TEST_F(HttpClientTest, RefusedConnectionAndOtherSchemesAreConnectionErrors) {
    std::string closedPort;
    {
        // Leaving the block stops the server, so the address kept in closedPort has no listener
        // any more.
        LoopbackServer gone({});
        closedPort = gone.Url("/json");
    }
    for (const std::string& url :
         {closedPort, std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/")}) {
        const auto operation = m_Client.Get(url);
        WaitFor(operation);
        EXPECT_EQ(operation->Response().result, HttpResult::ConnectionError) << url;
        EXPECT_FALSE(operation->Response().error.empty());
    }
}

TEST(HttpClient, ServerThatNeverAnswersTimesOut) {
    engine::MainThread::BindToCurrentThread();
    // Listening but never accepting: the connection completes in the backlog and no answer ever comes.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which lets the system pick a free one; getsockname reads it back below.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    HttpClient client;
    HttpRequestOptions options;
    options.timeout = std::chrono::milliseconds(200);
    const auto start = Clock::now();
    // The port is stored in network byte order and must be converted before it goes into the text.
    const auto operation =
        client.Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/json", options);
    WaitFor(operation);
    const auto elapsed = Clock::now() - start;
    // Closed only after the wait, since closing earlier could end the connection before the
    // timeout does.
    close(listener);
    EXPECT_EQ(operation->Response().result, HttpResult::ConnectionError);
    // The lower bound shows that the timeout really ran out rather than the connection being
    // refused at once. The upper one stays far below WaitFor's 20 seconds.
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

// A tiny HTTP/1.0 server on 127.0.0.1 for tests: one canned raw answer per path, one connection at a
// time, each closed after its answer. (Debian ships cpp-httplib as a compiled library, so the tests
// keep to plain sockets instead of linking it.)
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> answers) : m_Answers(std::move(answers)) {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Listener, 8);
        socklen_t length = sizeof address;
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        m_Stop = true;
        m_Thread.join();
        close(m_Listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

    // A full response with a length header.
    static std::string Answer(int status, const std::string& body) {
        return "HTTP/1.0 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    // A response whose length is only known when the connection closes.
    static std::string AnswerWithoutLength(const std::string& body) {
        return "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        while (!m_Stop) {
            pollfd waiting{m_Listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(m_Listener, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            const auto it = m_Answers.find(path);
            const std::string answer = it == m_Answers.end() ? Answer(404, "") : it->second;
            for (size_t sent = 0; sent < answer.size();) {
                const ssize_t put =
                    send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<size_t>(put);
            }
            close(connection);
        }
    }

    std::map<std::string, std::string> m_Answers;  // path -> raw response
    int m_Listener = -1;                           // listening socket
    int m_Port = 0;                                // its port
    std::atomic<bool> m_Stop{false};               // asks Serve to return
    std::thread m_Thread;                          // runs Serve
};

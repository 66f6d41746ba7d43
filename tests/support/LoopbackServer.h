#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A web server on 127.0.0.1 at a free port, for one test: it answers the routes the test scripts and
// records every request it is sent. It stops (and ends every reply still being written) when it goes.
//
//     LoopbackServer server;
//     server.Route("/api/game/", LoopbackServer::Json(R"({"games":[]})"));
//     ... send to server.Url("/api/game/"), step frames ...
//     EXPECT_EQ(server.Requests().at(0).body, "");
//
// The TLS variant serves a self-signed certificate for 127.0.0.1 made for it alone; a client trusts it
// through CaFile(). Every wait and write loop of a scripted reply is bounded in count and time.
class LoopbackServer {
public:
    enum class Transport { Http, Https };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Waited before the reply is written (bounded by the server's end).
        double delaySeconds = 0.0;
        // More than 0: a body of this many bytes, streamed in chunks, in place of `body`.
        std::size_t streamedBytes = 0;
        // More than 0: `body` is written a byte at a time with this pause between bytes.
        double dripIntervalSeconds = 0.0;
    };

    struct Section {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        // The body as sent; empty for a multipart body, whose parts are in `sections`.
        std::string body;
        // A URL-encoded body's fields, unescaped, in the order they came.
        std::vector<std::pair<std::string, std::string>> fields;
        // By name.
        std::vector<Section> sections;
    };

    [[nodiscard]] static Reply Json(std::string body) {
        return {200, std::move(body), "application/json", 0.0, 0, 0.0};
    }
    [[nodiscard]] static Reply Status(int status, std::string body = {}) {
        return {status, std::move(body), "text/plain", 0.0, 0, 0.0};
    }
    [[nodiscard]] static Reply Delayed(double seconds, std::string body) {
        return {200, std::move(body), "application/json", seconds, 0, 0.0};
    }
    [[nodiscard]] static Reply Streamed(std::size_t bytes) {
        return {200, {}, "text/plain", 0.0, bytes, 0.0};
    }
    [[nodiscard]] static Reply Dripped(std::string body, double interval) {
        return {200, std::move(body), "application/json", 0.0, 0, interval};
    }

    explicit LoopbackServer(Transport transport = Transport::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers GET and POST of `path`. Set routes before requests are sent.
    void Route(const std::string& path, Reply reply);

    [[nodiscard]] int Port() const noexcept;
    // "http://127.0.0.1:<port><path>" (https for the TLS variant).
    [[nodiscard]] std::string Url(const std::string& path) const;
    // The PEM file of the server's certificate; empty for plain HTTP.
    [[nodiscard]] const std::filesystem::path& CaFile() const noexcept;
    [[nodiscard]] std::vector<Request> Requests() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 that accepts connections and closes each without a reply.
class ClosingServer {
public:
    ClosingServer();
    ~ClosingServer();
    ClosingServer(const ClosingServer&) = delete;
    ClosingServer& operator=(const ClosingServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const;
    [[nodiscard]] int Connections() const noexcept;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 where nothing listens: connecting is refused.
[[nodiscard]] int ClosedLoopbackPort();

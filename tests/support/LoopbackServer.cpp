/*
 * Runs small servers on the loopback interface, so that tests can exercise network code without
 * leaving the machine. One is a scripted HTTP or HTTPS server: a test adds routes, its client
 * calls Url(path), and each routed request is recorded before its reply is delayed, streamed,
 * dripped or sent whole. The other accepts connections and closes them without a byte. Each serves
 * from a background thread that its destructor stops and joins, which is why the state shared with
 * the test is atomic or held under a mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;

// A streamed reply is cut into pieces of this size: 150000 bytes go out as 65536, 65536 and 18928.
constexpr std::size_t kStreamChunk = 64 * 1024;
// No scripted pause outlasts this, whatever a test asks.
constexpr double kLongestPause = 5.0;

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// Decodes form encoding: a plus sign becomes a space and %41 becomes A. A percent sign without two
// hex digits after it is kept as it stands, so 100% comes through unchanged.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            plain.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}

// Splits a form body into decoded pairs, in the order sent and with duplicates kept. Splitting
// comes before decoding, so an escaped & or = stays inside its value. From a=1&b&c=x+y come a with
// 1, b with an empty value and c with "x y".
std::vector<std::pair<std::string, std::string>> FormFields(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const auto end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        const auto equals = pair.find('=');
        fields.emplace_back(Unescape(pair.substr(0, equals)), equals == std::string_view::npos
                                                                  ? std::string{}
                                                                  : Unescape(pair.substr(equals + 1)));
        // The bound covers the last pair, which has no & after it to skip.
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return fields;
}

// Port and address go into the structure in network byte order, hence htons and htonl. Port 0 asks
// the system to choose one.
sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to a free loopback port.
int BindFreePort(int& port) {
    const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    // The order matters: getsockname overwrites the address with the port the system chose, which
    // is known only once bind has succeeded.
    if (socketId < 0 || ::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("loopback: no free port");
    }
    port = ntohs(address.sin_port);
    // The caller owns the socket and has to close it.
    return socketId;
}

}  // namespace

class LoopbackServer::Impl {
public:
    explicit Impl(Transport transport) : transport_(transport) {
        if (transport == Transport::Https) {
            const TestCertificate certificate;
            server_ = std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key());
            // The server's own certificate doubles as the CA file, so a client given CaFile() can
            // verify the connection. Over plain HTTP the path stays empty.
            caFile_ = folder_.Path() / "loopback-ca.pem";
            std::ofstream(caFile_) << certificate.Pem();
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // Binding apart from listening makes the port known before the thread starts, so Url() is
        // complete once the constructor returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("loopback: could not bind");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the accept loop runs would be lost, so the server is not handed out before then.
        for (int wait = 0; wait < 2000 && !server_->is_running(); ++wait) {
            std::this_thread::sleep_for(1ms);
        }
    }

    ~Impl() {
        // The flag goes up before the stop, so a handler in the middle of a pause or a stream
        // gives up early. Otherwise the join could wait for a pause of up to 5 seconds.
        stopping_ = true;
        server_->stop();
        thread_.join();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Route(const std::string& path, Reply reply) {
        // The reply is captured by value because the handler outlives this call and is registered
        // twice, for GET and for POST. A request to a path without a route gets the library's 404
        // and is not recorded.
        auto handler = [this, reply](const httplib::Request& request, httplib::Response& response) {
            // Recording first means that a request counts even when the client gives up during the
            // delay.
            Record(request);
            Answer(reply, response);
        };
        server_->Get(path, handler);
        server_->Post(path, handler);
    }

    [[nodiscard]] int Port() const noexcept { return port_; }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return std::string(transport_ == Transport::Https ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] const std::filesystem::path& CaFile() const noexcept { return caFile_; }
    [[nodiscard]] std::vector<Request> Requests() const {
        // Server threads append while a test reads, so the caller gets a copy made under the lock.
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Multipart bodies fill the sections, URL-encoded ones fill the fields, and other types leave
    // both empty. The content type is matched by its start, so a charset after it does no harm.
    void Record(const httplib::Request& request) {
        Request recorded{request.method, request.path, request.get_header_value("Content-Type"),
                         request.body,   {},           {}};
        if (request.is_multipart_form_data()) {
            // The library holds the parts in a multimap, so sections come out sorted by name, not
            // in the order sent.
            for (const auto& [name, file] : request.files) {
                recorded.sections.push_back({name, file.content, file.filename, file.content_type});
            }
        } else if (recorded.contentType.starts_with("application/x-www-form-urlencoded")) {
            recorded.fields = FormFields(request.body);
        }
        // Parsing is done by now, so the lock covers just the append.
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(recorded));
    }

    // Sleeps up to `seconds` (bounded), in short steps so that the server's end cuts it short.
    void Pause(double seconds) const {
        // A pause of 0 or less ends at once, as its deadline has already come, and one of 8
        // seconds is cut to 5.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(std::min(seconds, kLongestPause)));
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(5ms);
        }
    }

    // The reply's fields rank in this order: a streamed size wins over a drip interval, and both
    // win over sending the body at once. The delay comes before them all and holds back the status
    // as well.
    void Answer(const Reply& reply, httplib::Response& response) const {
        Pause(reply.delaySeconds);
        response.status = reply.status;
        if (reply.streamedBytes > 0) {
            response.set_content_provider(reply.streamedBytes, reply.contentType,
                                          [this, total = reply.streamedBytes](std::size_t offset, std::size_t,
                                                                              httplib::DataSink& sink) {
                                              // The last piece is cut to what remains, so the
                                              // total matches the length announced to the client.
                                              const std::string chunk(std::min(kStreamChunk, total - offset),
                                                                      'x');
                                              // Returning false breaks off the response, which is
                                              // how the server's end interrupts a long stream.
                                              return !stopping_ && sink.write(chunk.data(), chunk.size());
                                          });
        } else if (reply.dripIntervalSeconds > 0.0) {
            response.set_content_provider(reply.body.size(), reply.contentType,
                                          [this, body = reply.body, interval = reply.dripIntervalSeconds](
                                              std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The pause precedes each single byte, so a body of
                                              // 3 bytes at 0.1 seconds takes about 0.3 seconds.
                                              Pause(interval);
                                              return !stopping_ && sink.write(body.data() + offset, 1);
                                          });
        } else {
            response.set_content(reply.body, reply.contentType);
        }
    }

    Transport transport_;
    TemporaryFolder folder_{"railwick-loopback"};
    std::filesystem::path caFile_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

LoopbackServer::LoopbackServer(Transport transport) : impl_(std::make_unique<Impl>(transport)) {}
// Defaulted here rather than in the class, because unique_ptr needs the complete Impl to delete
// it.
LoopbackServer::~LoopbackServer() = default;
void LoopbackServer::Route(const std::string& path, Reply reply) {
    impl_->Route(path, std::move(reply));
}
int LoopbackServer::Port() const noexcept {
    return impl_->Port();
}
std::string LoopbackServer::Url(const std::string& path) const {
    return impl_->Url(path);
}
const std::filesystem::path& LoopbackServer::CaFile() const noexcept {
    return impl_->CaFile();
}
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    return impl_->Requests();
}

class ClosingServer::Impl {
public:
    // BindFreePort writes port_ while socket_ is being initialised, so port_ has to be declared
    // before socket_; the other way round its initialiser would set it back to 0.
    Impl() : socket_(BindFreePort(port_)) {
        if (::listen(socket_, 16) != 0) {
            throw std::runtime_error("loopback: could not listen");
        }
        thread_ = std::thread([this] { Serve(); });
    }

    ~Impl() {
        // The join comes before the close, so the thread never polls a descriptor that is already
        // closed. It ends within about one poll step of 20 ms.
        stopping_ = true;
        thread_.join();
        ::close(socket_);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    [[nodiscard]] int Port() const noexcept { return port_; }
    [[nodiscard]] int Connections() const noexcept { return connections_; }

private:
    // Polls in short steps so the end is noticed; at most ten minutes of steps in any case.
    void Serve() {
        constexpr int kStepMs = 20;
        constexpr int kMostSteps = 10 * 60 * 1000 / kStepMs;
        // Ten minutes in steps of 20 ms make 30000 rounds.
        for (int step = 0; step < kMostSteps && !stopping_; ++step) {
            pollfd waiting{socket_, POLLIN, 0};
            // A timeout gives 0 and an error a negative value; both lead back to the stop check.
            if (::poll(&waiting, 1, kStepMs) <= 0) {
                continue;
            }
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection >= 0) {
                // Counting before the close means that a client which has seen its connection end
                // finds it in Connections() already.
                ++connections_;
                ::shutdown(connection, SHUT_RDWR);
                ::close(connection);
            }
        }
    }

    int port_ = 0;
    int socket_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
};

ClosingServer::ClosingServer() : impl_(std::make_unique<Impl>()) {}
ClosingServer::~ClosingServer() = default;
std::string ClosingServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->Port()) + path;
}
int ClosingServer::Connections() const noexcept {
    return impl_->Connections();
}

// Gives a port where connecting fails: it is bound to learn a free number, never listened on, and
// released at once. The system may hand the number out again later, so it should be used promptly.
int ClosedLoopbackPort() {
    int port = 0;
    ::close(BindFreePort(port));
    return port;
}

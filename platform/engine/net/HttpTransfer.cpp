/*
 * Carries out one HTTP or HTTPS request with a client made for that request and turns every
 * outcome it distinguishes into a WebResponse. The URL is split first, then the limits are
 * applied, and the reply is gathered piece by piece in a receiver that can stop it. Cancellation
 * acts through two paths: the receiver polls the exchange, and an interrupt callback stops the
 * client while it is blocked. Afterwards the causes are examined in a fixed order, because one
 * stop can show up as several symptoms.
 */
#include "platform/engine/net/HttpTransfer.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <httplib.h>
#include <string_view>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct UrlParts {
    std::string origin;  // scheme://host[:port]
    std::string target;  // path and query
};

std::optional<UrlParts> SplitUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view scheme = url.substr(0, schemeEnd);
    // The comparison is case-sensitive, so an upper-case scheme is rejected.
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    const auto pathStart = url.find('/', schemeEnd + 3);
    const std::string_view origin = url.substr(0, pathStart);
    if (origin.size() == schemeEnd + 3) {
        return std::nullopt;
    }
    const std::string_view target = pathStart == std::string_view::npos ? "/" : url.substr(pathStart);
    return UrlParts{std::string(origin), std::string(target)};
}

// httplib takes seconds and microseconds.
template <class Setter>
void SetSeconds(double seconds, Setter&& setter) {
    // 2.5 becomes 2 seconds and 500000 microseconds; a negative value counts as 0.
    const double whole = std::floor(std::max(seconds, 0.0));
    setter(static_cast<time_t>(whole), static_cast<time_t>((std::max(seconds, 0.0) - whole) * 1e6));
}

// Why the reply was cut off by our own receiver.
enum class Cutoff { None, Timeout, TooLarge, Cancelled };

// The body is left empty, so a partial reply gathered before the failure is dropped.
WebResponse Failed(std::string error, int responseCode = 0) {
    return {WebRequestResult::ConnectionError, responseCode, std::move(error), {}};
}

std::string DescribeTransportError(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
            return "Cannot connect to destination host";
        case httplib::Error::ConnectionTimeout:
            return "Request timeout";
        case httplib::Error::Read:
            return "Connection closed before the reply was complete";
        case httplib::Error::Write:
            return "Failed to send the request";
        case httplib::Error::SSLConnection:
            return "Secure connection failed";
        case httplib::Error::SSLLoadingCerts:
            return "Could not load the trusted certificates";
        case httplib::Error::SSLServerVerification:
            return "Unable to verify the server's certificate";
        default:
            return httplib::to_string(error);
    }
}

std::string StatusLine(const httplib::Response& response) {
    const std::string version = response.version.empty() ? "HTTP/1.1" : response.version;
    std::string line = version + " " + std::to_string(response.status);
    if (!response.reason.empty()) {
        line += " " + response.reason;
    }
    return line;
}

WebResponse Transfer(WebExchange& exchange) {
    const WebRequestSpec& spec = exchange.Spec();
    const auto parts = SplitUrl(spec.url);
    if (!parts) {
        return Failed("Unsupported URL");
    }

    httplib::Client client(parts->origin);
    if (!client.is_valid()) {
        return Failed("Unsupported URL");
    }
    const WebClientSettings& limits = spec.limits;
    SetSeconds(limits.connectTimeoutSeconds,
               [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
    SetSeconds(limits.requestTimeoutSeconds, [&](time_t s, time_t us) {
        client.set_read_timeout(s, us);
        client.set_write_timeout(s, us);
    });
    client.set_follow_location(false);
    client.set_keep_alive(false);
    client.enable_server_certificate_verification(true);
    // An empty path leaves the client's default certificate source in place.
    if (!limits.caStorePath.empty()) {
        client.set_ca_cert_path(limits.caStorePath);
    }

    const auto started = Clock::now();
    // The client's read timeout limits each wait for data, so a reply trickling in slowly could go
    // on far longer. This deadline bounds the whole transfer and is checked as each piece arrives.
    const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(limits.requestTimeoutSeconds));
    const std::size_t cap = spec.isImage ? limits.maxImageBytes : limits.maxReplyBytes;

    httplib::Request request;
    request.method = spec.method;
    request.path = parts->target;
    request.body = spec.body;
    if (!spec.contentType.empty()) {
        request.set_header("Content-Type", spec.contentType);
    }

    std::string body;
    Cutoff cutoff = Cutoff::None;
    // Returning false makes httplib abandon the reply and report a failed send, so cutoff records
    // the real reason for the checks below. The size is tested before appending, and a reply of
    // exactly cap bytes passes: with a cap of 100 and 90 held, 10 more are accepted and 11 are
    // not.
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (exchange.Cancelled()) {
            cutoff = Cutoff::Cancelled;
        } else if (Clock::now() > deadline) {
            cutoff = Cutoff::Timeout;
        } else if (body.size() + length > cap) {
            cutoff = Cutoff::TooLarge;
        } else {
            body.append(data, length);
            return true;
        }
        return false;
    };

    exchange.SetInterrupt([&client] { client.stop(); });
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    // Cancellation is tested after the interrupt is set, so a request cancelled before there was a
    // client to stop is not sent.
    const bool sent = !exchange.Cancelled() && client.send(request, response, error);
    // The callback refers to the local client, so it must be cleared before the client goes out of
    // scope.
    exchange.SetInterrupt({});

    // Without a status from the server the reported code is 0.
    const int code = response.status > 0 ? response.status : 0;
    if (exchange.Cancelled() || cutoff == Cutoff::Cancelled) {
        return Failed("Request aborted", code);
    }
    // The receiver only runs when data arrives, so a server that stays silent past the deadline is
    // recognised here by the clock. This comes before the transport error, which would otherwise
    // report a closed connection.
    if (cutoff == Cutoff::Timeout || (!sent && Clock::now() >= deadline)) {
        return Failed("Request timeout", code);
    }
    if (cutoff == Cutoff::TooLarge) {
        return Failed("Reply too large", code);
    }
    if (!sent) {
        return Failed(DescribeTransportError(error), code);
    }
    // Since redirects are not followed, a 3xx reply also ends here. Its body is kept so the caller
    // can read the server's explanation.
    if (response.status < 200 || response.status >= 300) {
        return {WebRequestResult::ProtocolError, response.status, StatusLine(response), std::move(body)};
    }
    return {WebRequestResult::Success, response.status, std::nullopt, std::move(body)};
}

}  // namespace

WebResponse PerformTransfer(WebExchange& exchange) {
    try {
        return Transfer(exchange);
    } catch (const std::exception& failure) {
        // An exception must not leave the worker's call, so its text becomes the error of a
        // ConnectionError with code 0.
        return Failed(failure.what());
    }
}

}  // namespace engine

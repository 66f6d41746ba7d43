#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The bounds every web request runs within. The services fill them from their settings in content; a
// test sets them short, or trusts its own certificate through caStorePath.
struct WebClientSettings {
    // Reaching the server.
    double connectTimeoutSeconds = 10.0;
    // The whole request, a reply that drips in slowly included.
    double requestTimeoutSeconds = 30.0;
    // Replies longer than these are cut off and the request fails.
    std::size_t maxReplyBytes = std::size_t{4} * 1024 * 1024;
    std::size_t maxImageBytes = std::size_t{8} * 1024 * 1024;
    // A PEM file of the certificate authorities to trust; empty: the system's store. Certificates are
    // verified either way.
    std::string caStorePath;
    // How many requests are sent at once; the rest wait their turn.
    int workerThreads = 4;
};

}  // namespace engine

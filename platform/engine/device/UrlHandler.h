#pragma once

#include <string_view>

namespace engine {

// What opens a URL for Application::OpenURL: the system's handler on the desktop (SystemUrlHandler), a
// recording one in tests (RecordingUrlHandler).
class UrlHandler {
public:
    virtual ~UrlHandler() = default;

    virtual void OpenURL(std::string_view url) = 0;

protected:
    UrlHandler() = default;
    UrlHandler(const UrlHandler&) = default;
    UrlHandler& operator=(const UrlHandler&) = default;
};

}  // namespace engine

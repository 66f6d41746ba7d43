/*
 * Stores form fields in the order added and writes them out as one URL-encoded string when asked.
 */
#include "platform/engine/net/WWWForm.h"

#include "platform/engine/net/UrlEscaping.h"

namespace engine {

void WWWForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void WWWForm::AddField(std::string name, std::int64_t value) {
    AddField(std::move(name), std::to_string(value));
}

std::string WWWForm::Data() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even an empty name and value leave "=", so an empty body means that no pair came before.
        if (!body.empty()) {
            body.push_back('&');
        }
        body += EscapeUrl(name);
        body.push_back('=');
        body += EscapeUrl(value);
    }
    return body;
}

}  // namespace engine

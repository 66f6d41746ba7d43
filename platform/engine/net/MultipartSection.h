#pragma once

#include <string>
#include <vector>

namespace engine {

// One section of a multipart form body: a named value, or a file when it has a file name.
struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName;
    // Empty: the section carries no content type of its own.
    std::string contentType;
};

// A multipart form body and the content type that names its boundary.
struct MultipartBody {
    std::string contentType;
    std::string body;
};

// Writes the sections in their order, with a random boundary that none of them contains.
[[nodiscard]] MultipartBody EncodeMultipart(const std::vector<MultipartSection>& sections);

}  // namespace engine

/*
 * Encodes form sections as one multipart/form-data body. It first settles on a boundary that does
 * not occur in the sections' data, then writes each section between boundary lines and returns the
 * body with the content type naming that boundary. The two must be sent together, since the
 * receiver finds the sections by the boundary in the header.
 */
#include "platform/engine/net/MultipartSection.h"

#include <random>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kBoundaryAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kBoundaryLength = 40;
constexpr int kBoundaryTries = 16;

std::string RandomBoundary(std::mt19937& random) {
    // The distribution includes both ends, hence the - 1 to stay inside the alphabet.
    std::uniform_int_distribution<std::size_t> pick(0, kBoundaryAlphabet.size() - 1);
    std::string boundary = "----RailwickBoundary";
    for (int i = 0; i < kBoundaryLength; ++i) {
        boundary.push_back(kBoundaryAlphabet[pick(random)]);
    }
    return boundary;
}

bool AppearsIn(const std::vector<MultipartSection>& sections, const std::string& boundary) {
    for (const auto& section : sections) {
        if (section.data.find(boundary) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

MultipartBody EncodeMultipart(const std::vector<MultipartSection>& sections) {
    std::mt19937 random{std::random_device{}()};
    std::string boundary = RandomBoundary(random);
    // Forty random characters practically never occur in a section; the tries only bound the loop.
    for (int tries = 1; tries < kBoundaryTries && AppearsIn(sections, boundary); ++tries) {
        // The boundary drawn before the loop is the first try, so at most 16 are drawn in all.
        boundary = RandomBoundary(random);
    }

    std::string body;
    for (const auto& section : sections) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + section.name + "\"";
        if (!section.fileName.empty()) {
            body += "; filename=\"" + section.fileName + "\"";
        }
        body += "\r\n";
        if (!section.contentType.empty()) {
            body += "Content-Type: " + section.contentType + "\r\n";
        }
        // The empty line ends the section's headers; the line break after the data belongs to the
        // next boundary, not to the value.
        body += "\r\n" + section.data + "\r\n";
    }
    // The trailing "--" marks the end of the form; an empty list produces just this line.
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

}  // namespace engine

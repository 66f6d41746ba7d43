/*
 * Computes MD5 digests through OpenSSL's EVP interface. Both HashHex forms end in ComputeHash,
 * which returns the raw 16 bytes or throws.
 */
#include "platform/sys/MD5.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

#include "platform/sys/detail/Text.h"

namespace sys {

std::array<std::uint8_t, 16> MD5::ComputeHash(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    // The order matters: a null context stops the chain before any call uses it, and each step
    // needs the success of the one before.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("MD5: the digest is not available from the crypto library");
    }
    return digest;
}

std::string MD5::HashHex(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(32);
    for (const std::uint8_t byte : ComputeHash(bytes)) {
        detail::AppendHexByte(out, byte);
    }
    return out;
}

std::string MD5::HashHex(std::string_view text) {
    // Views the characters as bytes without copying; the span argument selects the byte overload.
    return HashHex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace sys

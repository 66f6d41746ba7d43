#pragma once

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

// A self-signed certificate for 127.0.0.1, made in memory with a fresh key for each test server, so
// nothing is downloaded or kept. Its PEM text is what a client trusts to accept the server.
class TestCertificate {
public:
    TestCertificate();

    [[nodiscard]] X509* Certificate() const noexcept { return certificate_.get(); }
    [[nodiscard]] EVP_PKEY* Key() const noexcept { return key_.get(); }
    [[nodiscard]] std::string Pem() const;

private:
    struct FreeCertificate {
        void operator()(X509* certificate) const noexcept { X509_free(certificate); }
    };
    struct FreeKey {
        void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
    };

    std::unique_ptr<EVP_PKEY, FreeKey> key_;
    std::unique_ptr<X509, FreeCertificate> certificate_;
};

/*
 * Builds a short-lived X.509 certificate with OpenSSL and turns it into PEM text. The constructor
 * makes the key, fills in the fields, adds the extensions and signs at the end; Pem() then reads
 * the finished certificate. Failures checked by Require become exceptions that name the step.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {

void Require(bool done, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("test certificate: ") + step + " failed");
    }
}

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate::TestCertificate() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    Require(key_ != nullptr && certificate_ != nullptr, "key generation");
    X509* certificate = certificate_.get();
    // The field counts from zero: 2 means version 3, which extensions need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting an hour back tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients match an IP address against this extension.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers the fields above, so it must come last.
    Require(X509_sign(certificate, key_.get(), EVP_sha256()) > 0, "signing");
}

std::string TestCertificate::Pem() const {
    BIO* memory = BIO_new(BIO_s_mem());
    Require(memory != nullptr && PEM_write_bio_X509(memory, certificate_.get()) == 1, "PEM writing");
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory, &data);
    // The data belongs to the BIO, so it is copied before the BIO is freed.
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(memory);
    return pem;
}

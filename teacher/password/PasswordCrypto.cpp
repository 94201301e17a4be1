// The password module's functions, through OpenSSL's libcrypto.
#include "teacher/PasswordCrypto.h"

#include <QtGlobal>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
bool Derive(const char* password, int passwordBytes, const unsigned char* salt, int saltBytes, int iterations,
            unsigned char* out, int outBytes)
{
    // OpenSSL returns 1 on success, and any other value becomes false.
    return PKCS5_PBKDF2_HMAC(password, passwordBytes, salt, saltBytes, iterations, EVP_sha256(), outBytes, out) == 1;
}

bool Random(unsigned char* out, int bytes) { return RAND_bytes(out, bytes) == 1; }

// CRYPTO_memcmp returns 0 for equal bytes and takes the same time wherever they differ.
bool Same(const void* a, const void* b, std::size_t bytes) { return CRYPTO_memcmp(a, b, bytes) == 0; }
}

extern "C" Q_DECL_EXPORT const PasswordCrypto* FablewickPasswordCrypto()
{
    // A single static table, made once and shared, so the pointer stays valid while the module is
    // loaded.
    static const PasswordCrypto crypto{Derive, Random, Same};
    return &crypto;
}

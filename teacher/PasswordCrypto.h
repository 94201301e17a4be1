#pragma once
// The password module (libfablewick-password.so): OpenSSL's libcrypto, loaded when a
// password is first made or checked. Its one entry, FablewickPasswordCrypto, gives
// these functions.
#include <cstddef>

struct PasswordCrypto {
    // PBKDF2-HMAC-SHA-256 of the password with the salt into out (outBytes long).
    bool (*derive)(const char* password, int passwordBytes, const unsigned char* salt, int saltBytes,
                   int iterations, unsigned char* out, int outBytes);
    // Random bytes from the system's generator.
    bool (*random)(unsigned char* out, int bytes);
    // Whether two runs of bytes are equal, in a time that does not tell where they differ.
    bool (*same)(const void* a, const void* b, std::size_t bytes);
};

using PasswordCryptoEntry = const PasswordCrypto* (*)();

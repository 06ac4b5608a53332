// What the fuzz targets share: a broken property stops the run the way a
// crash does, so libFuzzer keeps the input that showed it and the corpus
// replay test fails on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void propriete_rompue(const char* propriete, std::string_view entree)
{
    std::fprintf(stderr, "property broken: %s\ninput (%zu bytes): ", propriete, entree.size());
    for (const char c : entree) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && u != '\\')
            std::fputc(u, stderr);
        else
            std::fprintf(stderr, "\\x%02x", u);
    }
    std::fputc('\n', stderr);
    std::abort();
}

inline std::string_view texte(const unsigned char* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz

#define FUZZ_VERIFIER(condition, entree)                        \
    do {                                                        \
        if (!(condition))                                       \
            ::fuzz::propriete_rompue(#condition, (entree));     \
    } while (0)

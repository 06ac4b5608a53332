// Stands in for libFuzzer in the regular build: feeds the empty input and
// every file of the given folders (or the given files) to the target once, so
// each corpus, and each crash dropped into it, runs as a plain test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = argv[i];
        if (fs::is_directory(chemin)) {
            for (const auto& entree : fs::directory_iterator(chemin))
                if (entree.is_regular_file())
                    fichiers.push_back(entree.path());
        } else if (fs::is_regular_file(chemin)) {
            fichiers.push_back(chemin);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 1;
        }
    }
    // A mistyped corpus path must not pass as an empty, successful run.
    if (fichiers.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::sort(fichiers.begin(), fichiers.end());

    LLVMFuzzerTestOneInput(nullptr, 0);
    for (const auto& f : fichiers) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "%s: cannot read\n", f.string().c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", f.filename().string().c_str());
        LLVMFuzzerTestOneInput(octets.data(), octets.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", fichiers.size() + 1);
    return 0;
}

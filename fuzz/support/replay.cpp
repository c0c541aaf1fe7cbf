// Gives a fuzzer each of the files named on the command line.

#include <vornproto/framework/core/files.h>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::fprintf(stderr, "%s\n", argv[i]);
        std::string input;
        if (!vorn::readFile(vorn::StringHelper::utf8ToWide(argv[i]), input)) return 1;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}

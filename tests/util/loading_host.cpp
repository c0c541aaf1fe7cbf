// Usage: loading_host LIBRARY EMPTY_FOLDER. Loads and unloads the library, and prints what it sees.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::filesystem::current_path(argv[2]);
    std::srand(1);
    const int first = std::rand();
    std::srand(1);

    void* library = dlopen(argv[1], RTLD_NOW);
    void* setTempPath = library ? dlsym(library, "_ZN12CVORNUtility11SetTempPathEPKw") : nullptr;
    if (!setTempPath) {
        std::puts(dlerror());
        return 1;
    }
    std::printf("rand kept: %d\n", std::rand() == first);
    reinterpret_cast<const wchar_t* (*)(const wchar_t*)>(setTempPath)(L".");
    std::printf("marker while loaded: %d\n", !std::filesystem::is_empty("."));
    dlclose(library);
    std::printf("marker after unloading: %d\n", !std::filesystem::is_empty("."));
}

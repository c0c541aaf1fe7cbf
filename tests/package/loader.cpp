// Loads the libraries through a plug-in and unloads them again: loader PLUGIN FOLDER

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "expected: %s\n", what);
    std::exit(EXIT_FAILURE);
}

int CountLoadedLibraries() {
    int count = 0;
    // RTLD_NOLOAD finds a library only if it is already loaded, but still adds a reference, which
    // dlclose has to give back or the library would never unload.
    for (const char* soname : {"libvornproto.so.1", "libvorn_net.so.1", "libvorn_core.so.1"}) {
        if (void* library = dlopen(soname, RTLD_NOW | RTLD_NOLOAD)) {
            ++count;
            dlclose(library);
        }
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    // The folder must be empty at the start, or the check for a marker proves nothing and the last
    // one fails.
    Expect(argc == 3, "a plug-in and a folder");
    std::srand(1);
    const int firstRandom = std::rand();
    // The second round shows that the libraries can be loaded again after they were unloaded.
    for (int round = 0; round < 2; ++round) {
        std::srand(1);
        void* plugin = dlopen(argv[1], RTLD_NOW);
        Expect(plugin != nullptr, "the plug-in loads");
        Expect(CountLoadedLibraries() == 3, "the libraries load under their sonames");
        // A rand or srand call by a library's initialisers would shift the sequence begun with
        // seed 1.
        Expect(std::rand() == firstRandom, "loading leaves the host's random numbers alone");
        reinterpret_cast<void (*)(const char*)>(dlsym(plugin, "UseTemporaryFolder"))(argv[2]);
        Expect(!std::filesystem::is_empty(argv[2]), "a marker file is made");

        dlclose(plugin);
        Expect(CountLoadedLibraries() == 0, "the libraries unload");
        Expect(std::filesystem::is_empty(argv[2]), "the marker file is removed");
    }
}

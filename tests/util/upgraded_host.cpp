// Removes its own file, as an upgrade does, and then prints its name.

#include <vornproto/framework/core/console.h>
#include <vornproto/framework/core/files.h>

#include <cstdio>

int main(int, char** argv) {
    std::remove(argv[0]);
    vorn::Console::output(L"%s", vorn::getAppName());
}

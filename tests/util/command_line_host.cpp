// Prints its own command line.

#include <vornproto/framework/core/console.h>
#include <vornproto/framework/core/process.h>

int main() { vorn::Console::output(L"%s", vorn::getCommandLine()); }

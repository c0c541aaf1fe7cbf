/*
 * Gives the loader an unmangled function that sets the temporary folder.
 */
#include <vornproto/util/utility.h>

extern "C" void UseTemporaryFolder(const char* folder) {
    CVORNUtility::SetTempPath(vorn::StringHelper::utf8ToWide(folder).getBuffer());
}

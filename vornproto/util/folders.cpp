#include <vornproto/util/utility.h>

#include <vornproto/framework/core/files.h>
#include <vornproto/framework/core/log.h>

namespace {

constexpr std::size_t kMaxFolderLength = 275;

/// Never moves, since hosts keep the pointers that they are given. No path that the system accepts is too long for it.
using PathStore = wchar_t[4096];

PathStore g_WorkPath;
PathStore g_TempPath;
vorn::TempFile g_Marker;

const wchar_t* Store(PathStore& store, const vorn::String& path) {
    store[path.view().copy(store, std::size(store) - 1)] = L'\0';
    return store;
}

bool IsWithinLimit(const vorn::String& folder) { return folder.getLength() <= kMaxFolderLength; }

vorn::String GetProgramFolder() {
    const vorn::String path = vorn::getAppPath();
    const std::wstring_view text = path.view();
    return text.size() > 1 ? text.substr(0, text.size() - 1) : text; // the root is nothing but its separator
}

bool MakeCurrent(const vorn::String& folder) {
    if (IsWithinLimit(folder) && vorn::setCurrentFolder(folder)) return true;
    vorn::Log::error(L"不能设置当前目录[%s]", folder);
    vorn::Log::whistle(false);
    return false;
}

bool PlaceMarker(const vorn::String& folder) {
    vorn::createFolders(folder);
    return g_Marker.create(folder);
}

} // namespace

const wchar_t* CVORNUtility::GetWorkPath() {
    if (g_WorkPath[0] == L'\0') MakeCurrent(Store(g_WorkPath, GetProgramFolder()));
    return g_WorkPath;
}

void CVORNUtility::SetWorkPath(const wchar_t* folder) {
    if (MakeCurrent(folder)) Store(g_WorkPath, folder);
}

const wchar_t* CVORNUtility::SetTempPath(const wchar_t* folder) {
    if (folder && IsWithinLimit(folder) && PlaceMarker(folder)) return Store(g_TempPath, folder);
    const vorn::String fallback = vorn::String().format(L"%s%ctmp", GetWorkPath(), vorn::kPathSeparator);
    return Store(g_TempPath, PlaceMarker(fallback) ? fallback : vorn::getSystemTempFolder());
}

const wchar_t* CVORNUtility::GetTempPathW() { return g_Marker.isOpen() ? g_TempPath : SetTempPath(nullptr); }

void CVORNUtility::DeleteTempFile() { g_Marker.remove(); }

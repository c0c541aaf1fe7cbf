#pragma once

#include <vornproto/framework/core/text.h>

#include <iosfwd>
#include <string>

/// Chores that host programs share: folders, command-line parameters, digests.
class CVORNUtility {
public:
    // The folders belong to the whole process and have no lock. A returned path lies in storage that lasts as long
    // as the library, and shows later changes. A folder of more than 275 characters cannot be used.

    /// The working folder. Unless one was set, the first call picks the program's own and makes it current.
    static const wchar_t* GetWorkPath();
    /// Makes the folder current and the working folder. A failure is logged and changes nothing.
    static void SetWorkPath(const wchar_t* folder);
    /// Chooses the temporary folder and returns it. It is the first that can be created and can hold a marker file of
    /// `folder` (which may be null) and "tmp" in the working folder; failing both, the system's, with no marker.
    static const wchar_t* SetTempPath(const wchar_t* folder);
    /// The temporary folder, chosen anew by `SetTempPath(nullptr)` whenever there is no marker file.
    static const wchar_t* GetTempPathW();
    /// Removes the marker file, as exit and unloading the library also do.
    static void DeleteTempFile();

    /// Splits a line at the spaces and tabs outside double quotes. After the program's name, a backslash escapes a
    /// quote, and backslashes before a quote escape each other.
    ///
    /// `store` receives the arguments, each with a terminator, and `table` a pointer to each and then a null. Either
    /// may be null; the counts are always set, and are the sizes that the two need.
    static void parse_cmdline(const wchar_t* line, wchar_t** table, wchar_t* store, int* argumentCount,
                              int* characterCount);
    /// The first character that is not ASCII white space; null for null.
    static const wchar_t* SkipSpace(const wchar_t* text);
    /// The value of the first argument "-name=value" in a line such as `vorn::getCommandLine` gives.
    static vorn::String ParseParameterStr(const wchar_t* line, const wchar_t* name, const wchar_t* defaultValue);
    /// The decimal number that the value begins with, held within the range of an int; 0 when it begins with none.
    /// An empty value gives the default, like a missing one.
    static int ParseParameterInt(const wchar_t* line, const wchar_t* name, int defaultValue);

    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string bytes);
    /// The same for the rest of the file, which is then closed. Check that it opened: a stream that has failed is left
    /// alone and gives the digest of no bytes.
    static std::string GetMD5(std::ifstream& file);
    /// The signature in Base64.
    static std::string GetHMACSHA1(std::string key, std::string text);
    static std::string GetBase64(std::string bytes);
};

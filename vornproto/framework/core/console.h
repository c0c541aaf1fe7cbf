#pragma once

#include <vornproto/framework/core/text.h>

namespace vorn {

/// The process's standard output, written at once and in UTF-8 whatever the locale.
class Console {
public:
    // A text attribute is a sum of blue 1, green 2, red 4 and bright 8.
    static constexpr int kGreen = 2;
    static constexpr int kRed = 4;
    static constexpr int kYellow = 6;
    static constexpr int kNormal = 7;

    /// Takes a format of `formatText`, and adds no line break.
    template <class... Args> static void output(const wchar_t* format, const Args&... arguments) {
        write(String().format(format, arguments...));
    }
    /// Ends the line that an earlier `output` left open, if there is one.
    static void finishLine();
    /// Colours what follows. Nothing is written unless the output is a terminal.
    static void setTextAttribute(int attribute);

private:
    static void write(const String& text);
};

} // namespace vorn

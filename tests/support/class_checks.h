#pragma once

#include <tests/support/bytes.h>
#include <tests/support/filler.h>
#include <vornproto/wire/analyser.h>

#include <memory>

// What every class with a wire form must do: keep the form that is recorded in tests/wire_forms.txt, survive a round
// trip, refuse a payload cut short or a false count and, for a command, pass through both dispatchers. These two lines
// give each class of a family a test of its own:
//     const test::Oddities kOddities{};
//     VORNPROTO_GOODS_CLASSES(VORNPROTO_CHECK_CLASS)

#define VORNPROTO_CHECK_CLASS(kind, Class)                \
    static const bool VORNPROTO_CHECK_NAME(__COUNTER__) = \
        test::RegisterChecks(#Class, VORNPROTO_CHECK_##kind(Class), kOddities);

#define VORNPROTO_CHECK_MESSAGE(Class) test::SubjectsOf<Class, CCmdPackager>()
#define VORNPROTO_CHECK_TWIN(Class) test::SubjectsOf<Class, CCmdPackager>()
#define VORNPROTO_CHECK_BODY_RECORD(Class) test::SubjectsOf<Class, CDataPackager>()
#define VORNPROTO_CHECK_RECORD(Class) test::SubjectsOf<Class, CCmdPackager, CDataPackager>()
#define VORNPROTO_CHECK_COMMAND(Class) test::CommandSubject<Class>(Class::Class##_Process, Class::Class##_ProcessSocket)
#define VORNPROTO_CHECK_NAME(number) VORNPROTO_CHECK_JOIN(kChecked, number)
#define VORNPROTO_CHECK_JOIN(a, b) a##b

namespace test {

/// One class on one packer, with its type erased so that the checks are compiled once.
struct Subject {
    /// Writes a filled object; false when `Write` fails.
    bool (*writeFilled)(Filler::Style style, ByteVector& bytes);
    /// Reads into a new object and, if `again` is given, writes that. Returns the bytes left over, or -1 on failure.
    int (*read)(const ByteVector& bytes, ByteVector* again);
    /// All that decides the wire form: the id, the bytes of a new and of a filled object, and the field lists' text.
    /// The filled values tell the members apart, and the text shows the field lists, renames included.
    std::string (*describe)();

    unsigned short id = 0;
    CCmdAnalyser::ProcessFunction process = nullptr;
    CCmdAnalyserSocket::ProcessFunction processSocket = nullptr;
};

/// The classes of a family that are meant to accept what others refuse.
struct Oddities {
    bool allLenient = false;
    std::vector<std::string_view> lenient{};   ///< the first count may be negative
    std::vector<std::string_view> endInShop{}; ///< the shop takes a missing count as an empty list
};

bool RegisterChecks(const char* className, const std::vector<Subject>& subjects, const Oddities& oddities);

template <class T, class Packer> Subject SubjectOf() {
    const auto writeFilled = [](Filler::Style style, ByteVector& bytes) {
        const auto box = std::make_unique<Boxed<T>>();
        Packer packer;
        if (!Filler(style)(box->object) || !box->object.Write(&packer)) return false;
        bytes = BytesOf(packer);
        return true;
    };
    const auto read = [](const ByteVector& bytes, ByteVector* again) {
        const auto box = std::make_unique<Boxed<T>>();
        Packer packer = Holding<Packer>(bytes);
        if constexpr (std::derived_from<T, CCmdHead>) packer.SetCmdID(T::kID);
        if (!box->object.Read(&packer)) return -1;
        if (again) *again = Written<Packer>(box->object);
        return packer.GetBytesLeft();
    };
    const auto describe = [] {
        const auto box = std::make_unique<Boxed<T>>();
        Filler filler({.byMember = true});
        Packer packer;
        EXPECT_TRUE(box->object.Write(&packer) && filler(box->object) && box->object.Write(&packer));
        if constexpr (std::derived_from<T, CCmdHead>) packer.Write(packer.GetCmdID());
        std::string text = filler.Lists();
        std::erase(text, ' ');
        return text.append(packer.GetBuffer(), packer.GetBuffer() + packer.GetDataSize());
    };
    return {writeFilled, read, describe};
}

template <class T, class... Packers> std::vector<Subject> SubjectsOf() { return {SubjectOf<T, Packers>()...}; }

template <class T>
std::vector<Subject> CommandSubject(CCmdAnalyser::ProcessFunction process,
                                    CCmdAnalyserSocket::ProcessFunction processSocket) {
    Subject subject = SubjectOf<T, CCmdPackager>();
    subject.id = T::kID;
    subject.process = process;
    subject.processSocket = processSocket;
    return {subject};
}

} // namespace test

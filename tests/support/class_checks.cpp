/*
 * Registers one test per class and takes its wire form through a series of checks. A Subject
 * supplies the functions that describe, fill, write and read the class, and a class may come with
 * several of them, one for each packer. The test first compares the description with the recorded
 * one, then writes a filled object and uses those bytes for round trips, shortened payloads, false
 * counts and, for commands, delivery through both analysers.
 */
#include <tests/support/class_checks.h>

#include <tests/support/log_capture.h>
#include <vornproto/framework/net/sip_hash.h>
#include <vornproto/net/command_socket.h>

#include <algorithm>
#include <fstream>

namespace test {
namespace {

bool IsAmong(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Only a hash of the description is recorded, so a failure can tell that the form changed but not
// where. If the file cannot be opened, no line matches and the check fails as well.
void CheckRecordedForm(const std::string& name, const Subject& subject) {
    const std::string form = subject.describe();
    const std::string line = name + ' ' + std::to_string(vorn::sipHash({}, vorn::asBytes(form.data(), form.size())));
    std::ifstream file(WIRE_FORMS);
    for (std::string recorded; std::getline(file, recorded);)
        if (recorded == line) return;
    ADD_FAILURE() << "The wire form of " << name
                  << " is not the recorded one, which peers and stored records rely on.\n"
                  << "If the class is new or the change is meant, give it this line in " WIRE_FORMS ":\n"
                  << line;
}

void CheckRoundTrip(const Subject& subject, const ByteVector& bytes) {
    ByteVector again;
    // The read gives the number of bytes left over, or -1 on failure, so 0 means that the payload
    // was used up exactly.
    EXPECT_EQ(subject.read(bytes, &again), 0);
    EXPECT_EQ(again, bytes);
}

/// Tries every length of a short payload, and a few hundred of a long one.
void CheckTruncations(const Subject& subject, const ByteVector& bytes, bool endsInShop) {
    // Up to 299 bytes the step is 1 and each length is tried; 900 bytes give a step of 4 and 225
    // lengths.
    const std::size_t step = bytes.size() / 300 + 1;
    std::size_t accepted = 0;
    for (std::size_t cut = 1; cut <= bytes.size(); cut += step)
        accepted += subject.read({bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut)}, nullptr) >= 0;
    // A shop may end before either of its two counts, so up to four cuts are allowed for each of
    // them, 8 in all.
    EXPECT_LE(accepted, endsInShop ? 2 * sizeof(int) : 0) << "payloads cut short were read";
}

/// The bound on a read's memory must never refuse an honest payload, even one of many rows of the fewest bytes.
void CheckSmallestRows(const Subject& subject) {
    ByteVector bytes;
    ASSERT_TRUE(subject.writeFilled({.outerCount = 40, .innerCount = 0, .smallest = true}, bytes));
    CheckRoundTrip(subject, bytes);
}

/// Finds the first count, as the first place where lists of one and of two entries differ, and falsifies it.
void CheckFalseCounts(const Subject& subject, bool isLenient) {
    ByteVector one, two;
    ASSERT_TRUE(subject.writeFilled({.outerCount = 1, .innerCount = 1}, one));
    ASSERT_TRUE(subject.writeFilled({.outerCount = 2, .innerCount = 1}, two));
    // Counts are big-endian, so 1 and 2 differ only in their last byte, and the count begins three
    // bytes earlier. If nothing differs, the class has no list to falsify.
    const auto lastByte = std::mismatch(one.begin(), one.end(), two.begin(), two.end()).first;
    if (lastByte == one.end()) return;
    unsigned char* count = &*lastByte - 3;
    ASSERT_EQ(vorn::loadBigEndian<int>(count), 1);

    // The distance to the end includes the count's own last byte, so this lie is one more than the
    // bytes that follow. Even entries of one byte each could not satisfy it.
    for (const int lie : {static_cast<int>(one.end() - lastByte), INT_MAX}) {
        vorn::storeBigEndian(count, lie);
        EXPECT_EQ(subject.read(one, nullptr), -1) << "a count of " << lie;
    }
    if (isLenient) return;
    vorn::storeBigEndian(count, -1);
    EXPECT_EQ(subject.read(one, nullptr), -1) << "a count of -1";
}

// The first user value carries the address of the ByteVector that receives the command's bytes.
void WriteBack(CCmdHead* command, unsigned long target, unsigned long) {
    *reinterpret_cast<ByteVector*>(target) = Written(*command);
}

void CheckDispatch(const Subject& subject, const ByteVector& bytes, bool endsInShop) {
    ByteVector delivered;
    const auto context = reinterpret_cast<unsigned long>(&delivered);
    CCmdAnalyser plain;
    // The plain analyser gets the context with each Analyse call, while the socket one is given it
    // once, on Install.
    plain.Install(subject.id, subject.process, WriteBack);
    CCmdAnalyserSocket stream;
    stream.Install(
        subject.id, subject.processSocket,
        [](CCommandSocket*, CCmdHead* command, unsigned long a, unsigned long b) { WriteBack(command, a, b); },
        context);
    const auto socket = CCommandSocket::createInstance(&stream);

    for (const bool onSocket : {false, true}) {
        const auto dispatch = [&](const ByteVector& payload) {
            CCmdPackager packager = Holding(payload);
            packager.SetCmdID(subject.id);
            // Cleared before each dispatch, so an empty result means that the handler was not
            // called.
            delivered.clear();
            if (onSocket)
                stream.Analyse(socket.get(), packager);
            else
                plain.Analyse(packager, context, 0);
            return delivered;
        };
        LogCapture log;
        EXPECT_EQ(dispatch(bytes), bytes);
        EXPECT_EQ(log.Take(), Lines{});
        EXPECT_EQ(dispatch(bytes + Hex("00")), ByteVector{}) << "one byte too long";
        // A payload that ends in a shop is left out, as it may still be readable when cut short.
        if (!endsInShop) {
            EXPECT_EQ(dispatch({bytes.begin(), bytes.end() - 1}), ByteVector{}) << "one byte short";
        }
    }
}

class ClassTest : public testing::Test {
public:
    ClassTest(std::vector<Subject> subjects, bool isLenient, bool endsInShop)
        : m_Subjects(std::move(subjects)), m_IsLenient(isLenient), m_EndsInShop(endsInShop) {}

    void TestBody() override {
        // The subjects describe the same class, so the first is enough for the recorded form.
        CheckRecordedForm(testing::UnitTest::GetInstance()->current_test_info()->name(), m_Subjects.front());
        ByteVector onFirstPacker;
        for (const Subject& subject : m_Subjects) {
            ByteVector bytes;
            ASSERT_TRUE(subject.writeFilled({}, bytes));
            if (onFirstPacker.empty()) onFirstPacker = bytes;
            // The first subject's bytes are the reference, so the packers must all give the same
            // form.
            EXPECT_EQ(bytes, onFirstPacker) << "the packers differ";
            CheckRoundTrip(subject, bytes);
            CheckTruncations(subject, bytes, m_EndsInShop);
            CheckSmallestRows(subject);
            CheckFalseCounts(subject, m_IsLenient);
            // Without a process function the class is no command, and there is nothing to
            // dispatch.
            if (subject.process) CheckDispatch(subject, bytes, m_EndsInShop);
        }
    }

private:
    std::vector<Subject> m_Subjects;
    bool m_IsLenient;
    bool m_EndsInShop;
};

} // namespace

// Must run before the tests start. Colons become underscores, so A::B is registered as A__B, and
// that is also the name looked up among the recorded forms. The factory holds copies of the
// subjects because it is called after this function has returned; GoogleTest deletes the test it
// creates.
bool RegisterChecks(const char* className, const std::vector<Subject>& subjects, const Oddities& oddities) {
    const bool isLenient = oddities.allLenient || IsAmong(oddities.lenient, className);
    const bool endsInShop = IsAmong(oddities.endInShop, className);
    std::string name = className;
    std::replace(name.begin(), name.end(), ':', '_');
    return testing::RegisterTest("EveryClass", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                 [=]() -> testing::Test* { return new ClassTest(subjects, isLenient, endsInShop); });
}

} // namespace test

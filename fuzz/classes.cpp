// The `Read` of every command, message and record: what was read can be written, and read again to the same bytes.

#include <fuzz/support/input.h>
#include <tests/support/filler.h>
#include <vornproto/classes.h>

#include <memory>
#include <optional>

using fuzz::Check;
using test::Boxed;

namespace {

using ByteVector = std::vector<unsigned char>;

template <class Packer, class T> ByteVector Written(const T& object) {
    Packer packer;
    Check(object.Write(&packer), "what was read can be written");
    return {packer.GetBuffer(), packer.GetBuffer() + packer.GetDataSize()};
}

template <class T, class Packer> ByteVector Filled() {
    const auto box = std::make_unique<Boxed<T>>();
    test::Filler({})(box->object);
    return Written<Packer>(box->object);
}

template <class T, class Packer> std::optional<ByteVector> Rewritten(const ByteVector& bytes) {
    Packer packer;
    packer.Write(bytes.data(), static_cast<int>(bytes.size()));
    if constexpr (std::derived_from<T, CCmdHead>) packer.SetCmdID(T::kID);
    const auto box = std::make_unique<Boxed<T>>();
    if (!box->object.Read(&packer)) return std::nullopt;
    if constexpr (std::same_as<T, CCT_PayOverview_Reply> || std::same_as<T, MMT_PaymentOverview_Reply>) {
        // A key that comes twice in one map only is read, and leaves two maps that cannot travel together.
        if (box->object.m_Map1.size() != box->object.m_Map2.size()) return std::nullopt;
    }
    return Written<Packer>(box->object);
}

struct Subject {
    std::string_view name;
    ByteVector sample;
    std::optional<ByteVector> (*rewrite)(const ByteVector&);
};

#define ON(Class, Packer) Subject{#Class, Filled<Class, Packer>(), Rewritten<Class, Packer>},
#define SUBJECT(kind, Class) SUBJECT_##kind(Class)
#define SUBJECT_COMMAND(Class) ON(Class, CCmdPackager)
#define SUBJECT_MESSAGE(Class) ON(Class, CCmdPackager)
#define SUBJECT_TWIN(Class)
#define SUBJECT_BODY_RECORD(Class) ON(Class, CDataPackager)
#define SUBJECT_RECORD(Class) ON(Class, CCmdPackager) ON(Class, CDataPackager)

const Subject kSubjects[] = {VORNPROTO_ALL_CLASSES(SUBJECT)};

/// By name where the input gives one, so that a kept input outlasts changes to the lists.
const Subject& Choose(fuzz::Input& input) {
    const vorn::Bytes key = input.Piece();
    const std::string_view name(reinterpret_cast<const char*>(key.data()), key.size());
    for (const Subject& subject : kSubjects)
        if (subject.name == name) return subject;
    return kSubjects[std::hash<std::string_view>()(name) % std::size(kSubjects)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const Subject& subject = Choose(input);

    // The input replaces a stretch of a good payload, up to all of it, so that late fields are as easy to reach as
    // early ones.
    ByteVector bytes = subject.sample;
    const std::size_t from = input.Word() % (bytes.size() + 1);
    const std::size_t to = std::min<std::size_t>(from + input.Word(), bytes.size());
    const vorn::Bytes patch = input.Rest();
    bytes.insert(bytes.erase(bytes.begin() + from, bytes.begin() + to), patch.begin(), patch.end());

    if (const auto once = subject.rewrite(bytes)) Check(subject.rewrite(*once) == once, "what was written reads back");
    return 0;
}

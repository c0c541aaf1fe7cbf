#include <vornproto/framework/core/unknown.h>

#include <vornproto/framework/core/stream.h>

namespace vorn {
namespace {

const String kClassName = L"Unknown";

} // namespace

Unknown::~Unknown() = default;

const wchar_t* Unknown::getClassTimestamp() const { return L""; }
const String& Unknown::getClassName() const { return kClassName; }
std::uint32_t Unknown::getClassId() const { return 0; }
Handle<Unknown> Unknown::rtCreateInstance() const { return {}; }
void Unknown::importFrom(InputStream&) {}
void Unknown::exportTo(OutputStream&) const {}

Handle<Unknown> Unknown::clone() const { return createCopy(); }

Handle<Unknown> Unknown::createCopy() const {
    Handle<Unknown> copy = rtCreateInstance();
    if (copy) {
        MemoryStream form;
        exportTo(form);
        copy->importFrom(form);
    }
    return copy;
}

Handle<const Unknown> Unknown::keepAlive() const {
    return m_references.load(std::memory_order_relaxed) > 0 ? this : nullptr;
}

void Unknown::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

} // namespace vorn

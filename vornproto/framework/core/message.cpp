#include <vornproto/framework/core/message.h>

#include <vornproto/framework/core/exception.h>
#include <vornproto/framework/core/factory.h>
#include <vornproto/framework/core/stream.h>

namespace vorn {
namespace {

const PropertyAttributes kNoAttributes;
const String kPropertyType = L"Message";

} // namespace

const PropertyAttributes& Message::getPropertyAttributes() const { return kNoAttributes; }
const String& Message::getPropertyType() const { return kPropertyType; }

void writeMessage(OutputStream& out, const Message& message) {
    if (message.getClassId() == 0) throw Exception("The message has no class id.");
    unsigned char classId[sizeof(std::uint32_t)];
    storeLittleEndian(classId, message.getClassId());
    for (const unsigned char byte : classId) out << byte;
    message.exportTo(out);
}

Handle<Message> readMessage(InputStream& in) {
    unsigned char classId[sizeof(std::uint32_t)];
    for (unsigned char& byte : classId) in >> byte;
    const auto message = Unknown::RtFactory::createInstance(loadLittleEndian<std::uint32_t>(classId)).cast<Message>();
    if (!message) throw Exception("Unknown message class.");
    message->importFrom(in);
    if (in.available() > 0) throw Exception("Bytes follow the message.");
    return message;
}

} // namespace vorn

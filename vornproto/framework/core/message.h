#pragma once

#include <vornproto/framework/core/property.h>

namespace vorn {

/// What sessions carry. A class of message has a class id, a creator in `Unknown::RtFactory` and a stream form.
/// This base has no properties and adds nothing to that form.
class Message : public Property {
public:
    const PropertyAttributes& getPropertyAttributes() const override;
    const String& getPropertyType() const override;

protected:
    Message() = default;
};

/// Writes the class id, in 32 bits little-endian, and the stream form. Throws `Exception`, also for a class without id.
void writeMessage(OutputStream& out, const Message& message);

/// The message that `writeMessage` made of all the stream's bytes; never empty. Throws `Exception` when the id is not
/// that of a message class, when the form is malformed, and when bytes are left over.
Handle<Message> readMessage(InputStream& in);

} // namespace vorn

#pragma once

#include <vornproto/framework/core/stream.h>
#include <vornproto/framework/core/unknown.h>
#include <vornproto/framework/core/uuid.h>

namespace vorn {

/// A framework object with an identity, which its copies share. Its stream form is the identity's 16 bytes.
class Object : public virtual Unknown {
public:
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    const Uuid& getId() const { return m_Id; }
    void setId(const Uuid& id) { m_Id = id; }

    /// Empty when the class cannot make a copy, or the copy is no `Object`.
    Handle<Object> clone() const;

    const wchar_t* getClassTimestamp() const override;
    void importFrom(InputStream& in) override;
    void exportTo(OutputStream& out) const override;

protected:
    /// Takes a new identity.
    Object();
    explicit Object(const Uuid& id) : m_Id(id) {}

    Uuid m_Id;
};

// These move the identity alone, whatever the object's class. A read that throws leaves the identity as it was.
InputStream& operator>>(InputStream& in, Object& object);
OutputStream& operator<<(OutputStream& out, const Object& object);

} // namespace vorn

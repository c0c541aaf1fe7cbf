#include <vornproto/framework/core/object.h>

namespace vorn {

Object::Object() { uuid_create(m_Id); }

Handle<Object> Object::clone() const { return Unknown::clone().cast<Object>(); }

const wchar_t* Object::getClassTimestamp() const { return L"Wed Oct 25 11:22:55 2023"; }
void Object::importFrom(InputStream& in) { in >> *this; }
void Object::exportTo(OutputStream& out) const { out << *this; }

InputStream& operator>>(InputStream& in, Object& object) {
    Uuid id;
    in >> id;
    object.setId(id);
    return in;
}

OutputStream& operator<<(OutputStream& out, const Object& object) { return out << object.getId(); }

} // namespace vorn

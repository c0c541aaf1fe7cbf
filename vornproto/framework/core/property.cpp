#include <vornproto/framework/core/property.h>

namespace vorn {
namespace {

const IPropertyAttribute* findAttribute(const Property& object, const String& name) {
    const PropertyAttributes& attributes = object.getPropertyAttributes();
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : found->second.get();
}

} // namespace

std::any Property::getProperty(const String& name) const {
    const IPropertyAttribute* attribute = findAttribute(*this, name);
    return attribute ? attribute->getValue(*this) : std::any();
}

bool Property::setProperty(const String& name, const std::any& value) {
    const IPropertyAttribute* attribute = findAttribute(*this, name);
    return attribute && attribute->setValue(*this, value);
}

} // namespace vorn

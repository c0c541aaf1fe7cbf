#include <vornproto/framework/core/property_converter.h>

#include <vornproto/framework/core/registry.h>

namespace vorn {
namespace {

Registry<String, Handle<IPropertyConverter>> g_converters;

} // namespace

void IPropertyConverter::exportMessage(OutputStream& out, const Message* message) {
    MemoryStream form;
    if (message) writeMessage(form, *message);
    out << Buffer(form.view());
}

Handle<Message> IPropertyConverter::importAnyMessage(InputStream& in) {
    Buffer bytes;
    in >> bytes;
    ViewStream form(bytes.view());
    return form.available() > 0 ? readMessage(form) : nullptr;
}

bool PropertyFactory::setUpPropertyConverter(const Handle<IPropertyConverter>& converter) {
    return converter && g_converters.add(converter->getName(), converter);
}

void PropertyFactory::tearDownPropertyConverter(const String& name) { g_converters.take(name); }

Handle<IPropertyConverter> PropertyFactory::findPropertyConverter(const String& name) {
    return g_converters.find(name);
}

} // namespace vorn

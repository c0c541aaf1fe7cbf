#pragma once

#include <vornproto/framework/core/exception.h>
#include <vornproto/framework/core/message.h>
#include <vornproto/framework/core/stream.h>

namespace vorn {

/// Turns the values of one property type into bytes and back, for code that knows the type only by its name.
class IPropertyConverter : public virtual Unknown {
public:
    const String& getName() const { return m_name; }

    // Both throw `Exception`: for a value of another type, and as the stream operators do.
    virtual void exportValue(OutputStream& out, const std::any& value) const = 0;
    virtual std::any importValue(InputStream& in) const = 0;

protected:
    explicit IPropertyConverter(const String& name) : m_name(name) {}

    template <class Value> static const Value& expect(const std::any& value) {
        if (const auto* typed = std::any_cast<Value>(&value)) return *typed;
        throw Exception("The value is not of the converter's type.");
    }

    /// A `Buffer` that holds what `writeMessage` writes, so that a subclass stays what it is; empty for no message.
    static void exportMessage(OutputStream& out, const Message* message);
    template <class Class> static void importMessage(InputStream& in, Handle<Class>& typed) {
        const Handle<Message> message = importAnyMessage(in);
        typed = message.cast<Class>();
        if (message && !typed) throw Exception("The message is not of the converter's class.");
    }

private:
    static Handle<Message> importAnyMessage(InputStream& in);

    String m_name;
};

/// The converter of a `Handle<Class>`.
template <class Class> class PropertyConverter final : public IPropertyConverter {
public:
    explicit PropertyConverter(const String& name) : IPropertyConverter(name) {}

    void exportValue(OutputStream& out, const std::any& value) const override {
        exportMessage(out, expect<Handle<Class>>(value).get());
    }

    std::any importValue(InputStream& in) const override {
        Handle<Class> message;
        importMessage(in, message);
        return message;
    }
};

/// The converter of a vector or a list of handles: a `Varint` count, and each as `PropertyConverter` writes it.
template <class Handles> class PropertyConverterUnit final : public IPropertyConverter {
public:
    explicit PropertyConverterUnit(const String& name) : IPropertyConverter(name) {}

    void exportValue(OutputStream& out, const std::any& value) const override {
        const Handles& messages = expect<Handles>(value);
        out << Varint{static_cast<std::uint32_t>(messages.size())};
        for (const auto& message : messages) exportMessage(out, message.get());
    }

    std::any importValue(InputStream& in) const override {
        Varint count;
        in >> count;
        Handles messages;
        while (messages.size() < count.value) importMessage(in, messages.emplace_back());
        return messages;
    }
};

/// The converters by name. It may be used on any thread, also while static objects are made and destroyed.
struct PropertyFactory {
    /// False when the converter's name is taken, and for an empty handle.
    static bool setUpPropertyConverter(const Handle<IPropertyConverter>& converter);
    static void tearDownPropertyConverter(const String& name);
    /// Empty for an unknown name.
    static Handle<IPropertyConverter> findPropertyConverter(const String& name);
};

} // namespace vorn

#pragma once

#include <vornproto/framework/core/unknown.h>

#include <any>
#include <map>

namespace vorn {

class Property;

/// One member of a class, as it is reached by name.
class IPropertyAttribute : public virtual Unknown {
public:
    const String& getDescription() const { return m_description; }

    /// Empty for an object of another class.
    virtual std::any getValue(const Property& object) const = 0;
    /// False for an object of another class, and for a value that is not of the member's very type.
    virtual bool setValue(Property& object, const std::any& value) const = 0;

protected:
    explicit IPropertyAttribute(const String& description) : m_description(description) {}

private:
    String m_description;
};

using PropertyAttributes = std::map<String, Handle<IPropertyAttribute>>;

/// An object whose members can be listed, read and written by name.
class Property : public virtual Unknown {
public:
    /// Those of the object's class and of its bases.
    virtual const PropertyAttributes& getPropertyAttributes() const = 0;
    /// The name of the class's converter in `PropertyFactory`.
    virtual const String& getPropertyType() const = 0;

    /// A copy of the member; empty for an unknown name.
    std::any getProperty(const String& name) const;
    /// False for an unknown name or a value of another type.
    bool setProperty(const String& name, const std::any& value);
};

/// Builds the attribute map of a class.
class PropertyAttributeHelper {
public:
    template <class Class, class Value>
    static void registerPropertyAttribute(PropertyAttributes& attributes, const String& name, Value Class::*member,
                                          const String& description) {
        attributes[name] = new MemberAttribute<Class, Value>(member, description);
    }

    /// Adds the attributes of a base class, except those whose names the class uses itself.
    static void mergePropertyAttribute(PropertyAttributes& attributes, const PropertyAttributes& base) {
        attributes.insert(base.begin(), base.end());
    }

private:
    template <class Class, class Value> class MemberAttribute final : public IPropertyAttribute {
    public:
        MemberAttribute(Value Class::*member, const String& description)
            : IPropertyAttribute(description), m_member(member) {}

        std::any getValue(const Property& object) const override {
            const auto* owner = dynamic_cast<const Class*>(&object);
            return owner ? std::any(owner->*m_member) : std::any();
        }

        bool setValue(Property& object, const std::any& value) const override {
            auto* owner = dynamic_cast<Class*>(&object);
            const auto* typed = std::any_cast<Value>(&value);
            if (owner && typed) owner->*m_member = *typed;
            return owner && typed;
        }

    private:
        Value Class::*m_member;
    };
};

} // namespace vorn

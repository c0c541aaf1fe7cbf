#pragma once

#include <vornproto/framework/core/factory.h>
#include <vornproto/framework/core/mutex.h>
#include <vornproto/framework/core/property_converter.h>

#include <list>
#include <vector>

// What every class of session message has: a name, an id, properties, and its places in the framework's factories.

/// The id of the class with this name; never 0.
std::uint32_t ClassNameHash(const vorn::String& name);

namespace vornproto {

/// Keeps a class's creator and its three converters in the factories for as long as it exists. It removes only what
/// it has added, and depends on no other static object.
class MessageRegistration {
public:
    template <class Class> static MessageRegistration Of(vorn::Unknown::RtFactory::Creator creator) {
        using Handle = vorn::Handle<Class>;
        const vorn::String& name = Class::getClassName_();
        return MessageRegistration(name, Class::getClassId_(), creator,
                                   {vorn::makeHandle<vorn::PropertyConverter<Class>>(name),
                                    vorn::makeHandle<vorn::PropertyConverterUnit<std::vector<Handle>>>(name + L"Array"),
                                    vorn::makeHandle<vorn::PropertyConverterUnit<std::list<Handle>>>(name + L"List")});
    }
    MessageRegistration(const MessageRegistration&) = delete;
    MessageRegistration& operator=(const MessageRegistration&) = delete;
    ~MessageRegistration();

    bool HasCreator() const { return m_HasCreator; }

private:
    MessageRegistration(const vorn::String& className, std::uint32_t classId, vorn::Unknown::RtFactory::Creator creator,
                        std::initializer_list<vorn::Handle<vorn::IPropertyConverter>> converters);

    vorn::String m_ClassName;
    bool m_HasCreator;
    std::vector<vorn::String> m_ConverterNames;
};

/// Merges a base's attributes into a class's own exactly once, however many threads come first.
void MergeAttributesOnce(vorn::PropertyAttributes& own, const vorn::PropertyAttributes& base, std::atomic<bool>& merged,
                         vorn::Mutex& mutex);

} // namespace vornproto

/// Declares the class information of a `vorn::Message`. The class itself defines `importFrom`, `exportTo` and
/// `registerProperty_`, which fills `g_propertyAttributes_`. What follows the macro is private.
#define VORNPROTO_MESSAGE_CLASS(Class)                                                            \
public:                                                                                           \
    static vorn::Handle<Class> createInstance() {                                                 \
        return vorn::tryCreate([] { return new Class; });                                         \
    }                                                                                             \
    static vorn::Handle<vorn::Message> createMessage_() { return createInstance(); }              \
    static const vorn::String& getClassName_() { return g_className_; }                           \
    static std::uint32_t getClassId_() { return g_classId_; }                                     \
    vorn::Handle<Class> clone() const { return Unknown::clone().cast<Class>(); }                  \
    const vorn::PropertyAttributes& getPropertyAttributes() const override;                       \
    const vorn::String& getPropertyType() const override { return g_propertyType; }               \
    const vorn::String& getClassName() const override { return g_className_; }                    \
    std::uint32_t getClassId() const override { return g_classId_; }                              \
    vorn::Handle<vorn::Unknown> rtCreateInstance() const override { return rtCreateInstance_(); } \
    void importFrom(vorn::InputStream& in) override;                                              \
    void exportTo(vorn::OutputStream& out) const override;                                        \
    static const vorn::String g_className_;                                                       \
    static const std::uint32_t g_classId_;                                                        \
    static const vorn::String g_propertyType;                                                     \
    static const bool g_registerProperty_;                                                        \
    static const bool g_setUpCreator_;                                                            \
                                                                                                  \
private:                                                                                          \
    static vorn::Handle<vorn::Unknown> rtCreateInstance_() { return createInstance(); }           \
    static bool registerProperty_();                                                              \
    static vorn::PropertyAttributes g_propertyAttributes_;                                        \
    static std::atomic<bool> g_classProperties_flag_;                                             \
    static vorn::Mutex g_classProperties_mutex_;                                                  \
    static const vornproto::MessageRegistration g_registration_;

/// Defines that information, in one source. It is built in this order at load, and undone in the reverse at unload.
#define VORNPROTO_DEFINE_MESSAGE_CLASS(Class, Base)                                                                   \
    const vorn::String Class::g_className_ = L"" #Class;                                                              \
    const std::uint32_t Class::g_classId_ = ClassNameHash(g_className_);                                              \
    const vorn::String Class::g_propertyType = g_className_;                                                          \
    vorn::PropertyAttributes Class::g_propertyAttributes_;                                                            \
    std::atomic<bool> Class::g_classProperties_flag_;                                                                 \
    vorn::Mutex Class::g_classProperties_mutex_;                                                                      \
    const bool Class::g_registerProperty_ = registerProperty_();                                                      \
    const vornproto::MessageRegistration Class::g_registration_ =                                                     \
        vornproto::MessageRegistration::Of<Class>(rtCreateInstance_);                                                 \
    const bool Class::g_setUpCreator_ = g_registration_.HasCreator();                                                 \
    const vorn::PropertyAttributes& Class::getPropertyAttributes() const {                                            \
        vornproto::MergeAttributesOnce(g_propertyAttributes_, Base::getPropertyAttributes(), g_classProperties_flag_, \
                                       g_classProperties_mutex_);                                                     \
        return g_propertyAttributes_;                                                                                 \
    }

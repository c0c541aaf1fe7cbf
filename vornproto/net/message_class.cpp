#include <vornproto/net/message_class.h>

std::uint32_t ClassNameHash(const vorn::String& name) {
    const std::string bytes = vorn::StringHelper::wideToUtf8(name);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum += std::uint32_t{static_cast<unsigned char>(bytes[i])} << 5 * (i % 6);
    return sum == 0 ? 0xFFFFFFFF : sum;
}

namespace vornproto {

MessageRegistration::MessageRegistration(const vorn::String& className, std::uint32_t classId,
                                         vorn::Unknown::RtFactory::Creator creator,
                                         std::initializer_list<vorn::Handle<vorn::IPropertyConverter>> converters)
    : m_ClassName(className), m_HasCreator(vorn::Unknown::RtFactory::setupCreator(className, classId, creator)) {
    for (const auto& converter : converters)
        if (vorn::PropertyFactory::setUpPropertyConverter(converter)) m_ConverterNames.push_back(converter->getName());
}

MessageRegistration::~MessageRegistration() {
    for (const vorn::String& name : m_ConverterNames) vorn::PropertyFactory::tearDownPropertyConverter(name);
    if (m_HasCreator) vorn::Unknown::RtFactory::unsetupCreator(m_ClassName);
}

void MergeAttributesOnce(vorn::PropertyAttributes& own, const vorn::PropertyAttributes& base, std::atomic<bool>& merged,
                         vorn::Mutex& mutex) {
    if (merged) return;
    const std::lock_guard lock(mutex);
    if (merged) return;
    vorn::PropertyAttributeHelper::mergePropertyAttribute(own, base);
    merged = true;
}

} // namespace vornproto

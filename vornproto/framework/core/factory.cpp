#include <vornproto/framework/core/factory.h>

#include <vornproto/framework/core/registry.h>

namespace vorn {
namespace {

Registry<String, std::uint32_t> g_classIds;
Registry<std::uint32_t, Unknown::RtFactory::Creator> g_creators;

} // namespace

bool Unknown::RtFactory::setupCreator(const String& className, std::uint32_t classId, Creator creator) {
    if (classId == 0 || !creator || !g_classIds.add(className, classId)) return false;
    if (g_creators.add(classId, creator)) return true;
    g_classIds.take(className);
    return false;
}

void Unknown::RtFactory::unsetupCreator(const String& className) { g_creators.take(g_classIds.take(className)); }

Handle<Unknown> Unknown::RtFactory::createInstance(std::uint32_t classId) {
    const Creator creator = g_creators.find(classId);
    return creator ? creator() : nullptr;
}

} // namespace vorn

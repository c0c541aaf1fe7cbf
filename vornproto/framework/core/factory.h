#pragma once

#include <vornproto/framework/core/unknown.h>

namespace vorn {

/// Makes objects by class id. It may be used on any thread, also while static objects are made and destroyed.
class Unknown::RtFactory {
public:
    using Creator = Handle<Unknown> (*)();

    /// False when the name or the id is taken, for the id 0, and without a creator.
    static bool setupCreator(const String& className, std::uint32_t classId, Creator creator);
    static void unsetupCreator(const String& className);

    /// Empty for an unknown id.
    static Handle<Unknown> createInstance(std::uint32_t classId);
};

} // namespace vorn

#pragma once

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/unknown.h>

namespace vorn {

/// Loads a plug-in by its file name. The plug-ins are built in, so no file is ever opened: see `Log::loadPlugin`.
class DllModule : public virtual Unknown {
public:
    static Handle<DllModule> createInstance() { return makeHandle<DllModule>(); }

    /// False for an unknown name. A plug-in stays loaded when the module object is gone.
    virtual bool load(const String& fileName) { return Log::loadPlugin(fileName); }
};

} // namespace vorn

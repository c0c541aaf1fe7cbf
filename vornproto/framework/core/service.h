#pragma once

#include <vornproto/framework/core/system.h>

namespace vorn {

/// The system of a server program, which has a name.
class ServiceSystem : public System {
public:
    /// The name that was set, or else the file name of the program.
    virtual String getSystemName() const;
    void setSystemName(const String& name) { m_name = name; }

private:
    String m_name;
};

/// A task that lets other threads run now and then while its system is too busy to sleep.
class Yield : public System::Task {
public:
    static Handle<Yield> createInstance() { return makeHandle<Yield>(); }

    void onTick(unsigned int elapsedMilliseconds) override;

private:
    int m_hurriedTicks = 0;
};

} // namespace vorn

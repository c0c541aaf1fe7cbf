#pragma once

#include <vornproto/framework/core/message.h>
#include <vornproto/framework/net/net_events.h>

#include <functional>
#include <map>
#include <vector>

// A handler is a member function, and is called on the object that dispenses. A dispenser thus points at no object,
// and the copy of an object can only ever call its own handlers. A handler may add handlers.

namespace vorn {

/// Calls its member function when both the object and the argument are of that function's classes.
template <class Root> class MemberHandler {
public:
    template <class Owner, class Argument>
    explicit MemberHandler(void (Owner::*handler)(Argument*))
        : m_call([handler](Unknown& object, Root& root) {
              auto* owner = dynamic_cast<Owner*>(&object);
              auto* argument = dynamic_cast<Argument*>(&root);
              if (owner && argument) (owner->*handler)(argument);
          }) {}

    void operator()(Unknown& owner, Root& argument) const { m_call(owner, argument); }

private:
    std::function<void(Unknown&, Root&)> m_call;
};

/// Hands an event to every handler of its class, in the order in which they were added.
class EventDispenser {
public:
    template <class Owner, class EventClass> void addEventHandler(void (Owner::*handler)(EventClass*)) {
        m_handlers.emplace_back(handler);
    }

    void dispense(Unknown& owner, Event& event) const {
        const auto handlers = m_handlers;
        for (const auto& handler : handlers) handler(owner, event);
    }

private:
    std::vector<MemberHandler<Event>> m_handlers;
};

/// Hands a message to the one handler of its class id, and drops it when there is none.
class MessageDispenser {
public:
    /// Takes the place of an earlier handler of the class.
    template <class Owner, class MessageClass> void addMessageHandler(void (Owner::*handler)(MessageClass*)) {
        m_handlers.insert_or_assign(MessageClass::getClassId_(), MemberHandler<Message>(handler));
    }

    void dispense(Unknown& owner, Message& message) const {
        const auto found = m_handlers.find(message.getClassId());
        if (found == m_handlers.end()) return;
        const auto handler = found->second;
        handler(owner, message);
    }

private:
    std::map<std::uint32_t, MemberHandler<Message>> m_handlers;
};

} // namespace vorn

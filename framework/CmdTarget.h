// Command routing: message-map tables, the enabling interface, and the routine that offers a
// command to a chain of targets (view, document, frame, application).
//
// A command arrives in two phases. First its enabling handler is asked (Update): the first target
// whose map has an enabling entry for the command decides whether it is enabled and checked. Then,
// unless it was disabled, the first target whose map has a command entry runs it (Execute).
#pragma once

#include <span>

#include "Object.h"
#include "Task.h"
#include "Types.h"

// What an enabling handler is told to do with a command's user interface (a menu item).
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true) { m_bEnabled = on; }
    virtual void SetCheck(int check = 1) { m_nCheck = check; }

    UINT m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
};

enum class CommandPhase {
    Update,   // call the enabling handler, if any
    Execute,  // run the command handler, if any
    Probe,    // only say whether a command handler exists
};

class CCmdTarget : public CObject {
public:
    // Offers one phase of command id to this target and to its base classes' maps.
    // Returns true when an entry of the phase's kind was found (and, except for Probe, called).
    virtual bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui);
};

// One row of a message map: a command handler or an enabling handler for one command. A command
// handler that waits for a modal window returns a task; the map starts it and lets it run on.
template <class T>
struct MessageMapEntry {
    UINT id;
    void (T::*onCommand)();
    void (T::*onUpdate)(CCmdUI*);
    CTask<> (T::*onTask)() = nullptr;
};

template <class T>
constexpr MessageMapEntry<T> CommandEntry(UINT id, void (T::*handler)()) {
    return {id, handler, nullptr};
}

template <class T>
constexpr MessageMapEntry<T> CommandEntry(UINT id, CTask<> (T::*handler)()) {
    return {id, nullptr, nullptr, handler};
}

template <class T>
constexpr MessageMapEntry<T> EnablingEntry(UINT id, void (T::*handler)(CCmdUI*)) {
    return {id, nullptr, handler};
}

// Looks id up in map, first entry of the phase's kind wins; returns whether one was found.
template <class T>
bool DispatchMessageMap(T& target, std::span<const MessageMapEntry<T>> map, UINT id,
                        CommandPhase phase, CCmdUI* ui) {
    for (const MessageMapEntry<T>& entry : map) {
        if (entry.id != id) {
            continue;
        }
        if (phase == CommandPhase::Update && entry.onUpdate) {
            (target.*entry.onUpdate)(ui);
            return true;
        }
        if (phase == CommandPhase::Execute && entry.onCommand) {
            (target.*entry.onCommand)();
            return true;
        }
        if (phase == CommandPhase::Execute && entry.onTask) {
            (target.*entry.onTask)();  // dropped, it runs on until its windows have ended
            return true;
        }
        if (phase == CommandPhase::Probe && (entry.onCommand || entry.onTask)) {
            return true;
        }
    }
    return false;
}

// Asks the chain for the state of a command's user interface. The first enabling handler decides;
// with none, the command is enabled exactly when some target has a handler for it.
void UpdateCommandUI(std::span<CCmdTarget* const> chain, CCmdUI& ui);

// Routes a command from a menu or an accelerator: asks the enabling handler first and drops the
// command when it is disabled, then runs the first handler found. Returns whether one ran.
bool ExecuteCommand(std::span<CCmdTarget* const> chain, UINT id);

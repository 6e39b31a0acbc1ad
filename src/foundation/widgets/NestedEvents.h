#pragma once

// The places where the plug-in's own code lets events in while it is still on the stack: a pass
// over the pending events, a modal dialog, box or menu, a local event loop. An event handled
// there runs inside that code, so a handler that would delete what the code still uses (the close
// of the window, which deletes it) asks first whether such a place is open.
//
// Every such place goes through this class: the plug-in calls no processEvents and no exec of its
// own (a test lists the sources and refuses one).

#include <QElapsedTimer>

#include <utility>

class NestedEvents
{
public:
    // Handles the pending events, as a place of its own.
    static void process();
    // Whether the plug-in's code lets events in further up the stack.
    static bool isOpen();

    // A modal loop's exec (a dialog's, a box's, a menu's or a QEventLoop's) as such a place.
    template <typename Loop, typename... Arguments>
    static auto exec(Loop &loop, Arguments &&...arguments)
    {
        const Scope scope;
        return loop.exec(std::forward<Arguments>(arguments)...);
    }

    // A modal call that runs a loop of its own (a static dialog of Qt) as such a place.
    template <typename Modal>
    static auto run(Modal &&modal)
    {
        const Scope scope;
        return modal();
    }

    // Lets the events in from a long loop a few times a second rather than at every step: often
    // enough for the window to repaint and take a key, rarely enough to cost the loop nothing.
    class Pacer
    {
    public:
        Pacer();
        void pass();

    private:
        QElapsedTimer m_sinceLast;
    };

private:
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };
};

// The one place that makes and forgets the program's windows. A
// window is made the first time something needs it (hidden, running its
// load step), shown as that same instance, brought to the front when
// already shown, and forgotten when it closes; windows reach each other
// only through here. Start-up makes the launcher alone: every other window
// takes what is in memory when it is made.
#pragma once

#include <array>
#include <functional>
#include <QPointer>
#include <QWidget>
#include <vector>

enum class WindowId { Menu, About, Make, LetterGrade, Card, Timer, Sound, Class, Count };

class WindowRegistry : public QObject {
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;
    ~WindowRegistry();

    using Create = std::function<QWidget *()>;
    using Load = std::function<void(QWidget *)>;
    void define(WindowId id, Create create, Load load);
    // What every window gets as it is created, before its load step.
    using Created = std::function<void(WindowId, QWidget *)>;
    void onCreated(Created created) { m_created = std::move(created); }

    // Declares a window class W (with a static WindowId Id, a constructor
    // taking args and a Form_Load load step).
    template <class W, class... Args> void define(Args &...args)
    {
        define(
            W::Id, [&args...] { return new W(args...); }, [](QWidget *w) { static_cast<W *>(w)->Form_Load(); });
    }

    // The window, created hidden with its load step when it does not exist.
    QWidget *touch(WindowId id);
    bool exists(WindowId id) const;
    // The window when it exists, else none: for what reaches only the
    // windows there are (a colour command), the others taking it from
    // memory when they are made.
    QWidget *existing(WindowId id) const;
    // Whether this run made the window before the one that exists now (or
    // before the next one, when none does). The first one made stands for
    // the one that start-up has always made hidden, whose load step ran as
    // the program started.
    bool madeBefore(WindowId id) const;
    // Touches, then shows: centred the first time, in front when shown.
    void show(WindowId id);

    template <class W> W &get() { return *static_cast<W *>(touch(W::Id)); }
    template <class W> W *find() const { return static_cast<W *>(existing(W::Id)); }
    // A window that exists, seen through an interface it implements.
    template <class I> I *findAs(WindowId id) const { return dynamic_cast<I *>(existing(id)); }
    template <class W> void show() { show(W::Id); }

protected:
    // A closed window is forgotten as soon as its closing steps are done,
    // so that a touch later in the same event handler finds a fresh one.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        Create create;
        Load load;
        QPointer<QWidget> instance;
        bool shownBefore = false;
        bool closing = false;
        int made = 0;
    };
    static size_t index(WindowId id) { return size_t(id); }
    std::array<Entry, size_t(WindowId::Count)> m_windows;
    std::vector<QPointer<QWidget>> m_closing; // closed, waiting for deletion
    Created m_created;
};

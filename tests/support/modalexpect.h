#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace brevix::testing {

// One modal window that the code under test is expected to open while this object lives.
//
// Every modal window a test program shows is claimed from inside its own event loop by the first
// live expectation that matches it, which then acts on it (and must close it). A modal window
// that no live expectation matches fails the running test at once and is closed, so a test
// never waits for Qt's watchdog and never answers a box meant for another step. An expectation
// that was not met when it leaves its scope (or when wait() times out) fails the test with its
// description; once it is gone nothing of it runs any more.
class ExpectModal
{
public:
    using Matches = std::function<bool(QWidget *)>;
    using Act = std::function<void(QWidget *)>;

    ExpectModal(QString description, Matches matches, Act act);
    virtual ~ExpectModal();
    // An expectation that takes every matching window while it lives, none at all included.
    static constexpr bool kEveryOne = true;
    ExpectModal(QString description, Matches matches, Act act, bool everyOne);
    ExpectModal(const ExpectModal &) = delete;
    ExpectModal &operator=(const ExpectModal &) = delete;

    bool handled() const { return m_handled; }
    // For a window the code opens later from the event loop: waits until it was handled.
    // Fails the test naming the window on a time-out.
    bool wait(int milliseconds = 20000);
    const QString &description() const { return m_description; }

    // Used by the watcher that sees modal windows open.
    static bool claim(QWidget *window);

protected:
    virtual void record(QWidget *) {}

private:
    QString m_description;
    Matches m_matches;
    Act m_act;
    bool m_everyOne = false;
    bool m_handled = false;
};

// A message box, answered with button (its default button when none is given). text() is the
// box's text once it was shown.
class ExpectMessageBox : public ExpectModal
{
public:
    explicit ExpectMessageBox(QMessageBox::StandardButton button = QMessageBox::NoButton);
    const QString &text() const { return m_text; }
    // The text, or "(no box)" when it never came.
    QString shown() const { return handled() ? m_text : QStringLiteral("(no box)"); }

protected:
    void record(QWidget *window) override;

private:
    QString m_text;
};

// Every message box opened while this lives, answered with its default button; their texts and
// titles in the order they came. For tests that check the whole sequence of boxes a command
// shows.
class MessageBoxRecorder : public ExpectModal
{
public:
    MessageBoxRecorder();
    QStringList texts;
    QStringList titles;
    void clear()
    {
        texts.clear();
        titles.clear();
    }

protected:
    void record(QWidget *window) override;
};

// A dialog of class Dialog, handed to act (which accepts or rejects it).
template <typename Dialog> class ExpectDialog : public ExpectModal
{
public:
    explicit ExpectDialog(std::function<void(Dialog *)> act)
        : ExpectModal(
              QString::fromLatin1(Dialog::staticMetaObject.className()),
              [](QWidget *w) { return qobject_cast<Dialog *>(w) != nullptr; },
              [act](QWidget *w) { act(qobject_cast<Dialog *>(w)); })
    {
    }
};

// Any modal window that is not a message box (a dialog whose class the test does not name).
class ExpectAnyDialog : public ExpectModal
{
public:
    explicit ExpectAnyDialog(std::function<void(QDialog *)> act);
};

} // namespace brevix::testing

#include "tests/support/modalexpect.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace brevix::testing {

namespace {

// The expectations alive now, oldest first: a window goes to the oldest one that matches.
QList<ExpectModal *> &liveExpectations()
{
    static QList<ExpectModal *> live;
    return live;
}

QString describe(QWidget *window)
{
    QString what = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        what += QStringLiteral(" \"%1\"").arg(window->objectName());
    if (!window->windowTitle().isEmpty())
        what += QStringLiteral(" titled \"%1\"").arg(window->windowTitle());
    if (auto *box = qobject_cast<QMessageBox *>(window))
        what += QStringLiteral(" saying \"%1\"").arg(box->text());
    return what;
}

void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void closeUnexpected(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

// Runs inside the event loop of the window that was just shown.
void modalWindowShown(QWidget *window)
{
    if (!window || !window->isVisible())
        return; // the test answered it itself already
    if (ExpectModal::claim(window))
        return;
    // A modal window shown while no event loop runs does not block the test: the test showed it
    // itself and works with it directly.
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    fail(QStringLiteral("A modal window opened that the test does not expect: %1")
             .arg(describe(window)));
    closeUnexpected(window);
}

class ModalWatcher : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *window = static_cast<QWidget *>(object);
            if (window->isWindow() && window->isModal()) {
                QTimer::singleShot(0, window, [shown = QPointer<QWidget>(window)] {
                    modalWindowShown(shown.data());
                });
            }
        }
        return false;
    }
};

void installModalWatcher()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new ModalWatcher);
}

} // namespace

ExpectModal::ExpectModal(QString description, Matches matches, Act act)
    : m_description(std::move(description)), m_matches(std::move(matches)), m_act(std::move(act))
{
    liveExpectations().append(this);
}

ExpectModal::ExpectModal(QString description, Matches matches, Act act, bool everyOne)
    : ExpectModal(std::move(description), std::move(matches), std::move(act))
{
    m_everyOne = everyOne;
}

ExpectModal::~ExpectModal()
{
    liveExpectations().removeOne(this);
    if (!m_handled && !m_everyOne && !QTest::currentTestFailed())
        fail(QStringLiteral("The expected %1 never opened").arg(m_description));
}

bool ExpectModal::wait(int milliseconds)
{
    if (!QTest::qWaitFor([this] { return m_handled; }, milliseconds)) {
        fail(QStringLiteral("The expected %1 did not open within %2 s")
                 .arg(m_description)
                 .arg(milliseconds / 1000.0));
        m_handled = true; // reported once
        return false;
    }
    return true;
}

bool ExpectModal::claim(QWidget *window)
{
    for (ExpectModal *expectation : liveExpectations()) {
        if ((expectation->m_handled && !expectation->m_everyOne) || !expectation->m_matches(window))
            continue;
        expectation->m_handled = true;
        expectation->record(window);
        // The action may open and answer further windows with expectations of its own.
        QPointer<QWidget> guard(window);
        expectation->m_act(window);
        // An action cut short by a failed check must not leave the test hanging in the window.
        if (guard && guard->isVisible() && QTest::currentTestFailed())
            closeUnexpected(guard);
        return true;
    }
    return false;
}

namespace {

bool isMessageBox(QWidget *window)
{
    return qobject_cast<QMessageBox *>(window) != nullptr;
}

// Clicks the button itself: the static helpers report the clicked button.
void answer(QWidget *window, QMessageBox::StandardButton button)
{
    auto *box = static_cast<QMessageBox *>(window);
    QAbstractButton *chosen = box->defaultButton();
    if (button != QMessageBox::NoButton)
        chosen = box->button(button);
    if (!chosen && box->buttons().size() == 1)
        chosen = box->buttons().front();
    if (chosen)
        chosen->click();
    else
        box->reject();
}

} // namespace

ExpectMessageBox::ExpectMessageBox(QMessageBox::StandardButton button)
    : ExpectModal(QStringLiteral("message box"), isMessageBox,
                  [button](QWidget *w) { answer(w, button); })
{
}

void ExpectMessageBox::record(QWidget *window)
{
    m_text = static_cast<QMessageBox *>(window)->text();
}

MessageBoxRecorder::MessageBoxRecorder()
    : ExpectModal(
          QStringLiteral("message boxes"), isMessageBox,
          [](QWidget *w) { answer(w, QMessageBox::NoButton); }, kEveryOne)
{
}

void MessageBoxRecorder::record(QWidget *window)
{
    texts << static_cast<QMessageBox *>(window)->text();
    titles << window->windowTitle();
}

ExpectAnyDialog::ExpectAnyDialog(std::function<void(QDialog *)> act)
    : ExpectModal(
          QStringLiteral("dialog"),
          [](QWidget *w) { return qobject_cast<QDialog *>(w) && !qobject_cast<QMessageBox *>(w); },
          [act](QWidget *w) { act(static_cast<QDialog *>(w)); })
{
}

} // namespace brevix::testing

static void watchModalWindows()
{
    brevix::testing::installModalWatcher();
}
Q_COREAPP_STARTUP_FUNCTION(watchModalWindows)

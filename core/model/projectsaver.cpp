#include "core/model/projectsaver.h"

#include <chrono>

namespace brevix {

ProjectSaver::ProjectSaver() : m_relay(std::make_unique<QObject>()) {}

ProjectSaver::~ProjectSaver()
{
    wait();
}

void ProjectSaver::start(Project &project, const QString &path, SaveOptions options,
                         std::function<void(const Result &)> done)
{
    wait();
    QObject *relay = m_relay.get();
    m_running = std::async(std::launch::async, [image = recordImage(project), path, options, relay,
                                                done = std::move(done)]() mutable {
        const Result result = saveRecordImage(image, path, options);
        image = QByteArray(); // the copy is large: give it back before anyone hears of the end
        // The relay outlives this thread (the saver waits for it), and a call queued to it is
        // dropped if the saver is gone before it runs.
        if (done)
            QMetaObject::invokeMethod(
                relay, [done, result] { done(result); }, Qt::QueuedConnection);
        return result;
    });
}

bool ProjectSaver::isRunning() const
{
    return m_running.valid() &&
           m_running.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Result ProjectSaver::wait()
{
    if (!m_running.valid())
        return Result::success();
    return m_running.get();
}

} // namespace brevix

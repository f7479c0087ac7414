#pragma once

#include "core/model/projectfile.h"

#include <QObject>
#include <functional>
#include <future>
#include <memory>

namespace brevix {

// Saves on a worker thread. The record image is copied when the save starts, so editing goes
// on while it is compressed and written, and the file holds the project as it was at that moment.
// One save at a time: a save started while another runs first waits for it.
class ProjectSaver
{
public:
    ProjectSaver();  // on the thread that is to hear of finished saves
    ~ProjectSaver(); // waits for a running save: a save is never cut off half-way
    ProjectSaver(const ProjectSaver &) = delete;
    ProjectSaver &operator=(const ProjectSaver &) = delete;

    // done runs later on the saver's thread with the outcome (never once the saver is gone).
    void start(Project &project, const QString &path, SaveOptions options,
               std::function<void(const Result &)> done = {});
    bool isRunning() const;
    // Waits for the running save and gives its outcome (success when none ran).
    Result wait();

private:
    std::unique_ptr<QObject> m_relay; // lives on the saver's thread and carries done there
    std::future<Result> m_running;
};

} // namespace brevix

#pragma once

#include "core/text/message.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace brevix {

class InterfaceLanguage;
class Project;

// "报警列表设置": up to 80 alarms on consecutive bits of one of link 1's bit devices, each with
// a message in both panel languages, and the size of the panel's alarm history.
class AlarmSetDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 80;

    explicit AlarmSetDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    void setDatabasePath(const QString &path) { m_databasePath = path; }

    // Shows the dialog modally; true when OK stored the list.
    bool edit(Project &project);
    // Fills the controls; a failure names the unreadable device database.
    Result load(Project &project);
    // Refused while the device database could not be read.
    Result store();
    // Empties both languages' texts of the shown alarms and sets the count to 0.
    void clearAlarms();

    QComboBox *deviceBox() const { return m_device; }
    QSpinBox *startBox() const { return m_start; }
    QSpinBox *countBox() const { return m_count; }
    QComboBox *historyBox() const { return m_history; }
    QTableWidget *grid(int language) const { return m_grid[language]; }
    QLabel *startLabel() const { return m_startLabel; }

signals:
    void settingsStored();

private:
    void rebuildGrids();
    void retitleStart();

    InterfaceLanguage &m_language;
    QString m_databasePath;
    Project *m_project = nullptr;
    Result m_loaded;
    // The texts being edited, alarm k at k - 1, per panel language.
    QStringList m_texts[2];
    bool m_rebuilding = false;

    QComboBox *m_device = nullptr;
    QLabel *m_startLabel = nullptr;
    QSpinBox *m_start = nullptr;
    QSpinBox *m_count = nullptr;
    QComboBox *m_history = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableWidget *m_grid[2] = {};
};

} // namespace brevix

#pragma once

#include "core/text/message.h"

#include <QDialog>

class QLabel;
class QSpinBox;

namespace brevix {

class InterfaceLanguage;
class Project;

// "设定下键盘按键&指示灯": the first of the two registers that carry the panel's keys K00..K31
// and of the two that carry its lamps LED00..LED31, on link 1's first word device.
class KeyLedDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KeyLedDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    void setDatabasePath(const QString &path) { m_databasePath = path; }

    // Shows the dialog modally; true when OK stored the two registers.
    bool edit(Project &project);
    // Fills the fields; a failure names the unreadable device database.
    Result load(Project &project);
    // Refused while the device database could not be read (the bounds would be unknown).
    Result store();

    QSpinBox *keyBox(int i) const { return m_key[i]; }
    QSpinBox *ledBox(int i) const { return m_led[i]; }
    QLabel *keyLabel(int i) const { return m_keyLabel[i]; }

signals:
    void settingsStored();

private:
    InterfaceLanguage &m_language;
    QString m_databasePath;
    Project *m_project = nullptr;
    Result m_loaded;
    QSpinBox *m_key[2] = {};
    QSpinBox *m_led[2] = {};
    QLabel *m_keyLabel[2] = {};
    QLabel *m_ledLabel[2] = {};
};

} // namespace brevix

#pragma once

#include "core/tools/addressusage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brevix {

class InterfaceLanguage;
class Project;

// The register lookup (objectName "LookupFrm"): a tool window over the editor that lists every
// element of every page using one address, chosen by link, kind, device and number. Numbers are
// typed in the device's own radix (hexadecimal and octal devices in theirs). Reads only.
class LookupFrame : public QWidget
{
    Q_OBJECT

public:
    explicit LookupFrame(InterfaceLanguage &language, QWidget *parent = nullptr);

    // The project searched and its device lists; called before the window shows.
    void setProject(const Project *project, const LinkDevices &devices);

    enum Kind { WordKind = 0, BitKind = 1, OtherKind = 2 };
    QComboBox *linkBox() const { return m_link; }
    QComboBox *kindBox() const { return m_kind; }
    QComboBox *deviceBox() const { return m_device; }
    QLineEdit *numberEdit() const { return m_number; }
    QLabel *hintLabel() const { return m_hint; }
    QTreeWidget *resultList() const { return m_results; }

    // The address the fields name now (the number as bounded by the device).
    ElementAddress address() const;
    // Runs the search ("查找(&F)").
    void search();
    // The highest number of the chosen device and how it is written.
    int upperBound() const;
    DeviceNumbering numbering() const;

signals:
    // Double-click (or Enter) on a result: open the page and mark the element.
    void showElement(int page, int slot);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillDevices();
    void deviceChanged();
    void numberFinished();
    int typedNumber() const;
    QString numberText(int value) const;
    void resultActivated(QTreeWidgetItem *item);
    void updateCaption(int count);

    InterfaceLanguage &m_language;
    const Project *m_project = nullptr;
    LinkDevices m_devices;
    QComboBox *m_link = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_device = nullptr;
    QLineEdit *m_number = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_find = nullptr;
    QTreeWidget *m_results = nullptr;
    bool m_positioned = false;
};

} // namespace brevix

#pragma once

#include "core/text/message.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace brevix {

class InterfaceLanguage;

// The download port dialog: chooses the serial device both device-link jobs start from. The
// list offers the ports the system has; any path can be typed (a pty, a by-id link).
class DownloadPortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadPortDialog(const InterfaceLanguage &language, QWidget *parent = nullptr);

    // Fills the list afresh and shows `port` in it.
    void setPort(const QString &port);
    QString port() const;

private:
    // Texts in the interface language, again whenever it changes.
    void retranslate();
    void showPortInformation();

    const InterfaceLanguage &m_language;
    QLabel *m_label;
    QComboBox *m_ports;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

} // namespace brevix

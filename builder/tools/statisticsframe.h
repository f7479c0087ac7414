#pragma once

#include "core/tools/elementstatistics.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace brevix {

class InterfaceLanguage;

// The element statistics (objectName "CountStatFrm"): the current page's elements counted by
// kind, with their sum. A click, F4 or "退出预览(&E)" closes it; F1 or "保存为 *.BMP(&S)" saves
// the window's picture. Changes nothing.
class StatisticsFrame : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsFrame(InterfaceLanguage &language, QWidget *parent = nullptr);

    // pageTitle is the page's number text + ":" + name; proposedName the file name offered.
    void showStatistics(const PageStatistics &statistics, const QString &pageTitle,
                        const QString &proposedName, const QString &folder);
    QString namesText() const;
    QString countsText() const;
    QString savePicture(const QString &presetPath = QString());

    QPushButton *exitButton() const { return m_exit; }
    QPushButton *saveButton() const { return m_save; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refill();

    InterfaceLanguage &m_language;
    PageStatistics m_statistics;
    QString m_proposedName;
    QString m_folder;
    QLabel *m_title = nullptr;
    QLabel *m_names = nullptr;
    QLabel *m_counts = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace brevix

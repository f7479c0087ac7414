#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

namespace brevix {

class InterfaceLanguage;

// The usage preview (objectName "ForUseDpreview"): one page full screen with every element's
// address written over it, on black, with the legend of the two link colours. A click, F2 or
// "退出预览(&E)" closes it; F1 or "保存为 *.BMP(&S)" saves the picture. Changes nothing.
class UsagePreview : public QDialog
{
    Q_OBJECT

public:
    explicit UsagePreview(InterfaceLanguage &language, QWidget *parent = nullptr);

    // The picture (page size) and how it is shown: zoom in percent, the proposed file name
    // ("3号画面D") and its folder.
    void setPicture(const QImage &picture, int zoomPercent, const QString &proposedName,
                    const QString &folder);
    const QImage &picture() const { return m_picture; }
    const QImage &shownPicture() const { return m_shown; }
    // Saves the picture; presetPath stands for the file dialog's answer (tests).
    QString savePicture(const QString &presetPath = QString());

    QPushButton *exitButton() const { return m_exit; }
    QPushButton *saveButton() const { return m_save; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    InterfaceLanguage &m_language;
    QImage m_picture;
    QImage m_shown;
    QString m_proposedName;
    QString m_folder;
    QLabel *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace brevix

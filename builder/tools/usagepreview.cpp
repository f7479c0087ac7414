#include "builder/tools/usagepreview.h"

#include "builder/tools/bitmapsave.h"
#include "core/text/interfacelanguage.h"
#include "core/tools/usagepicture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brevix {

namespace {

QLabel *legend(const char *name, const char *text, int link, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, usageLinkColour(link));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setMinimumHeight(24);
    return l;
}

} // namespace

UsagePreview::UsagePreview(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_language(language)
{
    setObjectName(QStringLiteral("ForUseDpreview"));
    setWindowTitle(QStringLiteral("预览画面使用数据"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    auto *row = new QHBoxLayout(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PreviewArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setPalette(p);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_view = new QLabel(m_scroll);
    m_view->setObjectName(QStringLiteral("PreviewImage"));
    m_view->setPalette(p);
    m_scroll->setWidget(m_view);
    m_scroll->viewport()->setPalette(p);
    m_scroll->viewport()->setAutoFillBackground(true);
    row->addWidget(m_scroll, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(legend("Link1Legend", " Link1 数据颜色", 0, this));
    side->addWidget(legend("Link2Legend", " Link2 数据颜色", 1, this));
    side->addStretch(1);
    m_save = new QPushButton(QStringLiteral("保存为 *.BMP(&S)"), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_exit = new QPushButton(QStringLiteral("退出预览(&E)"), this);
    m_exit->setObjectName(QStringLiteral("ExitButton"));
    side->addWidget(m_save);
    side->addWidget(m_exit);
    row->addLayout(side);

    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_save, &QPushButton::clicked, this, [this] { savePicture(); });
}

void UsagePreview::setPicture(const QImage &picture, int zoomPercent, const QString &proposedName,
                              const QString &folder)
{
    m_picture = picture;
    m_shown = zoomedUsagePicture(picture, zoomPercent);
    m_proposedName = proposedName;
    m_folder = folder;
    m_view->setPixmap(QPixmap::fromImage(m_shown));
    m_view->resize(m_shown.size());
}

QString UsagePreview::savePicture(const QString &presetPath)
{
    return saveImageAsBitmap(this, m_language, m_picture, m_folder, m_proposedName, presetPath);
}

void UsagePreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F2:
    case Qt::Key_Escape:
        accept();
        return;
    case Qt::Key_F1:
        savePicture();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void UsagePreview::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    accept();
}

} // namespace brevix

#include "builder/tools/statisticsframe.h"

#include "builder/tools/bitmapsave.h"
#include "core/model/elementkind.h"
#include "core/text/interfacelanguage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace brevix {

StatisticsFrame::StatisticsFrame(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_language(language)
{
    setObjectName(QStringLiteral("CountStatFrm"));
    setWindowTitle(QStringLiteral("元件统计"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    auto *heading = new QLabel(QStringLiteral("统计信息:"), this);
    heading->setObjectName(QStringLiteral("Heading"));
    m_names = new QLabel(this);
    m_names->setObjectName(QStringLiteral("KindNames"));
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("KindCounts"));
    m_counts->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_names->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_save = new QPushButton(QStringLiteral("保存为 *.BMP(&S)"), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_exit = new QPushButton(QStringLiteral("退出预览(&E)"), this);
    m_exit->setObjectName(QStringLiteral("ExitButton"));
    grid->addWidget(m_title, 0, 0, 1, 2);
    grid->addWidget(heading, 1, 0, 1, 2);
    grid->addWidget(m_names, 2, 0);
    grid->addWidget(m_counts, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setStyleSheet(QStringLiteral("QDialog#CountStatFrm { border: 2px solid #000080; }"));

    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_save, &QPushButton::clicked, this, [this] { savePicture(); });
    connect(&m_language, &InterfaceLanguage::changed, this, [this] { refill(); });
}

void StatisticsFrame::showStatistics(const PageStatistics &statistics, const QString &pageTitle,
                                     const QString &proposedName, const QString &folder)
{
    m_statistics = statistics;
    m_title->setText(pageTitle);
    m_proposedName = proposedName;
    m_folder = folder;
    refill();
}

void StatisticsFrame::refill()
{
    QStringList names;
    QStringList counts;
    for (const KindCount &k : m_statistics.kinds) {
        // Codes without a type name show only when the page holds them.
        QString name = m_language.text(elementTypeName(k.kind));
        if (name.isEmpty()) {
            if (k.count == 0)
                continue;
            name = elementKindName(k.kind);
        }
        names << name;
        counts << QString::number(k.count);
    }
    names << QStringLiteral("Sum:");
    counts << QString::number(m_statistics.total);
    m_names->setText(names.join(QLatin1Char('\n')));
    m_counts->setText(counts.join(QLatin1Char('\n')));
    adjustSize();
}

QString StatisticsFrame::namesText() const
{
    return m_names->text();
}

QString StatisticsFrame::countsText() const
{
    return m_counts->text();
}

QString StatisticsFrame::savePicture(const QString &presetPath)
{
    return saveImageAsBitmap(this, m_language, grab().toImage(), m_folder, m_proposedName,
                             presetPath);
}

void StatisticsFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QRect area = parentWidget() ? parentWidget()->geometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center() - QPoint(0, 100));
        move(frame.topLeft());
    }
}

void StatisticsFrame::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F4:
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

void StatisticsFrame::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    accept();
}

} // namespace brevix

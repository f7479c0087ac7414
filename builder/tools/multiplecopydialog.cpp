#include "builder/tools/multiplecopydialog.h"

#include "builder/common/warningbox.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

namespace {

QSpinBox *spin(const char *name, int high, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, high);
    box->setValue(value);
    return box;
}

QLabel *label(const char *name, const char *text, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

MultipleCopyDialog::MultipleCopyDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language)
{
    setObjectName(QStringLiteral("MulripleCopyFrm"));
    setWindowTitle(QStringLiteral("多重复制"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const MultipleCopySettings defaults;
    m_columns = spin("ColumnsBox", kCopyCountMax, defaults.columns, this);
    m_rows = spin("RowsBox", kCopyCountMax, defaults.rows, this);
    m_horizontalGap = spin("HorizontalGapBox", kCopyGapMax, defaults.horizontalGap, this);
    m_verticalGap = spin("VerticalGapBox", kCopyGapMax, defaults.verticalGap, this);
    grid->addWidget(label("ColumnsLabel", "水平方向个数", this), 0, 0);
    grid->addWidget(m_columns, 0, 1);
    grid->addWidget(label("RowsLabel", "垂直方向个数", this), 1, 0);
    grid->addWidget(m_rows, 1, 1);
    grid->addWidget(label("HorizontalGapLabel", "水平距离点数", this), 0, 2);
    grid->addWidget(m_horizontalGap, 0, 3);
    grid->addWidget(label("VerticalGapLabel", "垂直距离点数", this), 1, 2);
    grid->addWidget(m_verticalGap, 1, 3);
    layout->addLayout(grid);

    auto *step = new QGroupBox(QStringLiteral("递增地址"), this);
    step->setObjectName(QStringLiteral("StepBox"));
    auto *stepRow = new QHBoxLayout(step);
    m_use = new QCheckBox(QStringLiteral("使用"), step);
    m_use->setObjectName(QStringLiteral("UseBox"));
    m_use->setChecked(true);
    m_horizontal = new QRadioButton(QStringLiteral("水平方向"), step);
    m_horizontal->setObjectName(QStringLiteral("HorizontalButton"));
    m_horizontal->setChecked(true);
    m_vertical = new QRadioButton(QStringLiteral("垂直方向"), step);
    m_vertical->setObjectName(QStringLiteral("VerticalButton"));
    stepRow->addWidget(m_use);
    stepRow->addWidget(m_horizontal);
    stepRow->addWidget(m_vertical);
    layout->addWidget(step);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setRange(0, 200);
    m_progress->setValue(0);
    layout->addWidget(m_progress);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("确认(&Y)"), this);
    m_ok->setObjectName(QStringLiteral("OkButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("取消(&N)"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

MultipleCopySettings MultipleCopyDialog::settings() const
{
    MultipleCopySettings s;
    s.columns = m_columns->value();
    s.rows = m_rows->value();
    s.horizontalGap = m_horizontalGap->value();
    s.verticalGap = m_verticalGap->value();
    s.stepAddress = m_use->isChecked();
    s.horizontal = m_horizontal->isChecked();
    return s;
}

bool MultipleCopyDialog::confirm()
{
    if (!m_runner)
        return false;
    m_progress->setValue(0);
    const MultipleCopyOutcome outcome = m_runner(settings());
    if (!outcome.result.ok()) {
        m_progress->setValue(0);
        QString text = m_language.text(outcome.result.message());
        if (outcome.room < outcome.wanted && outcome.wanted > 0 &&
            text == m_language.text(Project::pageFullWarning())) {
            text += QLatin1Char('\n') +
                    m_language.text(QStringLiteral("需要 %1 个空位, 此画面只有 %2 个。")
                                        .arg(outcome.wanted)
                                        .arg(outcome.room),
                                    QStringLiteral("%1 copies need room; this window has room "
                                                   "for %2.")
                                        .arg(outcome.wanted)
                                        .arg(outcome.room));
        }
        warningBox(this, m_language.current(), text);
        return false;
    }
    m_progress->setValue(200);
    accept();
    return true;
}

} // namespace brevix

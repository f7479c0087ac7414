#include "builder/settings/alarmsetdialog.h"

#include "builder/settings/settingswidgets.h"
#include "core/model/project.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/projectsettings.h"
#include "core/settings/settingsrules.h"
#include "core/text/gbk.h"
#include "core/text/interfacelanguage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brevix {

namespace {

QTableWidget *alarmGrid(const QString &name, QWidget *parent)
{
    auto *table = new QTableWidget(1, 2, parent);
    table->setObjectName(name);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("地址")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("报警信息")));
    table->setColumnWidth(0, 110);
    table->setColumnWidth(1, 220);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setMinimumSize(380, 260);
    return table;
}

} // namespace

AlarmSetDialog::AlarmSetDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language), m_databasePath(DeviceDatabase::defaultPath())
{
    setObjectName(QStringLiteral("AlarmSetFrm"));
    setWindowTitle(QStringLiteral("报警列表设置"));
    for (QStringList &texts : m_texts)
        texts = QStringList(kMaxAlarms, QString());

    m_device = namedCombo(this, QStringLiteral("ComboBoxDevice"), {});
    m_device->setEnabled(false);
    m_startLabel = namedLabel(this, QStringLiteral("LabelStart"), QStringLiteral("寄存器号 D:"));
    m_start = wideSpin(this, QStringLiteral("SpinEditStart"), 0, 5000);
    m_count = wideSpin(this, QStringLiteral("SpinEditCount"), 0, kMaxAlarms);
    QStringList sizes;
    for (int i = 0; i < 100; ++i)
        sizes << QString::number(alarmRecordsForIndex(i));
    m_history = namedCombo(this, QStringLiteral("ComboBoxRecords"), sizes);
    auto *top = new QGridLayout;
    top->addWidget(namedLabel(this, QStringLiteral("LabelDevice"), QStringLiteral("元件种类:")), 0,
                   0);
    top->addWidget(m_device, 0, 1);
    top->addWidget(m_startLabel, 0, 2);
    top->addWidget(m_start, 0, 3);
    top->addWidget(namedLabel(this, QStringLiteral("LabelCount"), QStringLiteral("报警数目:")), 1,
                   0);
    top->addWidget(m_count, 1, 1);
    top->addWidget(namedLabel(this, QStringLiteral("LabelRecords"), QStringLiteral("记录笔数:")), 1,
                   2);
    top->addWidget(m_history, 1, 3);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_grid[0] = alarmGrid(QStringLiteral("StringGrid1"), m_tabs);
    m_grid[1] = alarmGrid(QStringLiteral("StringGrid2"), m_tabs);
    m_tabs->addTab(m_grid[0], QStringLiteral("语言一"));
    m_tabs->addTab(m_grid[1], QStringLiteral("语言二"));

    auto *ok = namedButton(this, QStringLiteral("BitBtnOk"), QStringLiteral("确认(&Y)"));
    ok->setDefault(true);
    auto *clear = namedButton(this, QStringLiteral("BitBtnClear"), QStringLiteral("清空(&C)"));
    auto *cancel = namedButton(this, QStringLiteral("BitBtnCancel"), QStringLiteral("取消(&N)"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        if (store().ok())
            accept();
    });
    connect(clear, &QPushButton::clicked, this, &AlarmSetDialog::clearAlarms);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QSpinBox *box : {m_start, m_count})
        connect(box, &QSpinBox::valueChanged, this, [this] { rebuildGrids(); });
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] {
        retitleStart();
        rebuildGrids();
    });
    connect(m_history, &QComboBox::currentIndexChanged, this, [this] { rebuildGrids(); });
    for (int lang = 0; lang < 2; ++lang) {
        connect(m_grid[lang], &QTableWidget::cellChanged, this, [this, lang](int row, int column) {
            if (m_rebuilding || column != 1 || row >= m_count->value())
                return;
            m_texts[lang][row] = m_grid[lang]->item(row, 1)->text();
        });
    }
}

Result AlarmSetDialog::load(Project &project)
{
    m_project = &project;
    const ProjectSettings s(project.settings());
    DeviceDatabase database(m_databasePath);
    m_loaded = database.open();
    const DeviceList devices =
        m_loaded.ok() ? database.devicesOf(s.LinkDeviceSort(0)) : DeviceList{};
    {
        const QSignalBlocker blocker(m_device);
        m_device->clear();
        for (size_t i = 0; i < devices.bits.size() && i < 2; ++i)
            m_device->addItem(devices.bits[i].name);
        // The second bit device watches whole bits; a family with one only has that one.
        m_device->setCurrentIndex(std::min(1, m_device->count() - 1));
    }
    for (int k = 1; k <= kMaxAlarms; ++k) {
        m_texts[0][k - 1] = fromGbk(s.AlarmTextLang1(k));
        m_texts[1][k - 1] = fromGbk(s.AlarmTextLang2(k));
    }
    {
        const QSignalBlocker a(m_start), b(m_count), c(m_history);
        m_start->setValue(s.AlarmStartRegister());
        m_count->setValue(s.AlarmCount());
        m_history->setCurrentIndex(s.AlarmRecordCount() < m_history->count() ? s.AlarmRecordCount()
                                                                             : -1);
    }
    retitleStart();
    rebuildGrids();
    return m_loaded;
}

void AlarmSetDialog::retitleStart()
{
    m_startLabel->setText(m_language.text(QStringLiteral("寄存器号"), QStringLiteral("Register ")) +
                          m_device->currentText() + QStringLiteral(":"));
    const bool zh = m_language.chinese();
    for (QTableWidget *grid : m_grid) {
        grid->horizontalHeaderItem(0)->setText(zh ? QStringLiteral("地址")
                                                  : QStringLiteral("Address"));
        grid->horizontalHeaderItem(1)->setText(zh ? QStringLiteral("报警信息")
                                                  : QStringLiteral("Alarm information"));
    }
}

void AlarmSetDialog::rebuildGrids()
{
    m_rebuilding = true;
    const int count = m_count->value();
    const QString name = m_device->currentText();
    for (int lang = 0; lang < 2; ++lang) {
        QTableWidget *grid = m_grid[lang];
        grid->setRowCount(std::max(1, count));
        for (int row = 0; row < grid->rowCount(); ++row) {
            const bool used = row < count;
            auto *address = new QTableWidgetItem(
                used ? alarmAddress(name, m_device->currentIndex(), m_start->value(), row + 1)
                     : QString());
            address->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, 0, address);
            auto *text = new QTableWidgetItem(used ? m_texts[lang][row] : QString());
            if (!used)
                text->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, 1, text);
        }
    }
    m_rebuilding = false;
}

void AlarmSetDialog::clearAlarms()
{
    for (QStringList &texts : m_texts) {
        for (int row = 0; row < m_count->value(); ++row)
            texts[row].clear();
    }
    m_count->setValue(0);
    rebuildGrids();
}

bool AlarmSetDialog::edit(Project &project)
{
    const Result loaded = load(project);
    m_tabs->setCurrentIndex(0);
    if (!loaded.ok())
        QMessageBox::warning(parentWidget(), kBuilderTitle, m_language.text(loaded.message()));
    const bool confirmed = exec() == QDialog::Accepted;
    m_project = nullptr;
    return confirmed;
}

Result AlarmSetDialog::store()
{
    if (!m_project)
        return Result::failure(QStringLiteral("没有工程 ！"), QStringLiteral("No project!"));
    if (!m_loaded.ok()) {
        QMessageBox::warning(this, kBuilderTitle, m_language.text(m_loaded.message()));
        return m_loaded;
    }
    ProjectSettings s(m_project->settings());
    s.setAlarmDeviceKind(indexOr(m_device, s.AlarmDeviceKind()));
    s.setAlarmStartRegister(m_start->value());
    s.setAlarmCount(m_count->value());
    s.setAlarmRecordCount(indexOr(m_history, s.AlarmRecordCount()));
    // Alarms beyond the count keep their texts: raising the count again brings them back.
    for (int k = 1; k <= m_count->value(); ++k) {
        s.setAlarmTextLang1(k, toGbk(m_texts[0][k - 1]));
        s.setAlarmTextLang2(k, toGbk(m_texts[1][k - 1]));
    }
    emit settingsStored();
    return Result::success();
}

} // namespace brevix

#include "builder/settings/keyleddialog.h"

#include "builder/settings/settingswidgets.h"
#include "core/model/project.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/projectsettings.h"
#include "core/settings/settingsrules.h"
#include "core/text/interfacelanguage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace brevix {

namespace {

QGroupBox *pairGroup(const QString &title, const QString &name, QLabel *labels[2],
                     QSpinBox *boxes[2], QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < 2; ++i) {
        labels[i] = namedLabel(group, name + QStringLiteral("Label%1").arg(i + 1), QString());
        boxes[i] = wideSpin(group, name + QStringLiteral("Edit%1").arg(i + 1), 0, 0);
        grid->addWidget(labels[i], i, 0);
        grid->addWidget(boxes[i], i, 1);
    }
    // The second register always follows the first.
    boxes[1]->setReadOnly(true);
    boxes[1]->setButtonSymbols(QAbstractSpinBox::NoButtons);
    QSpinBox *second = boxes[1];
    QObject::connect(boxes[0], &QSpinBox::valueChanged, second,
                     [second](int first) { second->setValue(secondKeyRegister(first)); });
    return group;
}

} // namespace

KeyLedDialog::KeyLedDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language), m_databasePath(DeviceDatabase::defaultPath())
{
    setObjectName(QStringLiteral("ForKeyLed"));
    setWindowTitle(QStringLiteral("设定下键盘按键&指示灯"));
    auto *keys = pairGroup(QStringLiteral("按键 K00-K31 "), QStringLiteral("GroupBoxKey"),
                           m_keyLabel, m_key, this);
    auto *leds = pairGroup(QStringLiteral("指示灯 LED00-LED31 "), QStringLiteral("GroupBoxLed"),
                           m_ledLabel, m_led, this);
    auto *ok = namedButton(this, QStringLiteral("BitBtnOk"), QStringLiteral("确定(&Y)"));
    ok->setDefault(true);
    auto *cancel = namedButton(this, QStringLiteral("BitBtnCancel"), QStringLiteral("取消(&N)"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keys);
    layout->addWidget(leds);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (store().ok())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Result KeyLedDialog::load(Project &project)
{
    m_project = &project;
    DeviceDatabase database(m_databasePath);
    m_loaded = database.open();
    const ProjectSettings s(project.settings());
    const DeviceList devices =
        m_loaded.ok() ? database.devicesOf(s.LinkDeviceSort(0)) : DeviceList{};
    const QString name = devices.firstWordName();
    // The registers are kept in 16-bit cells.
    const int max = std::min(devices.wordMax(0), 65535);
    for (int i = 0; i < 2; ++i) {
        const QString caption = keyLedCaption(m_language.current(), i == 1, name);
        m_keyLabel[i]->setText(caption);
        m_ledLabel[i]->setText(caption);
    }
    // Each pair takes two registers, so the first one ends a register before the device does.
    for (QSpinBox **pair : {m_key, m_led}) {
        setRegisterBound(pair[0], std::max(0, max - 1));
        setRegisterBound(pair[1], max);
    }
    m_key[0]->setValue(s.KeyRegister());
    m_led[0]->setValue(s.LedRegister());
    m_key[1]->setValue(secondKeyRegister(m_key[0]->value()));
    m_led[1]->setValue(secondKeyRegister(m_led[0]->value()));
    return m_loaded;
}

bool KeyLedDialog::edit(Project &project)
{
    const Result loaded = load(project);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.left(), std::max(0, frame.top() - 200));
    }
    if (!loaded.ok())
        QMessageBox::warning(parentWidget(), kBuilderTitle, m_language.text(loaded.message()));
    const bool confirmed = exec() == QDialog::Accepted;
    m_project = nullptr;
    return confirmed;
}

Result KeyLedDialog::store()
{
    if (!m_project)
        return Result::failure(QStringLiteral("没有工程 ！"), QStringLiteral("No project!"));
    if (!m_loaded.ok()) {
        QMessageBox::warning(this, kBuilderTitle, m_language.text(m_loaded.message()));
        return m_loaded;
    }
    ProjectSettings s(m_project->settings());
    s.setKeyRegister(m_key[0]->value());
    s.setLedRegister(m_led[0]->value());
    emit settingsStored();
    return Result::success();
}

} // namespace brevix

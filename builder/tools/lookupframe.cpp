#include "builder/tools/lookupframe.h"

#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/settings/devicedatabase.h"
#include "core/text/interfacelanguage.h"
#include "core/tools/addresssearch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTreeWidget>

namespace brevix {

namespace {

constexpr int kIdBound = 65535;
enum Column { PageColumn = 0, TypeColumn = 1, SlotColumn = 2 };

QLabel *label(const char *name, const char *text, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

LookupFrame::LookupFrame(InterfaceLanguage &language, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_language(language)
{
    setObjectName(QStringLiteral("LookupFrm"));
    setWindowTitle(QStringLiteral("寄存器查找"));
    auto *grid = new QGridLayout(this);

    m_link = new QComboBox(this);
    m_link->setObjectName(QStringLiteral("LinkBox"));
    m_link->addItems(DeviceLists::LinkUseCount());
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("KindBox"));
    m_kind->addItems(
        {QStringLiteral("Word 寄存器"), QStringLiteral("bit 寄存器"), QStringLiteral("其 它")});
    m_device = new QComboBox(this);
    m_device->setObjectName(QStringLiteral("DeviceBox"));
    m_device->setMinimumWidth(80);
    m_number = new QLineEdit(QStringLiteral("0"), this);
    m_number->setObjectName(QStringLiteral("NumberEdit"));
    m_number->setMaxLength(5);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("HintLabel"));
    m_find = new QPushButton(QStringLiteral("查找(&F)"), this);
    m_find->setObjectName(QStringLiteral("FindButton"));

    grid->addWidget(label("LinkLabel", "通道连接:", this), 0, 0);
    grid->addWidget(m_link, 0, 1);
    grid->addWidget(label("KindLabel", "类型:", this), 0, 2);
    grid->addWidget(m_kind, 0, 3);
    grid->addWidget(label("DeviceLabel", "元件种类:", this), 1, 0);
    grid->addWidget(m_device, 1, 1);
    grid->addWidget(label("NumberLabel", "寄存器号:", this), 1, 2);
    grid->addWidget(m_number, 1, 3);
    grid->addWidget(m_hint, 1, 4);
    grid->addWidget(m_find, 0, 4);

    m_results = new QTreeWidget(this);
    m_results->setObjectName(QStringLiteral("ResultList"));
    m_results->setRootIsDecorated(false);
    m_results->setColumnCount(3);
    m_results->setHeaderLabels(
        {QStringLiteral("所 在 画 面 名 称"), QStringLiteral(" 类  型"), QStringLiteral("#")});
    m_results->setColumnHidden(SlotColumn, true);
    m_results->header()->resizeSection(PageColumn, 240);
    grid->addWidget(m_results, 2, 0, 1, 5);
    resize(520, 360);

    connect(m_link, &QComboBox::currentIndexChanged, this, [this] { fillDevices(); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { fillDevices(); });
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] { deviceChanged(); });
    connect(m_number, &QLineEdit::editingFinished, this, [this] { numberFinished(); });
    connect(m_number, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(m_find, &QPushButton::clicked, this, [this] { search(); });
    connect(m_results, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { resultActivated(item); });
}

void LookupFrame::setProject(const Project *project, const LinkDevices &devices)
{
    m_project = project;
    m_devices = devices;
    fillDevices();
}

void LookupFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Link 1 on show; the first time centred over the owner and 100 pixels up so the pages
    // below stay visible, afterwards where the user left it.
    m_link->setCurrentIndex(0);
    if (m_positioned)
        return;
    m_positioned = true;
    const QRect area = parentWidget() ? parentWidget()->geometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center() - QPoint(0, 100));
        move(frame.topLeft());
    }
}

void LookupFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LookupFrame::fillDevices()
{
    const int previous = m_device->currentIndex();
    QStringList names;
    if (m_kind->currentIndex() == OtherKind) {
        names << QStringLiteral("ID");
    } else {
        const DeviceList &list = m_devices.lists.link[m_link->currentIndex() == 1 ? 1 : 0];
        const auto &entries = m_kind->currentIndex() == BitKind ? list.bits : list.words;
        for (const DeviceEntry &e : entries)
            names << e.name;
    }
    {
        const QSignalBlocker block(m_device);
        m_device->clear();
        m_device->addItems(names);
        // The previous position is kept; a shorter list selects its last device.
        m_device->setCurrentIndex(std::min(std::max(previous, 0), int(names.size()) - 1));
    }
    deviceChanged();
}

ElementAddress LookupFrame::address() const
{
    ElementAddress a;
    switch (m_kind->currentIndex()) {
    case BitKind:
        a.space = AddressSpace::Bit;
        break;
    case OtherKind:
        a.space = AddressSpace::Id;
        break;
    default:
        a.space = AddressSpace::Word;
        break;
    }
    if (a.space != AddressSpace::Id) {
        a.link = m_link->currentIndex() == 1 ? 1 : 0;
        a.device = std::max(0, m_device->currentIndex());
    }
    a.number = typedNumber();
    a.field = "WordA";
    return a;
}

DeviceNumbering LookupFrame::numbering() const
{
    ElementAddress a = address();
    return addressNumbering(a, m_devices);
}

int LookupFrame::upperBound() const
{
    if (m_kind->currentIndex() == OtherKind)
        return kIdBound;
    const DeviceEntry *device = addressDevice(address(), m_devices);
    return device ? device->maxNumber : 0;
}

QString LookupFrame::numberText(int value) const
{
    if (numbering() == DeviceNumbering::Hexadecimal)
        return QString::number(value, 16).toUpper().rightJustified(3, QLatin1Char('0'));
    return QString::number(value);
}

int LookupFrame::typedNumber() const
{
    const QString text = m_number->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const bool hex = m_kind->currentIndex() == BitKind && [&] {
        ElementAddress a{AddressSpace::Bit,
                         m_link->currentIndex() == 1 ? 1 : 0,
                         std::max(0, m_device->currentIndex()),
                         0,
                         0,
                         "WordA"};
        return addressNumbering(a, m_devices) == DeviceNumbering::Hexadecimal;
    }();
    const int value = text.toInt(&ok, hex ? 16 : 10);
    return ok ? value : 0;
}

void LookupFrame::deviceChanged()
{
    QString pattern = QStringLiteral("[0-9]{0,5}");
    switch (numbering()) {
    case DeviceNumbering::Hexadecimal:
        pattern = QStringLiteral("[0-9A-Fa-f]{0,4}");
        break;
    case DeviceNumbering::Octal:
        pattern = QStringLiteral("[0-7]{0,5}");
        break;
    case DeviceNumbering::Decimal:
    case DeviceNumbering::WordBit:
        break;
    }
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_number));
    m_number->setText(QStringLiteral("0"));
    m_hint->setText(QStringLiteral("0 ~ ") + numberText(upperBound()));
}

void LookupFrame::numberFinished()
{
    // An empty field is 0; a number past the device's highest one becomes that one.
    const int value = std::min(typedNumber(), upperBound());
    m_number->setText(numberText(value));
}

void LookupFrame::updateCaption(int count)
{
    setWindowTitle(m_language.text(QStringLiteral("寄存器查找 -> 共计: %1 条").arg(count),
                                   QStringLiteral("Search Register -> Total: %1 Item").arg(count)));
}

void LookupFrame::search()
{
    numberFinished();
    m_results->clear();
    if (!m_project) {
        updateCaption(0);
        return;
    }
    const std::vector<AddressHit> hits = findAddressUses(*m_project, address());
    for (const AddressHit &hit : hits) {
        const PageRecord &record = m_project->record(hit.page);
        auto *item = new QTreeWidgetItem(m_results);
        item->setText(PageColumn, record.PageStrings[PageNumberText].text() + QLatin1Char(':') +
                                      record.PageStrings[PageName].text());
        item->setText(TypeColumn, m_language.text(elementTypeName(hit.kind)));
        item->setText(SlotColumn, QString::number(hit.slot));
        item->setData(PageColumn, Qt::UserRole, hit.page);
        item->setData(SlotColumn, Qt::UserRole, hit.slot);
    }
    updateCaption(int(hits.size()));
}

void LookupFrame::resultActivated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    emit showElement(item->data(PageColumn, Qt::UserRole).toInt(),
                     item->data(SlotColumn, Qt::UserRole).toInt());
}

} // namespace brevix

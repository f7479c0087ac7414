// Online simulation in the main window: the link as the controller's master or as its slave,
// the face following what comes over it, and the status line along the bottom of the face.
#include "core/devicelink/portchoice.h"
#include "core/simulator/onlinesession.h"
#include "core/simulator/onlineslave.h"
#include "core/simulator/slavebitlayout.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"
#include "pelvane/pageview.h"

#include <QDir>

namespace brevix::pelvane {

void MainForm::startOnline(const sim::DownloadImage &image)
{
    if (!m_setup.online)
        return;
    const bool master = sim::supportsOnlineSimulation(image);
    if (!master && !sim::isModbusSlaveImage(image)) {
        showNotice(this, m_language.current(),
                   sim::Notice{sim::onlineNeedsModbusMessage(), sim::Notice::Icon::Information});
        return;
    }
    const QString port = m_setup.onlinePort.isEmpty() ? defaultDownloadPort() : m_setup.onlinePort;
    if (port.isEmpty()) {
        showNotice(this, m_language.current(), sim::Notice{sim::onlineNoPortMessage()});
        return;
    }
    // Whatever comes over the line is drawn at once, not at the next refresh.
    const auto follow = [this] {
        QMetaObject::invokeMethod(
            this, [this] { onlineAnswered(); }, Qt::QueuedConnection);
    };
    const sim::OnlineLinkSettings settings = sim::onlineLinkSettings(image, port);
    if (master) {
        m_online = std::make_unique<sim::OnlineSession>(m_session, settings);
        m_online->setAnswerNotifier(follow);
    } else {
        m_slave = std::make_unique<sim::OnlineSlave>(m_session, settings);
        m_slave->setWriteNotifier(follow);
    }
    showLinkStatus();
}

void MainForm::onlineTick()
{
    if (m_online)
        m_online->tick();
    if (m_slave)
        m_slave->tick();
    showLinkStatus();
}

void MainForm::onlineAnswered()
{
    const bool taken = m_online ? m_online->takeAnswer() : m_slave && m_slave->tick();
    if (!taken)
        return;
    showLinkStatus();
    if (m_pageView)
        m_pageView->refreshNow();
}

void MainForm::operatorActedOnline()
{
    if (m_online)
        m_online->operatorActed(); // written before any answer can replace it
    if (m_slave)
        m_slave->tick(); // what the controller reads from now on
}

const Message *MainForm::onlineLinkError() const
{
    if (m_online)
        return &m_online->linkError();
    if (m_slave)
        return &m_slave->linkError();
    return nullptr;
}

void MainForm::showLinkStatus()
{
    const QString status = linkStatusText();
    if (status != m_shownLinkStatus) {
        m_shownLinkStatus = status;
        update(linkStatusRect());
    }
}

QString MainForm::linkStatusText() const
{
    const Message *error = onlineLinkError();
    if (!error)
        return {};
    if (!error->isEmpty())
        return error->text(m_language.current());
    const sim::OnlineLinkSettings &s = m_online ? m_online->settings() : m_slave->settings();
    // "19200 8E1": baud, data bits, parity, stop bits, as serial settings are usually written.
    const QString line = QStringLiteral("%1 %2 %3%4%5 ID %6")
                             .arg(QDir::toNativeSeparators(s.port))
                             .arg(s.baud)
                             .arg(s.dataBits)
                             .arg(QLatin1Char(s.parity))
                             .arg(s.stopBits)
                             .arg(s.station);
    Message status;
    if (m_slave && m_slave->requestsAnswered() == 0)
        status = {QStringLiteral("在线 (从站): 等待主站 ") + line,
                  QStringLiteral("Online slave: waiting for the master ") + line};
    else if (m_slave)
        status = {QStringLiteral("在线 (从站): ") + line, QStringLiteral("Online slave: ") + line};
    else if (!m_online->answered())
        status = {QStringLiteral("在线: 连接中 ") + line,
                  QStringLiteral("Online: connecting ") + line};
    else
        status = {QStringLiteral("在线: ") + line, QStringLiteral("Online: ") + line};
    return status.text(m_language.current());
}

QRect MainForm::linkStatusRect() const
{
    // Below the display, right of the notice.
    return QRect(200, m_layout.size.height() - 40, m_layout.size.width() - 224, 18);
}

} // namespace brevix::pelvane

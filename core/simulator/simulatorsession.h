#pragma once

#include "core/simulator/clockmacro.h"
#include "core/simulator/downloadimage.h"
#include "core/simulator/pageruntime.h"
#include "core/simulator/panelface.h"
#include "core/simulator/panelpictures.h"
#include "core/simulator/registermemory.h"
#include "core/text/message.h"

#include <QDateTime>
#include <QSize>
#include <memory>

namespace brevix::sim {

// A message the window shows in a box (title "Pelvane").
struct Notice
{
    enum class Icon { Warning, Information };
    Message text;
    Icon icon = Icon::Warning;
    bool isEmpty() const { return text.isEmpty(); }
};

// Display size by panel model index.
QSize displaySizeOfModel(int modelIndex);

// The shell's rules without a window: the shown page and its changes by face keys, function
// keys and the controller register, the language, the shift state and the system registers.
class SimulatorSession
{
public:
    explicit SimulatorSession(RegisterMemory &memory) : m_memory(memory) {}

    void setImage(const DownloadImage &image);
    // The extended picture image (SPI.bin) the panel would hold beside the download image;
    // pages shown from now on draw its pictures.
    void setExtendedPictures(const QByteArray &spi);
    const DownloadImage &image() const { return m_image; }
    RegisterMemory &memory() { return m_memory; }
    const RegisterMemory &memory() const { return m_memory; }

    // Shows the start page; a notice when it is missing.
    Notice start();
    // PreviousPage := ShownPage, ShownPage := target, change page.
    Notice jumpTo(int target);
    // The face key with key number t.
    Notice faceKey(int keyNumber);
    // The function key of slot (FunKeyManage).
    Notice funKeyManage(int slot);

    // Timers: 100 ms (tick register, one pass of the clock macro, page switch by register),
    // 500 ms, 1 s (clock).
    Notice tick100ms();
    void tick500ms();
    void tick1s(const QDateTime &now);

    int shownPage() const { return m_shownPage; }
    int previousPage() const { return m_previousPage; }
    int languageSelect() const { return m_language; }
    bool shift() const { return m_shift; }
    bool runLampRed() const { return m_runLampRed; }
    bool shiftLampsLit() const { return m_shiftLampsLit; }
    QSize displaySize() const { return displaySizeOfModel(m_image.panelModel()); }
    // How the panel front looks now: lamps, shift and the key names of the image's panel model.
    FaceState faceState(Language language) const;

    PageRuntime *page() { return m_page.get(); }
    const PageRuntime *page() const { return m_page.get(); }
    // Counts page changes that built a new page, so a window knows to rebuild its view.
    int pageGeneration() const { return m_generation; }

private:
    Notice changePage();

    RegisterMemory &m_memory;
    DownloadImage m_image;
    std::vector<MacroInstruction> m_macro;
    QByteArray m_extended;
    std::shared_ptr<const PanelPictures> m_pictures;
    std::unique_ptr<PageRuntime> m_page;
    int m_shownPage = 0;
    int m_previousPage = 0;
    int m_language = 0;
    bool m_shift = false;
    bool m_runLampRed = true;
    bool m_shiftLampsLit = false;
    int m_generation = 0;
};

} // namespace brevix::sim

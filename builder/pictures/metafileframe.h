#pragma once

#include "core/text/message.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace brevix {

class InterfaceLanguage;
class PictureStore;

// The transforms the library applies to the preview before asking to accept or abandon.
enum class PictureTransform {
    Invert,
    FlipHorizontal,
    FlipVertical,
    Rotate90,
    ThinColour,
    GradientFill,
    Stretch
};

// The project's picture library: the list of pictures (number, name, size), a preview with its
// size line, add / replace / delete / export, the transforms with accept or abandon, rename.
// Shown modally; in choose mode "确定(&Y)" hands back the selected picture number.
class MetaFileFrame : public QDialog
{
    Q_OBJECT
public:
    explicit MetaFileFrame(InterfaceLanguage &language, QWidget *parent = nullptr);

    // The picture element dialog's choice: shows the library with current preselected; the
    // chosen number on OK, nothing on Cancel.
    static std::optional<int> choosePicture(QWidget *parent, PictureStore &store,
                                            InterfaceLanguage &language, int current);
    // The same on the library of the project open in the main window that owns parent; nothing
    // when parent belongs to no main window.
    static std::optional<int> choosePicture(QWidget *parent, InterfaceLanguage &language,
                                            int current);

    // Works on store (kept by the caller) and selects picture `current` (-1: none).
    void setLibrary(PictureStore *store, int current = -1);
    // FillStringGrid1: reloads the list, keeping the selection when the picture is still there.
    void FillStringGrid1();
    void selectPicture(int id);
    int selectedPicture() const { return m_selected; }
    // The preview as shown now (after a transform: the transformed picture) and its size line.
    const QImage &previewImage() const { return m_preview; }
    QString sizeLine() const;
    // True while a picture is being decoded in the background.
    bool loading() const { return m_loading; }

    // The commands, with the file already chosen.
    bool addPicture(const QString &file, bool spiLibrary);
    bool replacePicture(const QString &file);
    bool deletePicture(); // asks first (ask)
    bool exportPicture(const QString &chosen);
    bool renamePicture(const QString &name);
    // Applies a transform to the preview and asks to accept (then for a name) or abandon.
    bool transform(PictureTransform kind);

    QTableWidget *list() const { return m_list; }

    // Replaceable for tests: questions (true = Yes), the name box (nothing = cancelled), the
    // file choosers (empty = cancelled), the colour and gradient choices, the stretch dialog.
    std::function<bool(const QString &question)> ask;
    std::function<std::optional<QString>(const QString &label, const QString &proposed)> askName;
    std::function<QString(const QString &title, const QString &proposed)> chooseOpenFile;
    std::function<QString(const QString &title, const QString &filter)> chooseSaveFile;
    std::function<std::optional<int>(const QString &title, int colour)> chooseColour;
    std::function<std::optional<int>()> chooseGradientStyle;
    std::function<std::optional<QImage>(const QImage &picture)> stretchPicture;

signals:
    // Emitted when a background decode has finished (tests wait for it).
    void previewReady();

private:
    void buildWindow();
    void showPic(int id);
    void showDecoded(int generation, int id, const QImage &image, qint64 dataSize);
    void clearPreview();
    void setPreview(const QImage &image);
    bool EditSavePic();
    bool checkEditable();
    void reportFailure(const Result &result);
    void addFromDialog(bool spiLibrary, bool fromGallery);
    void replaceFromDialog();
    void exportFromDialog();
    void renameFromDialog();
    void flipOrRotate();
    QString galleryFolder() const;

    InterfaceLanguage &m_language;
    PictureStore *m_store = nullptr;
    int m_selected = -1;
    QImage m_preview;
    QImage m_stored;
    qint64 m_dataSize = 0;
    int m_generation = 0;
    bool m_loading = false;

    QTableWidget *m_list = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_size = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace brevix

#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

class QLabel;
class QSpinBox;

namespace brevix {

class InterfaceLanguage;

// The stretch dialog of the picture library: a new width (8..1280) and height (8..1024) for the
// preview's picture, with the stretched picture shown as it will be stored.
class BmpExtendDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinSide = 8;
    static constexpr int kMaxWidth = 1280;
    static constexpr int kMaxHeight = 1024;

    explicit BmpExtendDialog(QWidget *parent = nullptr);

    // Presets the fields with the picture's size and clears the confirmed flag.
    void setPicture(const QImage &picture);
    // The picture stretched to the entered size.
    QImage stretched() const;
    bool confirmed() const { return m_confirmed; }
    QSpinBox *widthBox() const { return m_width; }
    QSpinBox *heightBox() const { return m_height; }
    void confirm();

    // Shows the dialog modally; the stretched picture when it was confirmed.
    static std::optional<QImage> stretch(QWidget *parent, const QImage &picture);

private:
    void refreshPreview();

    QImage m_picture;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QLabel *m_preview = nullptr;
    bool m_confirmed = false;
};

} // namespace brevix

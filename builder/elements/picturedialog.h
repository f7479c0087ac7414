#pragma once

#include "builder/elements/elementdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace brevix {

class BitAddressChooser;

// Properties of a picture element: which picture of the project's library it shows (the element
// takes the picture's size) and the bit that may hide it.
class PictureDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit PictureDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    BitAddressChooser *addressChooser() const { return m_chooser; }
    QCheckBox *visibilityBox() const { return m_visibility; }
    QLabel *pictureView() const { return m_image; }
    QPushButton *chooseButton() const { return m_choose; }
    int pictureNumber() const { return m_number; }

    // A picture was chosen: it is shown, the element takes its size and its number is kept.
    void pictureChosen(int number);
    // Image1DblClick: the picture choice, then pictureChosen.
    void choosePictureClicked();
    // CheckBox1Click: the address controls are enabled exactly when the box is ticked.
    void visibilityClicked();

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(const QImage &image);
    void applyFields(SlotValues &v) const;

    QScrollArea *m_scroll = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_numberLabel = nullptr;
    QPushButton *m_choose = nullptr;
    QCheckBox *m_visibility = nullptr;
    BitAddressChooser *m_chooser = nullptr;
    int m_number = 0;
};

} // namespace brevix

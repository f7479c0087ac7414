#pragma once

#include "core/text/message.h"

#include <QImage>
#include <QString>

class QWidget;

namespace brevix {

class InterfaceLanguage;

// Writes image as a BMP file at path in one step: the previous file stays whole if anything
// fails, and the message names the file.
Result writeBitmapFile(const QImage &image, const QString &path);

// "保存为 *.BMP": asks for a file with the save-picture dialog (title "输出图形为BMP格式",
// proposing proposedName in folder), confirms before replacing an existing file, and writes it.
// presetPath, when not empty, stands for the dialog's answer (tests). Returns the path written,
// or an empty text when the user cancelled or the write failed (the failure is shown).
QString saveImageAsBitmap(QWidget *parent, InterfaceLanguage &language, const QImage &image,
                          const QString &folder, const QString &proposedName,
                          const QString &presetPath = QString());

} // namespace brevix

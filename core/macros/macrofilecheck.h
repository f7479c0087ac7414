#pragma once

#include "core/macros/macrorow.h"
#include "core/text/message.h"

#include <QByteArray>
#include <QString>

namespace brevix {

// The largest export file an import reads: the editor's whole row buffer and the header. A
// larger file is no macro export.
inline constexpr qint64 kLargestMacroFile = qint64(kMacroBufferRows + 1) * sizeof(MacroRow);

// Checks a whole export file before anything is taken from it: the header, whole 66-byte
// records (a file cut mid-row is torn), every row's instruction code and the kinds of the
// operands it uses, and the labels of the rows the macro keeps. `name` names the file in the
// messages. Success says the file may replace the stored macro.
Result checkMacroFile(const QByteArray &bytes, const QString &name);

// Non-empty rows of the file beyond the 100 the macro holds (left out by an import).
int macroFileRowsBeyondShown(const QByteArray &bytes);

} // namespace brevix

#pragma once
// The window layer's conversions between its own coordinates and texts and
// Qt's: desktop coordinates count from the lower left corner, Qt's from the
// upper left; the program's texts are bytes with "~" marking a mnemonic.

#include "InternalsOnly.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

#include "IGeometry.h"

namespace layer {

// The desktop's size (the seam's size when set, else the primary screen's).
ISize desktopSize();
void setDesktopSizeOverride(const ISize& size);

// A rectangle in desktop coordinates to Qt's global coordinates and back.
QRect toQtRect(const IRectangle& r, long containerHeight);
IRectangle fromQtRect(const QRect& r, long containerHeight);
inline QRect toScreen(const IRectangle& r) { return toQtRect(r, desktopSize().height()); }
inline IRectangle fromScreen(const QRect& r) { return fromQtRect(r, desktopSize().height()); }

// Text of the program (bytes, taken as UTF-8 with Latin-1 as the fallback)
// to Qt and back.
QString toQt(const char* text);
QString toQt(const std::string& text);
std::string fromQt(const QString& text);
// A text with "~" marking the mnemonic to Qt's "&" form: a literal "&"
// becomes "&&", "~~" a literal "~".
QString mnemonicText(const char* text);
// The reverse: a Qt text back in the platform's form ("~" before the
// mnemonic, "~~" for a literal tilde).
std::string tildeText(const QString& text);

}  // namespace layer

/*
 * Translates between the program's fonts, a face name with size and weight, and Qt's. qtFont goes
 * out through machineFont, which replaces known face names by families of the machine; fromQtFont
 * comes back and keeps only family, point size and bold. Both measures are taken on qtFont's
 * result, so they fit the substituted font, not the named one.
 */
#include "IFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cctype>

#include "IWindow.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"

namespace {

// The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
// which it does not allow.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The machine's family for a face the program names, with a style hint for
// Qt's own fallback.
QFont machineFont(const std::string& face) {
  const std::string name = lower(face);
  QFont font;
  auto pick = [&font](std::initializer_list<const char*> families, QFont::StyleHint hint) {
    QStringList list;
    for (const char* family : families) list << QString::fromLatin1(family);
    font.setFamilies(list);
    font.setStyleHint(hint);
  };
  if (name.empty() || name == "helv" || name == "helvetica" || name == "system proportional" ||
      name == "warpsans" || name == "system vio") {
    pick({"DejaVu Sans", "Liberation Sans", "sans-serif"}, QFont::SansSerif);
  } else if (name == "times new roman" || name == "tms rmn" || name == "times" ||
             name == "times new roman mt 30") {
    pick({"Liberation Serif", "DejaVu Serif", "serif"}, QFont::Serif);
  } else if (name == "courier" || name == "courier new" || name == "system monospaced") {
    pick({"Liberation Mono", "DejaVu Sans Mono", "monospace"}, QFont::Monospace);
  } else {
    // An unlisted name is passed on as spelled, with DejaVu Sans as the next choice.
    pick({face.c_str(), "DejaVu Sans"}, QFont::SansSerif);
  }
  return font;
}

}  // namespace

IFont::IFont() {
  layer::ensureApplication();
  *this = fromQtFont(QApplication::font());
}

IFont::IFont(const char* faceName, unsigned long pointSize, bool bold)
    : name_(faceName ? faceName : ""), pointSize_(pointSize ? pointSize : 10), bold_(bold) {}

IFont::IFont(const IWindow* window) {
  layer::ensureApplication();
  if (window && window->widget()) *this = fromQtFont(window->widget()->font());
  else *this = fromQtFont(QApplication::font());
}

QFont IFont::qtFont() const {
  QFont font = machineFont(name_);
  // Capped only for Qt: a size of 1000 is drawn at 400, while pointSize() still answers 1000.
  font.setPointSize(static_cast<int>(std::min<unsigned long>(pointSize_, 400)));
  font.setBold(bold_);
  return font;
}

IFont IFont::fromQtFont(const QFont& font) {
  IFont result("", 10);
  result.name_ = font.family().toStdString();
  int points = font.pointSize();
  // A font set in pixels has point size -1; QFontInfo then gives the size in points, and 10 stands
  // in if that fails too.
  if (points <= 0) points = QFontInfo(font).pointSize();
  result.pointSize_ = points > 0 ? static_cast<unsigned long>(points) : 10;
  result.bold_ = font.bold();
  return result;
}

unsigned long IFont::maxCharHeight() const {
  layer::ensureApplication();
  return static_cast<unsigned long>(QFontMetrics(qtFont()).height());
}

// A negative advance would turn into a huge unsigned number, hence the floor of 0.
unsigned long IFont::textWidth(const char* text) const {
  layer::ensureApplication();
  return static_cast<unsigned long>(
      std::max(0, QFontMetrics(qtFont()).horizontalAdvance(layer::toQt(text))));
}

/*
 * Flips rectangles between a bottom-left and a top-left origin and recodes texts and their
 * mnemonic marks. The one piece of state kept here is the desktop size override, read afresh on
 * each desktopSize() call. The mnemonic functions go through toQt and fromQt, so the encoding
 * rules stay in one place.
 */
#include "Conversions.h"

#include <QApplication>
#include <QScreen>

#include <optional>

#include "ApplicationPrivate.h"

namespace {

std::optional<ISize>& desktopOverride() {
  static std::optional<ISize> size;
  return size;
}

}  // namespace

namespace layer {

ISize desktopSize() {
  // Checked first, so a set override needs neither an application nor a screen.
  if (desktopOverride()) return *desktopOverride();
  ensureApplication();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect g = screen->geometry();
    return ISize(g.width(), g.height());
  }
  return ISize(1024, 768);
}

void setDesktopSizeOverride(const ISize& size) { desktopOverride() = size; }

QRect toQtRect(const IRectangle& r, long containerHeight) {
  // The top edge becomes y: with height 768, a maxY of 700 gives 68. Negative extents collapse to
  // 0.
  return QRect(static_cast<int>(r.minX()), static_cast<int>(containerHeight - r.maxY()),
               static_cast<int>(std::max(0L, r.width())), static_cast<int>(std::max(0L, r.height())));
}

IRectangle fromQtRect(const QRect& r, long containerHeight) {
  // Uses y + height because QRect::bottom() is one pixel less.
  long bottom = containerHeight - (r.y() + r.height());
  return IRectangle(r.x(), bottom, r.x() + r.width(), bottom + r.height());
}

QString toQt(const char* text) {
  if (!text) return QString();
  QByteArray bytes(text);
  QString s = QString::fromUtf8(bytes);
  // Malformed UTF-8 decodes to replacement characters, so finding one selects Latin-1.
  if (s.contains(QChar::ReplacementCharacter)) return QString::fromLatin1(bytes);
  return s;
}

QString toQt(const std::string& text) { return toQt(text.c_str()); }

std::string fromQt(const QString& text) { return text.toUtf8().toStdString(); }

std::string tildeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // The pair must be tested before the single "&", or "&&" would become two mnemonic marks.
    if (c == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
      out += u'&';
      ++i;
    } else if (c == u'&') {
      out += u'~';
    } else if (c == u'~') {
      out += QStringLiteral("~~");
    } else {
      out += c;
    }
  }
  return fromQt(out);
}

QString mnemonicText(const char* text) {
  QString in = toQt(text);
  QString out;
  out.reserve(in.size() + 2);
  for (qsizetype i = 0; i < in.size(); ++i) {
    QChar c = in[i];
    if (c == u'&') {
      out += QStringLiteral("&&");
    } else if (c == u'~') {
      // Looking ahead keeps "~~" literal: "~Cut ~~ A&B" becomes "&Cut ~ A&&B".
      if (i + 1 < in.size() && in[i + 1] == u'~') {
        out += u'~';
        ++i;
      } else {
        out += u'&';
      }
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace layer

#pragma once
// A font by face name and point size. The faces the program names map to
// the nearest font of the machine: "Helv" (and "Helvetica", "System
// Proportional") to a sans-serif such as DejaVu Sans, "Times New Roman"
// (and "Tms Rmn") to a serif such as Liberation Serif, "Courier" to a
// monospaced face.

#include <string>

class IWindow;
class QFont;

class IFont {
public:
  // The application's default font.
  IFont();
  IFont(const char* faceName, unsigned long pointSize, bool bold = false);
  // The font the window uses.
  explicit IFont(const IWindow* window);

  const std::string& name() const { return name_; }
  unsigned long pointSize() const { return pointSize_; }
  bool isBold() const { return bold_; }
  IFont& setBold(bool bold = true) { bold_ = bold; return *this; }
  IFont& setPointSize(unsigned long size) { pointSize_ = size; return *this; }

  // The height of the font's tallest character cell in pixels (ascent plus
  // descent).
  unsigned long maxCharHeight() const;
  // The width of text in this font in pixels.
  unsigned long textWidth(const char* text) const;

  // The Qt font of the machine that stands for this one.
  QFont qtFont() const;
  static IFont fromQtFont(const QFont& font);

private:
  std::string name_;
  unsigned long pointSize_ = 10;
  bool bold_ = false;
};

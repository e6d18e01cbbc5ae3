// Draws every picture of the programs' SYSTEM folder, and the program icon as the pixels that
// the programs compile in.
//   tintara_draw_pictures <SYSTEM folder> <icon folder>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <iterator>

#include "resources/generator/bmp_file.h"
#include "resources/generator/pictures.h"

namespace {

using pictures::Glyph;

// The chart fills the client area of its bordered control (112 x 119 dialog units, two
// pixels each, less one pixel of border on every side).
constexpr int kChartWidth = 222;
constexpr int kChartHeight = 236;
constexpr int kButtonPicture = 24;  // beside the prompts of bitmap buttons
constexpr int kListPicture = 16;    // in grid cells, footers and combo box items
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 256};

struct Picture {
  const char* file;  // spelled as the programs spell it
  QImage (*draw)();
  bool alpha = false;  // 32 bits with an alpha channel, so a tab or a grid can draw it faint
};

template <Glyph g, int size>
QImage Glyphed() {
  return pictures::ButtonPicture(g, size);
}

template <Glyph g, int size>
QImage AlphaGlyphed() {
  return pictures::AlphaPicture(g, size);
}

const Picture kPictures[] = {
    {"Colors.bmp", [] { return pictures::ColourChart(kChartWidth, kChartHeight); }},
    {"Marble.bmp", [] { return pictures::Marble(256, 256); }},
    {"Brick.bmp", [] { return pictures::Brick(256, 128); }},
    {"Paint.Bmp", AlphaGlyphed<Glyph::Paint, kButtonPicture>, true},
    {"Select.Bmp", Glyphed<Glyph::Select, kButtonPicture>},
    {"Minus.Bmp", Glyphed<Glyph::Minus, kButtonPicture>},
    {"Plus.Bmp", Glyphed<Glyph::Plus, kButtonPicture>},
    {"save.Bmp", Glyphed<Glyph::Save, kButtonPicture>},
    {"Exit.Bmp", Glyphed<Glyph::Exit, kButtonPicture>},
    {"Alert.Bmp", Glyphed<Glyph::Alert, kListPicture>},
    {"Info.bmp", Glyphed<Glyph::Info, kListPicture>},
    {"Checkon.bmp", AlphaGlyphed<Glyph::CheckOn, kListPicture>, true},
    {"Checkoff.bmp", AlphaGlyphed<Glyph::CheckOff, kListPicture>, true},
    // Fits the 400 x 400 picture control of the folder pages at its own size.
    {"Logo.bmp", [] { return pictures::Logo(300, 200); }},
};

bool WriteIcon(const QDir& dir) {
  QString source;
  QTextStream out(&source);
  out << "// Written by tintara_draw_pictures.\n"
         "#include \"resources/favorite_icon_data.h\"\n\nnamespace res {\nnamespace {\n";
  for (int size : kIconSizes) {
    const QImage icon = pictures::FavoriteIcon(size);
    if (!icon.save(dir.filePath(QString("favorite-%1.png").arg(size)), "PNG")) return false;
    // The pixels the PNG image decodes to, so the programs show exactly what a decoder gives.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.save(&buffer, "PNG")) return false;
    QImage decoded;
    if (!decoded.loadFromData(png, "PNG")) return false;
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    out << "const std::uint32_t kArgb" << size << "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
      for (int x = 0; x < size; ++x)
        out << ((y * size + x) % 8 == 0 ? "\n    " : " ") << "0x" << Qt::hex << row[x] << Qt::dec << "u,";
    }
    out << "\n};\n";
  }
  out << "}  // namespace\n\nconst FavoriteIconImage kFavoriteIconImages[] = {\n";
  for (int size : kIconSizes) out << "    {" << size << ", kArgb" << size << "},\n";
  out << "};\nconst int kFavoriteIconImageCount = " << std::size(kIconSizes)
      << ";\n\n}  // namespace res\n";
  out.flush();
  QFile file(dir.filePath("favorite_icon_data.cpp"));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) &&
         file.write(source.toUtf8()) == source.toUtf8().size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <SYSTEM folder> <icon folder>\n", argv[0]);
    return 2;
  }
  // Text needs a GUI application; no screen is needed to draw into images.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir system(QString::fromLocal8Bit(argv[1]));
  const QDir icons(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(system.path()) || !QDir().mkpath(icons.path())) {
    std::fprintf(stderr, "cannot create the output folders\n");
    return 1;
  }
  for (const Picture& picture : kPictures) {
    const QString path = system.filePath(picture.file);
    const bool written = picture.alpha ? pictures::WriteBmp32(picture.draw(), path)
                                       : pictures::WriteBmp24(picture.draw(), path);
    if (!written) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(system.filePath(picture.file)));
      return 1;
    }
  }
  if (!WriteIcon(icons)) {
    std::fprintf(stderr, "cannot write the icon into %s\n", argv[2]);
    return 1;
  }
  return 0;
}

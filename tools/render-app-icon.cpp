// Draws the program's icon (one cell of the periodic table, as dist/quelvara.svg) at the
// sizes the window manager asks for and writes them as ui/icons/quelvara-<size>.png, which
// the program embeds. Run tools/render-app-icon.sh after changing the drawing.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(0x1d, 0x3d, 0x5c), 3));
    p.setBrush(QColor(0x4f, 0x9d, 0xd9));
    p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 7, 7);
    p.setPen(QColor(0xff, 0xff, 0xff));
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(10, 8, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("26"));
    font.setPixelSize(28);
    p.setFont(font);
    p.drawText(QRectF(4, 18, 56, 30), Qt::AlignCenter, QStringLiteral("Qv"));
    p.fillRect(QRectF(14, 48, 36, 3), QColor(0xff, 0xd2, 0x4a));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir outDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (int size : {16, 32, 48, 64, 128}) {
        const QString file = outDir.filePath(QStringLiteral("quelvara-%1.png").arg(size));
        if (!paintIcon(size).save(file, "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

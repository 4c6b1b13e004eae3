// Build tool: renders one SVG drawing at one size into the raw picture file the
// program reads at start (ui/picture_file.h gives the layout).
//   vantrel_draw_picture DRAWING.svg OUTPUT WIDTH HEIGHT
#include "app/images/svg_drawing.h"
#include "ui/picture_file.h"

#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: vantrel_draw_picture DRAWING.svg OUTPUT WIDTH HEIGHT\n");
        return 2;
    }
    const QString drawing = QString::fromLocal8Bit(argv[1]);
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    const QImage image = drawSvg(drawing, size);
    if (image.isNull()) {
        std::fprintf(stderr, "vantrel_draw_picture: %s is not an SVG drawing\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(vantrel::pictureFileBytes(image)) < 0 ||
        !output.flush()) {
        std::fprintf(stderr, "vantrel_draw_picture: cannot write %s: %s\n", argv[2],
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}

#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// An SVG drawing rendered to pixels at the size given, on a transparent ground: how
// the program's pictures are made when it is built (draw_picture) and what its test
// compares them with.
inline QImage drawSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

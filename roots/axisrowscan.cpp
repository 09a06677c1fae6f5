/*
 * Collects the runs of one colour along a pixel row of an image or a canvas; both overloads wrap
 * their pixel read in a lambda and share one scan.
 */
#include "roots/axisrowscan.h"

namespace {

// Pixels outside the image read as white, as the canvas reads them.
ColorRef imagePixel(const QImage& image, int x, int y) {
    // The scan reads one column past its range, which may lie beyond the image; white there ends a
    // run of another colour at the edge.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return Colors::White;
    }
    const QRgb rgb = image.pixel(x, y);
    return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

template <typename PixelAt>
std::vector<ColorRun> scan(PixelAt pixelAt, int fromColumn, int toColumn, ColorRef color) {
    std::vector<ColorRun> found;
    bool inRun = false;
    int first = fromColumn;
    for (int column = fromColumn; column <= toColumn; ++column) {
        if (pixelAt(column) != color) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            first = column;
        }
        // For columns 3 to 8 with the colour at 2 to 4 and 7 to 9, only {3, 4} is reported: column
        // 9 still has the colour, so 8 is no end.
        if (pixelAt(column + 1) != color) {
            found.push_back({first, column});
            inRun = false;
        }
    }
    return found;
}

} // namespace

std::vector<ColorRun> AxisRowScan::runs(const QImage& image, int row, int fromColumn, int toColumn,
                                        ColorRef color) {
    return scan([&image, row](int column) { return imagePixel(image, column, row); }, fromColumn,
                toColumn, color);
}

std::vector<ColorRun> AxisRowScan::runs(const Canvas& canvas, int row, int fromColumn, int toColumn,
                                        ColorRef color) {
    return scan([&canvas, row](int column) { return canvas.pixel(column, row); }, fromColumn,
                toColumn, color);
}

/*
 * Rasterises a cube as three four-sided faces that together fill a hexagon. Each pixel is tested
 * at a grid of sample points, whose share of hits becomes its alpha and whose mean face colour
 * becomes its colour, which smooths the edges.
 */
#include "engine/platform/WindowIcon.h"

#include <array>
#include <cmath>

namespace jorvel {

namespace {

struct Point {
    float x, y;
};

using Face = std::array<Point, 4>;

// Corners listed clockwise on screen (y down).
bool Inside(const Face& face, Point p) {
    // The cross product is zero or more when the point lies on the inner side of an edge. For the
    // edge (0,0) to (1,0) and the point (0,1) it is 1, so the point below is inside. Points on an
    // edge count as inside, which leaves no gap between neighbouring faces.
    for (int i = 0; i < 4; ++i) {
        Point a = face[i], b = face[(i + 1) % 4];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> WindowIcon::Pixels(int size) {
    const float centreX = size * 0.5f, centreY = size * 0.5f;
    const float radius = size * 0.46f;
    // Half the width of a hexagon standing on a corner. At size 64 the radius is 29.44 and this is
    // about 25.5.
    const float side = radius * std::cos(30.0f * 3.14159265f / 180.0f);
    const Point top{centreX, centreY - radius}, bottom{centreX, centreY + radius};
    const Point upperRight{centreX + side, centreY - radius * 0.5f}, lowerRight{centreX + side, centreY + radius * 0.5f};
    const Point upperLeft{centreX - side, centreY - radius * 0.5f}, lowerLeft{centreX - side, centreY + radius * 0.5f};
    const Point centre{centreX, centreY};

    // All three faces share the centre corner, and each takes the colour at the same index below.
    const std::array<Face, 3> faces = {Face{top, upperRight, centre, upperLeft},
                                       Face{centre, upperRight, lowerRight, bottom},
                                       Face{upperLeft, centre, bottom, lowerLeft}};
    const std::array<std::array<float, 3>, 3> colours = {{{250, 214, 165}, {214, 132, 122}, {240, 166, 140}}};

    constexpr int samples = 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float rgb[3] = {0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the middles of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    Point p{x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples};
                    for (std::size_t f = 0; f < faces.size(); ++f) {
                        if (!Inside(faces[f], p)) continue;
                        for (int c = 0; c < 3; ++c) rgb[c] += colours[f][c];
                        ++covered;
                        // The first face that holds a sample takes it, so one on a shared edge
                        // counts once and `covered` stays at 16 or less.
                        break;
                    }
                }
            }
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            if (covered == 0) continue;
            // Divided by the hits and not by 16, so edge pixels keep the full face colour and only
            // alpha fades: 8 hits give alpha 127.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(rgb[c] / covered);
            out[3] = static_cast<std::uint8_t>(255 * covered / (samples * samples));
        }
    }
    return pixels;
}

}  // namespace jorvel

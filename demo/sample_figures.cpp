// The sprites of the samples: monsters in palette colours, and an item of
// 16 colours.

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing.hpp"
#include "sample_art.hpp"

namespace demo {

namespace {

using draw::pixel;
using draw::shadedEllipse;

// Fills the triangle a, b, c with one colour.
void triangle(Picture& picture, double ax, double ay, double bx, double by, double cx, double cy, std::uint8_t c) {
    // side gives the cross product of q−p and (x,y)−p; its sign tells which side of the line from
    // p to q the point lies on, and it is zero on the line.
    auto side = [](double px, double py, double qx, double qy, double x, double y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Every pixel centre in the picture is tested. A pixel is filled when all three signs
            // agree, either all at least 0 or all at most 0, so either winding of a, b, c works
            // and centres on an edge count as inside.
            const double px = x + 0.5, py = y + 0.5;
            const double d1 = side(ax, ay, bx, by, px, py), d2 = side(bx, by, cx, cy, px, py), d3 = side(cx, cy, ax, ay, px, py);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) pixel(picture, x, y) = c;
        }
}

// The rectangle includes both corners, and pixels outside the picture are skipped, so callers may
// pass corners past the edge.
void box(Picture& picture, int x0, int y0, int x1, int y1, std::uint8_t c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (draw::inside(picture, x, y)) pixel(picture, x, y) = c;
}

// A glowing eye: gold with a red middle.
void eye(Picture& picture, double cx, double cy) {
    shadedEllipse(picture, cx, cy, 4.2, 3.2, Hue::Gold, 9, 15);
    // The red middle is a 2 x 2 square ending at the truncated centre: the eye at (17, 27) gets
    // pixels x 16 to 17 and y 26 to 27.
    box(picture, static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, static_cast<int>(cx), static_cast<int>(cy),
        colour(Hue::Red, 11));
}

// A horn curving up and outward from its root, thinning to a point.
void horn(Picture& picture, double rootX, double rootY, double side) {
    // t runs from 0 toward 1 in steps of 0.02. Horizontally the curve moves outward by 2 + 5t −
    // 3t², which peaks at about 4.08 when t is 5/6 and ends at 4 when t is 1, while the horn rises
    // 15 units and its radius shrinks from 3.9 to 0.5.
    for (double t = 0; t <= 1; t += 0.02) {
        const double x = rootX + side * (2 + 5 * t - 3 * t * t), y = rootY - 15 * t;
        const double r = 3.4 * (1 - t) + 0.5;
        for (int py = static_cast<int>(y - r); py <= static_cast<int>(y + r); ++py)
            for (int px = static_cast<int>(x - r); px <= static_cast<int>(x + r); ++px) {
                const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                // The shade depends on where the pixel lies across the horn: left of the centre it
                // is 14, up to half the radius right of it 12, and beyond that 9.
                if (dx * dx + dy * dy <= r * r && draw::inside(picture, px, py))
                    pixel(picture, px, py) = colour(Hue::Skin, dx < 0 ? 14 : dx < r / 2 ? 12 : 9);
            }
    }
}

struct Pose {
    // All positions are in pixels of the 48 x 60 picture; mouthOpen is the mouth's vertical
    // half-height.
    double armY;      // where the arms' middles are
    double clawY;     // their claws' tips
    double leftFootX, leftFootY, rightFootX, rightFootY;
    double mouthOpen;
};

// A round brown monster with horns, glowing eyes and a toothy mouth.
Picture hornedMonster(const Pose& pose) {
    // Later shapes overwrite earlier ones: feet, then claws, arms and horns, body, belly, eyes,
    // brows and mouth, so the body hides the arms' inner halves.
    Picture picture = draw::blank(48, 60);
    shadedEllipse(picture, pose.leftFootX, pose.leftFootY, 6.5, 4, Hue::Brown, 2, 8);
    shadedEllipse(picture, pose.rightFootX, pose.rightFootY, 6.5, 4, Hue::Brown, 2, 8);
    for (double side : {-1.0, 1.0}) {
        // The arm centres land at x 6 and x 42.
        const double armX = 24 + side * 18;
        // There are three claws per arm at k = −2, 0 and 2. Each is a triangle with a 2-pixel base
        // at armY and a tip at clawY, shifted by 1.5k, so the tips splay to armX−3, armX and
        // armX+3.
        for (double k : {-2.0, 0.0, 2.0})
            triangle(picture, armX + k - 1, pose.armY, armX + k + 1, pose.armY, armX + k * 1.5, pose.clawY,
                     colour(Hue::Skin, 13));
        shadedEllipse(picture, armX, pose.armY, 5, 8, Hue::Brown, 2, 11);
        // The horn roots sit at x 14 and x 34, y 18; side mirrors the curve outward on each side.
        horn(picture, 24 + side * 10, 18, side);
    }
    shadedEllipse(picture, 24, 34, 18, 21, Hue::Brown, 2, 13);
    shadedEllipse(picture, 24, 42, 10, 10, Hue::Skin, 3, 10);
    eye(picture, 17, 27);
    eye(picture, 31, 27);
    for (double side : {-1.0, 1.0})
        triangle(picture, 24 + side * 2, 22.5, 24 + side * 12, 20, 24 + side * 12, 22.5, colour(Hue::Brown, 1));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // The mouth is an ellipse centred at (24, 36) with a half-width of 8. Rows within 2 of
            // its top or bottom become teeth except in every third column, which stays red. For
            // mouthOpen 3 the ellipse covers rows 33 to 38, the teeth fill rows 33, 34 and 38, and
            // rows 35 to 37 stay red.
            const double dx = (x + 0.5 - 24) / 8, dy = (y + 0.5 - 36) / pose.mouthOpen;
            if (dx * dx + dy * dy > 1) continue;
            const bool tooth = (y < 36 - pose.mouthOpen + 2 || y > 36 + pose.mouthOpen - 2) && x % 3 != 0;
            pixel(picture, x, y) = tooth ? colour(Hue::Grey, 14) : colour(Hue::Red, 3);
        }
    draw::outline(picture);
    // A left offset of 24 is half the 48-pixel width; a top of 56 lies between the feet's centres
    // at y 55 and y 56 and the picture's bottom.
    picture.left = 24;
    picture.top = 56;
    return picture;
}

// A round green monster in a grey helmet with a red visor, holding a gun.
Picture helmetedMonster() {
    Picture picture = draw::blank(40, 56);
    box(picture, 12, 44, 17, 53, colour(Hue::Olive, 5));
    box(picture, 23, 44, 28, 53, colour(Hue::Olive, 6));
    box(picture, 11, 51, 18, 54, colour(Hue::Brown, 3));
    box(picture, 22, 51, 29, 54, colour(Hue::Brown, 4));
    shadedEllipse(picture, 20, 32, 15, 17, Hue::Green, 2, 12);
    // The dome is drawn on a separate blank picture and copied only where it is nonzero and only
    // in rows 0 to 22, so its lower half never covers the face below the visor.
    Picture helmet = draw::blank(40, 56);
    shadedEllipse(helmet, 20, 21, 14, 12, Hue::Grey, 3, 14);
    for (int y = 0; y <= 22; ++y)
        for (int x = 0; x < 40; ++x)
            if (helmet.at(x, y) != 0) pixel(picture, x, y) = helmet.at(x, y);
    // The visor runs across x 9 to 31 in rows 22 to 24: a grey rim, then red that is brighter (14)
    // over x 16 to 24, then darker red.
    for (int x = 9; x <= 31; ++x) {
        pixel(picture, x, 22) = colour(Hue::Grey, 2);
        pixel(picture, x, 23) = colour(Hue::Red, x >= 16 && x <= 24 ? 14 : 10);
        pixel(picture, x, 24) = colour(Hue::Red, 6);
    }
    // The gun barrel spans x 24 to 39 and y 34 to 38 with a lighter top row; a grip hangs below it
    // and a hand ellipse is drawn over it.
    box(picture, 24, 34, 39, 38, colour(Hue::Grey, 6));
    box(picture, 24, 34, 39, 34, colour(Hue::Grey, 10));
    box(picture, 27, 39, 30, 43, colour(Hue::Brown, 4));
    shadedEllipse(picture, 27, 37, 4, 3.5, Hue::Skin, 4, 12);
    draw::outline(picture);
    picture.left = 20;
    picture.top = 52;
    return picture;
}

}  // namespace

std::vector<NamedPicture> monsterSprites() {
    // TROOA1 holds its arms at 36 with claws down at 47, its feet level at 55 and its mouth at 3;
    // TROOB1 raises its arms to 22 with claws up at 11, puts its feet at 56 and 53, and opens its
    // mouth to 5.
    return {
        {"TROOA1", hornedMonster({36, 47, 17, 55, 31, 55, 3})},
        {"TROOB1", hornedMonster({22, 11, 15, 56, 33, 53, 5})},
        {"POSSA1", helmetedMonster()},
    };
}

Texture potionSprite() {
    constexpr int kW = 20, kH = 26;
    Picture shades = draw::blank(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The glass is an ellipse centred at (10, 17) with radii 9 and 8.5, its local colour 1
            // plus bulgeLight scaled by 10 and rounded. The neck covers x 7 to 12 in rows 4 to 9,
            // colour 8 on its two left columns and 5 elsewhere. The cork covers rows 0 to 3,
            // colour 13 for x 11 to 13, 14 for x 8 to 10 and 15 for x 6 to 7.
            const double dx = (x + 0.5 - 10) / 9, dy = (y + 0.5 - 17) / 8.5;
            int local = 0;
            if (dx * dx + dy * dy <= 1) local = 1 + static_cast<int>(std::lround(draw::bulgeLight(dx, dy) * 10));
            else if (x >= 7 && x <= 12 && y >= 4 && y <= 9) local = x <= 8 ? 8 : 5;
            else if (x >= 6 && x <= 13 && y <= 3) local = 13 + std::min(2, (13 - x) / 3);
            pixel(shades, x, y) = static_cast<std::uint8_t>(local);
        }
    // Five pixels of colour 12 are set down the glass's left edge.
    for (auto [x, y] : {std::pair{5, 13}, {4, 14}, {4, 15}, {4, 16}, {5, 12}}) pixel(shades, x, y) = 12;
    // The rim test reads this copy, so it sees the shape as drawn before any rim pixel is set.
    const Picture before = shades;
    for (int y = 0; y < kH; ++y)  // a dark rim round the glass and the cork
        for (int x = 0; x < kW; ++x) {
            if (before.at(x, y) == 0) continue;
            auto clear = [&](int nx, int ny) { return !draw::inside(before, nx, ny) || before.at(nx, ny) == 0; };
            // A filled pixel whose four-neighbour is empty or off the picture becomes rim: cork
            // colours 13 to 15 turn to 13, and every other colour turns to 1.
            if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
                pixel(shades, x, y) = before.at(x, y) >= 13 ? 13 : 1;
        }
    // A left offset of 10 is half the width; a top of 24 is two rows above the bottom.
    shades.left = kW / 2;
    shades.top = kH - 2;

    // Local 0 keeps palette index 0, as the value-initialised array gives. Locals 1 to 12 take the
    // listed Sky shades, which skip 2, 13 and 14, and locals 13 to 15 take Brown shades 3, 7 and
    // 11.
    std::array<std::uint8_t, 16> colours{};
    const int sky[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};
    for (int k = 0; k < 12; ++k) colours[static_cast<std::size_t>(k + 1)] = colour(Hue::Sky, sky[k]);
    for (int k = 0; k < 3; ++k) colours[static_cast<std::size_t>(13 + k)] = colour(Hue::Brown, 3 + 4 * k);
    return {"BON1A0", shades, {colours}};
}

}  // namespace demo

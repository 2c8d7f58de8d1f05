// The fighters that do not walk on two legs: four-legged beasts (the dragon among them),
// many-legged crawlers and serpents.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forge/gfx/pack_parts.h"

namespace gfx::parts {
namespace {

// ---------------------------------------------------------------------------------------------
// Beasts on four legs (the dragon among them)

struct BPose {
    // Angles in the table are degrees. dx slides the whole beast sideways, legs included, and a
    // positive pitch raises the front end.
    double dx, pitch;
    double legs[4][2]; // far hind, far front, near hind, near front: angle from down, knee bend
    // neck and head are angles in degrees, and the head also takes on a quarter of the neck's
    // angle. jaw is a share of the full opening, 1.0 being 36 degrees, or 32 for the dragon. A
    // larger tail value lifts the tip higher. wing goes to the wing drawing, and above 0.6 it also
    // brings out the near wing.
    double neck, head, jaw, tail, wing;
};

// The row number is the frame number, so the order of the rows is fixed: the drawing code tests
// for frames 4 (strike) and 5 (casting) by number. The crawler and serpent tables keep the same
// order.
constexpr std::array<BPose, kFighterFrames> kBeastPoses = {{
    {0, 0, {{14, -40}, {-4, 12}, {22, -46}, {4, 8}}, 38, -8, 0.05, 18, 0.25},      // standing
    {-4, -7, {{34, -78}, {-22, 44}, {40, -82}, {-16, 40}}, 12, 6, 0.4, -12, 0.05}, // guarding
    {-12, 14, {{6, -30}, {20, 36}, {12, -36}, {34, 30}}, 64, -36, 0.7, 44, 0.9},   // hurt
    {-6, 26, {{36, -70}, {42, 60}, {44, -76}, {58, 52}}, 46, -6, 0.55, 30, 1.0},   // swing: rearing
    {18, -8, {{-26, -24}, {54, -6}, {-18, -30}, {66, -12}}, 14, 8, 1.0, 2, 0.5},   // strike: lunge
    {0, 10, {{22, -52}, {-6, 6}, {28, -56}, {2, 6}}, 70, -44, 0.75, 34, 0.9},      // casting: a howl
    {6, 0, {{-30, -26}, {44, -12}, {-40, -18}, {56, -22}}, 24, 0, 0.3, 8, 0.7},    // running
}};

} // namespace

// A soft limb along a path: its outline at half-width `half(t)` (t 0 at the root, 1 at the tip),
// a round tip, filled in one lit shade, no segments showing.
template <typename HalfWidth>
void SoftLimb(cairo_t* cr, const std::vector<V>& path, HalfWidth half, Rgb col, double shade) {
    const std::size_t n = path.size();
    // One point gives no direction and would divide zero by zero below; with no points n - 1 would
    // wrap round, as it is unsigned.
    if (n < 2) return;
    std::vector<V> left, right;
    for (std::size_t k = 0; k < n; ++k) {
        // The direction at a point runs from its neighbour before to its neighbour after, so the
        // outline turns evenly at bends. At either end the missing neighbour is replaced by the
        // point itself.
        const V d = Norm(path[std::min(k + 1, n - 1)] - path[k == 0 ? 0 : k - 1]);
        const double w = half(static_cast<double>(k) / static_cast<double>(n - 1));
        left.push_back(path[k] + Perp(d) * w);
        right.push_back(path[k] - Perp(d) * w);
    }
    // The outline is one closed loop: up the left side from root to tip, round the tip, and back
    // down the right side.
    MoveTo(cr, left[0]);
    for (std::size_t k = 1; k < n; ++k)
        LineTo(cr, left[k]);
    const V tip = path[n - 1];
    const V d = Norm(path[n - 1] - path[n - 2]);
    const double w = half(1.0);
    // Handles of 1.3 half-widths push the curve 0.75 * 1.3 = 0.975 half-widths past the last
    // point, which is close to a half circle.
    CurveTo(cr, left[n - 1] + d * (w * 1.3), right[n - 1] + d * (w * 1.3), right[n - 1]);
    // The test comes before the decrement, so the body first sees n - 2 and last sees 0 without
    // the unsigned counter wrapping inside the loop. right[n - 1] is skipped because the tip curve
    // already ended there.
    for (std::size_t k = n - 1; k-- > 0;)
        LineTo(cr, right[k]);
    cairo_close_path(cr);
    ShadePath(cr, col, tip - V{w, w * 2}, path[0] + V{w, w}, shade, 1.3);
}

// The geometry of a beast in one frame: its body axis and size, and where each leg's joints are.
struct BeastFrame {
    // Both are references. The pose lives in the constant table, but the look belongs to the
    // caller, so a BeastFrame must not outlive the FighterLook it was made from.
    const FighterLook& L;
    const BPose& P;
    int frame;
    bool dragon;
    double bodyLen, R, legW, pitch;
    // These points, and the joints below, are stored after the lift, in picture coordinates where
    // y grows downwards and the feet stand near y = 0.
    V axis, centre, hip, shoulder;
    // All three arrays use the leg order of BPose::legs: far hind, far front, near hind, near
    // front.
    V attach[4], knee[4], foot[4];
};
constexpr double kFar = 0.33; // the shade of the far side

// Builds the skeleton around a body centred on the origin, finds the lowest foot, then shifts
// everything by one offset so that this foot stands on the ground. Changing an angle in the table
// therefore moves the body up or down rather than sinking a paw. The frame number is used as an
// index unchecked, so it must lie inside the table.
BeastFrame PoseBeast(const FighterLook& L, int frame) {
    const BPose& P = kBeastPoses[static_cast<std::size_t>(frame)];
    const bool dragon = L.longNeck;
    const double bodyLen = dragon ? 74 : 66;
    const double R = (dragon ? 22 : 19) * L.bulk;
    const double upper = (dragon ? 26 : 25) * L.legLength, lowerL = (dragon ? 25 : 25) * L.legLength;
    const double legW = (dragon ? 11 : 8.5) * L.bulk;
    // The dragon stands half upright, its chest raised.
    const double pitch = P.pitch * (dragon ? 0.8 : 1.0) + (dragon ? 18 : 0);

    // Body points before lifting it onto its legs.
    const V axis = Ahead(pitch);
    const V down = Perp(axis) * -1.0; // towards the belly
    const V belly{-down.x, -down.y};
    (void)belly;
    // The two minus signs cancel, so hip and shoulder sit at the ends of the axis, both moved by
    // 0.35 R along Perp(axis).
    const V hip0 = axis * (-bodyLen / 2) + Perp(axis) * (-R * 0.35) * -1.0;
    const V sh0 = axis * (bodyLen / 2) + Perp(axis) * (-R * 0.35) * -1.0;
    // The far legs start 3 units further back than the near ones. The order has to match P.legs,
    // which the loop below reads with the same index.
    const V attach0[4] = {hip0 + V{-3, 0}, sh0 + V{-3, 0}, hip0, sh0};
    // With y growing downwards the lowest foot has the largest y, so the search starts from a huge
    // negative value.
    double lowest = -1e9;
    V knee[4], foot[4];
    for (int i = 0; i < 4; ++i) {
        const double a = P.legs[i][0], k = P.legs[i][1];
        knee[i] = attach0[i] + Down(a) * upper;
        // The knee bend is added to the thigh's angle, not measured from the vertical: the
        // standing far hind leg has 14 and -40, so its shin hangs at -26 degrees.
        foot[i] = knee[i] + Down(a + k) * lowerL;
        lowest = std::max(lowest, foot[i].y);
    }
    // Puts the lowest foot joint half a leg width above y = 0, because the paw has thickness: its
    // ellipse reaches 0.05 + 0.42 * 0.8 = 0.386 leg widths below the joint. Feet that were higher
    // stay off the ground by the same difference as before.
    const V lift{P.dx, -lowest - legW * 0.5};
    V attach[4];
    for (int i = 0; i < 4; ++i) {
        attach[i] = attach0[i] + lift;
        knee[i] = knee[i] + lift;
        foot[i] = foot[i] + lift;
    }
    // The body centre was the origin until now, so the offset is itself the new centre.
    const V centre = lift;
    const V hip = hip0 + lift, shoulder = sh0 + lift;

    // The values follow the declaration order of the fields, so a new field in BeastFrame must be
    // added here at the same place. The three arrays start zeroed and are filled by the loop,
    // since one array cannot initialise another.
    BeastFrame B{L, P, frame, dragon, bodyLen, R, legW, pitch, axis, centre, hip, shoulder, {}, {}, {}};
    for (int i = 0; i < 4; ++i) {
        B.attach[i] = attach[i];
        B.knee[i] = knee[i];
        B.foot[i] = foot[i];
    }
    return B;
}

// Leg i (0 far hind, 1 far front, 2 near hind, 3 near front): thigh, shin, paw and claws.
// Leg i (0 far hind, 1 far front, 2 near hind, 3 near front): one smooth limb from a rounded
// haunch or shoulder, narrowing through the knee to the paw, and the claws.
void BeastLeg(cairo_t* cr, const BeastFrame& B, int i, double shade) {
    const FighterLook& L = B.L;
    const double legW = B.legW;
    // Even numbers are hind legs and odd ones front legs, for the far and the near side alike.
    const bool hind = i % 2 == 0;
    const V a = B.attach[i], k = B.knee[i], f = B.foot[i];
    const V d1 = Norm(k - a), d2 = Norm(f - k);
    // At the knee both segments share one averaged normal, so thigh and shin meet at the same two
    // points and no notch opens. The sharpest bend in the table is 82 degrees; near 180 the two
    // normals would cancel and leave no direction.
    const V n1 = Perp(d1), n2 = Perp(d2), nk = Norm(n1 + n2);
    const double l1 = Len(k - a), l2 = Len(f - k);
    // Half-widths. With a leg width of 8.5 a hind leg starts at about 8.1, a front leg at 6.4, and
    // both narrow to 3.9 at the knee and 3.1 at the paw.
    const double top = legW * (hind ? 0.95 : 0.75), atKnee = legW * 0.46, atPaw = legW * 0.36;
    MoveTo(cr, a + n1 * top);
    CurveTo(cr, a + n1 * top + d1 * (l1 * 0.45), k + nk * atKnee - d1 * (l1 * 0.3), k + nk * atKnee);
    CurveTo(cr, k + nk * atKnee + d2 * (l2 * 0.35), f + n2 * atPaw - d2 * (l2 * 0.35), f + n2 * atPaw);
    LineTo(cr, f - n2 * atPaw);
    CurveTo(cr, f - n2 * atPaw - d2 * (l2 * 0.35), k - nk * atKnee + d2 * (l2 * 0.35), k - nk * atKnee);
    CurveTo(cr, k - nk * atKnee - d1 * (l1 * 0.3), a - n1 * (top * 1.12) + d1 * (l1 * 0.45), a - n1 * top);
    // Closes the top with a bulge that rises 0.75 * 1.2 = 0.9 of the top half-width beyond the
    // joint, which makes the rounded haunch or shoulder.
    CurveTo(cr, a - n1 * top - d1 * (top * 1.2), a + n1 * top - d1 * (top * 1.2), a + n1 * top);
    cairo_close_path(cr);
    ShadePath(cr, L.skin, a - V{top, top}, f + V{atPaw, 0}, shade, 1.3);
    // the paw, a little ahead of the shin, and its claws
    cairo_save(cr);
    cairo_translate(cr, f.x + legW * 0.35, f.y + legW * 0.05);
    cairo_scale(cr, 1.45, 0.8);
    cairo_arc(cr, 0, 0, legW * 0.42, 0, 2 * M_PI);
    // Cairo does not keep the path in its saved state, so the ellipse survives the restore while
    // the uneven scale is dropped. Shading it before the restore would stretch the outline as
    // well.
    cairo_restore(cr);
    ShadePath(cr, Darker(L.skin, 0.12), f - V{legW, legW}, f + V{legW, legW}, shade, 1.1);
    for (int c = 0; c < 2; ++c) {
        // The beast faces right, so the claws start 0.55 and 0.83 leg widths ahead of the foot
        // joint.
        const V t = f + V{legW * (0.55 + 0.28 * c), legW * 0.28};
        MoveTo(cr, t);
        LineTo(cr, t + V{3.5, 2});
        cairo_set_source_rgb(cr, 0.93, 0.9, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// Runs a spline backwards from the rump and raises its points more and more towards the tip, so
// P.tail bends the tail instead of turning it stiffly. The tip height relative to the root is -20
// - 0.8 t: -55.2 for the hurt pose with 44, -10.4 for guarding with -12. DrawBeast paints the body
// later, over the root.
void BeastTail(cairo_t* cr, const BeastFrame& B) {
    const FighterLook& L = B.L;
    const BPose& P = B.P;
    const bool dragon = B.dragon;
    const double R = B.R;
    const V axis = B.axis, hip = B.hip;
    const V root = hip + axis * (-R * 0.6);
    const double t = P.tail;
    const double len = dragon ? 1.25 : 1.0;
    const std::vector<V> pts = {root, root + V{-18 * len, 4 - t * 0.2}, root + V{-34 * len, -6 - t * 0.5},
                                root + V{-46 * len, -20 - t * 0.8}};
    const auto path = Spline(pts, 7);
    // The dragon never gets the brush, even when its look asks for one. The brush's half-width is
    // 2.6 at the root, about 8 at two thirds of the length and about 7.6 from four fifths on,
    // where the min() holds it steady.
    if (L.bushyTail && !dragon) {
        // a brush: thin at the root, full in the middle, a pale tip
        SoftLimb(
            cr, path, [](double u) { return 2.6 + 5.4 * std::sin(std::min(u * 1.25, 1.0) * M_PI * 0.62); },
            L.skin, 0.05);
        cairo_arc(cr, path.back().x, path.back().y, 5.5, 0, 2 * M_PI);
        SetRgb(cr, Lighter(L.belly, 0.1));
        cairo_fill(cr);
    } else {
        TaperedTube(cr, path, dragon ? 13 : 6, dragon ? 2.5 : 2, L.skin, 0.05, dragon);
        if (dragon) {
            const V tip = path.back();
            // The direction is taken over the last two steps of the spline, so the blade follows
            // the general line of the tail end.
            const V d = Norm(path.back() - path[path.size() - 3]);
            const V p = Perp(d);
            MoveTo(cr, tip - d * 2);
            LineTo(cr, tip + p * 9 - d * 6);
            LineTo(cr, tip + d * 14);
            LineTo(cr, tip - p * 9 - d * 6);
            cairo_close_path(cr);
            ShadePath(cr, L.trim, tip - V{8, 8}, tip + V{8, 8});
        }
    }
    if (L.spikes) {
        // Adding to k instead of subtracting from size() keeps the unsigned test from wrapping on
        // a short path. It also keeps path[k + 1] valid and leaves the tip free of spikes.
        for (std::size_t k = 3; k + 2 < path.size(); k += 4) {
            const V a = path[k];
            const V d = Norm(path[k + 1] - path[k - 1]);
            // The perpendicular swaps sides when the path turns from leftwards to rightwards;
            // choosing the sign by d.x keeps the spikes on the same side of the tail.
            const V up = Perp(d) * ((d.x < 0) ? 1.0 : -1.0);
            MoveTo(cr, a - d * 3);
            LineTo(cr, a + up * 10);
            LineTo(cr, a + d * 3);
            cairo_close_path(cr);
            ShadePath(cr, L.trim, a, a + up * 10, 0.1, 1);
        }
    }
}

// The body along its axis, its pattern and what grows on its back; the near wing and legs.
void BeastBody(cairo_t* cr, const BeastFrame& B) {
    const FighterLook& L = B.L;
    const int frame = B.frame;
    const double R = B.R, bodyLen = B.bodyLen, pitch = B.pitch;
    const V centre = B.centre;
    // Body.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // From here x runs along the body towards the chest and y towards the belly. The angle is
    // negated because a positive cairo rotation turns clockwise on a canvas whose y grows
    // downwards, while a positive pitch lifts the front.
    cairo_rotate(cr, -pitch * kDeg);
    const double hl = bodyLen / 2;
    MoveTo(cr, {-hl - R * 0.2, -R * 0.88});
    CurveTo(cr, {-hl * 0.3, -R * 0.95}, {hl * 0.2, -R * 0.85}, {hl - R * 0.1, -R * 1.08});
    CurveTo(cr, {hl + R * 0.7, -R * 1.1}, {hl + R * 1.1, -R * 0.1}, {hl + R * 0.85, R * 0.35});
    CurveTo(cr, {hl + R * 0.6, R * 0.95}, {hl * 0.4, R * 0.9}, {0, R * 0.7});
    CurveTo(cr, {-hl * 0.5, R * 0.65}, {-hl, R * 1.0}, {-hl - R * 0.6, R * 0.6});
    CurveTo(cr, {-hl - R * 1.15, R * 0.3}, {-hl - R * 1.0, -R * 0.75}, {-hl - R * 0.2, -R * 0.88});
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -R, 0, R);
    const Rgb top = Lighter(L.skin, 0.22), bot = Mix(L.skin, L.belly, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, L.skin.r, L.skin.g, L.skin.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bot.r, bot.g, bot.b);
    FillWith(cr, g, true);
    cairo_save(cr);
    // Confines the markings to the silhouette. The clip matters most for the cairo_paint below,
    // which would otherwise tint the whole picture. The inner save and restore end it before the
    // spikes and flames, which stand outside the silhouette.
    cairo_clip_preserve(cr);
    if (L.stripes || L.spots) {
        // Seeded from the look and not from the frame, so the spots keep their places on the body
        // from one frame to the next.
        Random rng(L.seed * 13 + 5);
        for (int k = 0; k < (L.stripes ? 7 : 14); ++k) {
            // Seven stripes or fourteen spots spread over nearly the same length. For a body of 66
            // with R = 19 the step is 85 / 6.5, about 13, for stripes and 85 / 13, about 6.5, for
            // spots.
            const double x = -hl - R * 0.6 + k * (L.stripes ? (bodyLen + R) / 6.5 : (bodyLen + R) / 13.0);
            if (L.stripes) {
                MoveTo(cr, {x, -R * 1.2});
                CurveTo(cr, {x + 6, -R * 0.4}, {x - 4, 0}, {x + 3, R * 0.3});
                SetRgb(cr, Darker(L.skin, 0.55), 0.8);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            } else {
                cairo_arc(cr, x + rng.Range(-3, 3), rng.Range(-R * 0.7, R * 0.3), rng.Range(2.5, 4.5), 0,
                          2 * M_PI);
                SetRgb(cr, Darker(L.skin, 0.5), 0.8);
                cairo_fill(cr);
            }
        }
    }
    cairo_pattern_t* shade = cairo_pattern_create_linear(-hl - R, -R, hl + R, R);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.22);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this gives up just the one
    // taken at creation.
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    SetRgb(cr, Outline(L.skin));
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
    // Fire takes precedence: a look with both fire and spikes gets flames on its back and no
    // spikes there.
    if (L.spikes || L.fire) {
        for (int k = 0; k < 6; ++k) {
            // Six places from the rear end to the front end of the axis; for a length of 66 they
            // lie at -33, -19.8 and so on up to 33.
            const double x = -hl + k * bodyLen / 5.0;
            if (L.fire) {
                // The size cycles through 16, 21 and 26 with place and frame together, so the
                // flames flicker as the frame changes. Place 4 in frame 1 gives 5 % 3 = 2, hence
                // 26.
                Flame(cr, {x, -R * 0.85}, Norm({-0.35, -1}), 16 + (k + frame) % 3 * 5, 5);
            } else {
                MoveTo(cr, {x - 4, -R * 0.9});
                LineTo(cr, {x - 2, -R * 0.9 - 11});
                LineTo(cr, {x + 4, -R * 0.9});
                cairo_close_path(cr);
                ShadePath(cr, L.trim, {x, -R * 1.5}, {x, -R * 0.8}, 0, 1);
            }
        }
    }
    cairo_restore(cr);
}

// The neck; returns where the head sits on it.
V BeastNeck(cairo_t* cr, const BeastFrame& B) {
    const FighterLook& L = B.L;
    const BPose& P = B.P;
    const bool dragon = B.dragon;
    const double R = B.R, bodyLen = B.bodyLen, pitch = B.pitch;
    const V axis = B.axis, centre = B.centre;
    const double hl = bodyLen / 2;
    const V neckBase = centre + axis * (hl - R * 0.1) + Perp(axis) * (R * 0.45);
    const double neckLen = dragon ? 62 : 22;
    // The neck follows half of the body's pitch. A casting dragon has a pitch of 10 * 0.8 + 18 =
    // 26, so its neck stands at 70 + 13 + 14 = 97 degrees, just past upright; another beast gets
    // 70 + 5 = 75.
    const V headBase = neckBase + Ahead(P.neck + pitch * 0.5 + (dragon ? 14 : 0)) * neckLen;
    if (dragon) {
        // The middle point takes its own angle, without the body's pitch, which gives the long
        // neck a curve instead of a straight line.
        const V mid = neckBase + Ahead(P.neck + 25) * (neckLen * 0.55);
        auto path = Spline({neckBase, mid, headBase}, 10);
        TaperedTube(cr, path, R * 0.75, R * 0.48, L.skin, 0, true);
        if (L.spikes) {
            for (std::size_t k = 2; k + 1 < path.size(); k += 4) {
                const V a = path[k];
                const V d = Norm(path[k + 1] - path[k - 1]);
                const V up = Perp(d) * -1.0;
                MoveTo(cr, a + up * (R * 0.5) - d * 3);
                LineTo(cr, a + up * (R * 0.5 + 9) - d * 4);
                LineTo(cr, a + up * (R * 0.5) + d * 3);
                cairo_close_path(cr);
                ShadePath(cr, L.trim, a, a + up * 12, 0, 1);
            }
        }
    } else {
        // a thick neck that widens into the shoulders
        const V towardsBody = centre + axis * (hl * 0.55) + Perp(axis) * (R * 0.2);
        // The limb starts well inside the body, which is painted over it afterwards, and narrows
        // from 0.95 R at that end to 0.6 R at the head.
        SoftLimb(
            cr, Spline({towardsBody, neckBase, headBase}, 6), [R](double t) { return R * (0.95 - 0.35 * t); },
            L.skin, 0);
        if (L.mane) {
            for (int k = 0; k < 11; ++k) {
                // Eleven tufts in steps of 24 degrees run from 130 to 370. With y downwards that
                // goes from below the back of the head, over the top, to just under the muzzle
                // line, leaving the throat side open.
                const double a = (130 + k * 24) * kDeg;
                const V d{std::cos(a), std::sin(a)};
                const V b = headBase + V{-4, 2};
                MoveTo(cr, b + Perp(d) * 6);
                LineTo(cr, b + d * (R * 1.3 + (k % 2) * 5));
                LineTo(cr, b - Perp(d) * 6);
                cairo_close_path(cr);
                ShadePath(cr, L.hair, b, b + d * R, 0.05 * (k % 2), 1);
            }
        }
    }
    // DrawBeast holds on to this point, because the head is painted last, long after the neck.
    return headBase;
}

// Works in a frame with its origin at the head's base, x along the muzzle and y downwards. Ears,
// horns and lower jaw come before the skull so that it covers their roots; teeth, tusks, nose and
// eye follow on top.
void BeastHead(cairo_t* cr, const BeastFrame& B, V headBase) {
    const FighterLook& L = B.L;
    const BPose& P = B.P;
    const bool dragon = B.dragon;
    const int frame = B.frame;
    const double far = kFar;
    // The square root lets the head grow more slowly than the body: a bulk of 1.44 makes the body
    // 1.44 times as thick but the head 1.2 times as large.
    const double hr = (dragon ? 15 : 11.5) * std::sqrt(L.bulk);
    const double sn = (dragon ? 26 : 18) * L.snout;
    cairo_save(cr);
    cairo_translate(cr, headBase.x, headBase.y);
    // A positive sum turns the muzzle up. Standing gives -8 + 38 * 0.25 = 1.5 degrees, almost
    // level.
    cairo_rotate(cr, -(P.head + P.neck * 0.25) * kDeg);
    if (L.ears && !dragon) {
        for (int e = 0; e < 2; ++e) {
            const double ox = -hr * (0.45 + 0.35 * e);
            MoveTo(cr, {ox - 4, -hr * 0.6});
            LineTo(cr, {ox - 7, -hr * 1.65});
            LineTo(cr, {ox + 5, -hr * 0.7});
            cairo_close_path(cr);
            ShadePath(cr, L.skin, {ox, -hr * 1.5}, {ox, -hr * 0.6}, e == 0 ? 0 : far);
        }
    }
    if (L.horns || dragon) {
        Horn(cr, {-hr * 0.5, -hr * 0.7}, Norm({-1, -0.5}), hr * 1.6, hr * 0.28, Hex(0xE7DCC0));
        Horn(cr, {-hr * 0.1, -hr * 0.8}, Norm({-0.9, -0.75}), hr * 1.4, hr * 0.26, Hex(0xF3EAD3));
    }
    const double jawA = P.jaw * (dragon ? 32 : 36);
    // Lower jaw.
    cairo_save(cr);
    cairo_translate(cr, hr * 0.1, hr * 0.35);
    // The origin is now the hinge, and a positive angle swings the front of the jaw down. The
    // lower teeth are drawn inside this frame and so turn with the jaw.
    cairo_rotate(cr, jawA * kDeg);
    MoveTo(cr, {-hr * 0.3, -hr * 0.1});
    LineTo(cr, {hr * 0.4 + sn * 0.92, -hr * 0.05});
    CurveTo(cr, {hr * 0.5 + sn, hr * 0.15}, {hr * 0.4 + sn * 0.8, hr * 0.4}, {hr * 0.2 + sn * 0.6, hr * 0.4});
    LineTo(cr, {-hr * 0.3, hr * 0.45});
    cairo_close_path(cr);
    ShadePath(cr, Mix(L.skin, L.belly, 0.5), {0, -hr * 0.1}, {sn, hr * 0.4}, 0.12);
    // The standing pose, at 0.05, is the one row that keeps its mouth shut and its teeth hidden.
    // The upper row further down uses the same limit and must change with it.
    if (P.jaw > 0.2) {
        for (int k = 0; k < 4; ++k) {
            const double x = hr * 0.3 + sn * (0.25 + 0.2 * k);
            MoveTo(cr, {x - 2, -hr * 0.06});
            LineTo(cr, {x, -hr * 0.4});
            LineTo(cr, {x + 2, -hr * 0.06});
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.96, 0.94, 0.86);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Skull and muzzle.
    MoveTo(cr, {-hr, 0});
    CurveTo(cr, {-hr, -hr * 1.2}, {hr * 0.6, -hr * 1.1}, {hr * 0.8, -hr * 0.55});
    LineTo(cr, {hr * 0.4 + sn, -hr * 0.22});
    CurveTo(cr, {hr * 0.65 + sn, -hr * 0.1}, {hr * 0.6 + sn, hr * 0.42}, {hr * 0.35 + sn, hr * 0.42});
    LineTo(cr, {hr * 0.1, hr * 0.5});
    CurveTo(cr, {-hr * 0.4, hr * 0.9}, {-hr, hr * 0.6}, {-hr, 0});
    cairo_close_path(cr);
    ShadePath(cr, L.skin, {-hr, -hr}, {sn, hr});
    if (P.jaw > 0.2) {
        for (int k = 0; k < 4; ++k) {
            const double x = hr * 0.3 + sn * (0.25 + 0.2 * k);
            MoveTo(cr, {x - 2, hr * 0.42});
            LineTo(cr, {x, hr * 0.75});
            LineTo(cr, {x + 2, hr * 0.42});
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.96, 0.94, 0.86);
            cairo_fill(cr);
        }
    }
    if (L.tusks) {
        MoveTo(cr, {hr * 0.3 + sn * 0.7, hr * 0.5});
        CurveTo(cr, {hr * 0.5 + sn * 0.8, hr * 0.2}, {hr * 0.6 + sn * 0.8, -hr * 0.2},
                {hr * 0.2 + sn * 0.75, -hr * 0.5});
        SetRgb(cr, Hex(0xF0E8D2));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
    Ball(cr, {hr * 0.45 + sn, -hr * 0.1}, hr * 0.17, Hex(0x1E1814));
    Eye(cr, L, {hr * 0.2, -hr * 0.45}, hr * 0.14);
    MoveTo(cr, {hr * 0.0, -hr * 0.68});
    LineTo(cr, {hr * 0.45, -hr * 0.52});
    SetRgb(cr, Darker(L.skin, 0.5));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Fire breath.
    if (L.fire && dragon && (frame == 4 || frame == 5)) {
        const V mouth{hr * 0.5 + sn, hr * 0.35};
        Flame(cr, mouth, Norm({1, 0.2}), frame == 4 ? 66 : 46, frame == 4 ? 18 : 12);
        Flame(cr, mouth, Norm({1, 0.1}), frame == 4 ? 52 : 36, 8);
    }
    cairo_restore(cr);
}

// Paints from back to front with nothing but the order of calls deciding what covers what: far
// wing and far legs, tail, neck, body, near wing, near legs, head. Moving a call changes the
// overlaps, for instance the body hiding the roots of neck and tail.
void DrawBeast(cairo_t* cr, const FighterLook& L, int frame) {
    const BeastFrame B = PoseBeast(L, frame);
    const BPose& P = B.P;
    if (L.aura || frame == 5) FxGlow(cr, B.centre.x, B.centre.y - 10, 110, L.magic, frame == 5 ? 0.3 : 0.15);
    // Far wing and far legs.
    if (L.batWings) Wing(cr, L, B.shoulder + V{-10, -B.R * 0.8}, P.wing, B.dragon ? 1.7 : 0.9, 0.3);
    BeastLeg(cr, B, 0, kFar);
    BeastLeg(cr, B, 1, kFar);
    BeastTail(cr, B);
    // the neck behind the body, which covers its root
    const V headBase = BeastNeck(cr, B);
    BeastBody(cr, B);
    // The near wing appears in the hurt, swing, casting and running poses, where it is spread
    // above 0.6. In the other three it would lie folded over the body and is left out.
    if (L.batWings && P.wing > 0.6)
        Wing(cr, L, B.shoulder + V{-6, -B.R * 0.9}, P.wing * 0.8, B.dragon ? 1.5 : 0.9, 0);
    BeastLeg(cr, B, 2, 0);
    BeastLeg(cr, B, 3, 0);
    BeastHead(cr, B, headBase);
}

// ---------------------------------------------------------------------------------------------
// Many-legged crawlers

namespace {

struct CPose {
    // lift is the body's height above the ground before leg length is applied. frontRaise, 0 to 1,
    // raises the front legs, or the pincers if there are any. spread widens the stance, tail curls
    // the stinger forward, and claw opens fangs and pincers alike.
    double dx, lift, pitch, frontRaise, spread, tail, claw;
};

constexpr std::array<CPose, kFighterFrames> kCrawlerPoses = {{
    {0, 30, 0, 0.0, 1.0, 0.2, 0.2},     // standing
    {-6, 20, -6, 0.3, 1.15, 0.0, 0.0},  // guarding: low and wide
    {-12, 38, 14, 0.5, 0.85, 0.5, 0.8}, // hurt
    {-6, 40, 16, 1.0, 0.95, 0.9, 1.0},  // swing: front raised
    {16, 28, -10, 0.7, 1.05, 1.3, 0.6}, // strike
    {0, 36, 8, 0.6, 1.0, 0.6, 0.9},     // casting
    {8, 30, 0, 0.2, 1.2, 0.4, 0.3},     // running
}};

V Ik(V a, V foot, double l1, double l2, bool kneeUp) {
    V d = foot - a;
    double dist = Len(d);
    // Keeps the three lengths able to form a triangle. For a foot out of reach the knee is placed
    // as if the foot were nearer; the caller still draws the shin to the real foot, so it
    // stretches instead of coming loose.
    dist = std::clamp(dist, std::abs(l1 - l2) + 0.01, l1 + l2 - 0.01);
    const V u = Norm(d);
    const double x = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    // Guards the root against a slightly negative value from rounding when the leg is nearly
    // straight.
    const double h = std::sqrt(std::max(0.0, l1 * l1 - x * x));
    V perp = Perp(u);
    // A positive y points down, so this flips the side vector whenever it disagrees with the side
    // asked for.
    if ((perp.y > 0) == kneeUp) perp = perp * -1.0;
    return a + u * x + perp * h;
}

} // namespace

void DrawCrawler(cairo_t* cr, const FighterLook& L, int frame) {
    const CPose& P = kCrawlerPoses[static_cast<std::size_t>(frame)];
    const double s = L.bulk;
    const V body{P.dx, -P.lift * L.legLength};
    // A look with fewer than two or more than four pairs is brought into that range, which also
    // keeps pairs - 1 above zero in the division below.
    const int pairs = std::clamp(L.legPairs, 2, 4);
    const double l1 = 34 * L.legLength, l2 = 40 * L.legLength;
    const double far = 0.35;

    if (L.aura || frame == 5) FxGlow(cr, body.x, body.y - 10, 100, L.magic, frame == 5 ? 0.3 : 0.15);

    // Draws one side's legs. It is called twice, before the body for the far side and after it for
    // the near side, so the body lies between them.
    auto legs = [&](bool nearSide) {
        const double shade = nearSide ? 0 : far;
        for (int i = 0; i < pairs; ++i) {
            const double t = pairs == 1 ? 0 : static_cast<double>(i) / (pairs - 1); // 0 back .. 1 front
            const V root = body + V{-10 + t * 22, 4} + V{nearSide ? 0.0 : -4.0, nearSide ? 0.0 : -3.0};
            // The feet move with just 0.3 of the body's dx, so in a lunge the body leans out over
            // them. Four pairs standing spread to about -62, -21, 21 and 62, then shift by 6 on
            // the near side or -8 on the far side.
            double fx = (-62 + t * 124) * P.spread + (nearSide ? 6 : -8) + P.dx * 0.3;
            double fy = 0;
            // The front pair leaves the ground in poses with a raise. Crawlers with pincers keep
            // all feet down, because there the raise goes into the pincer arms instead.
            if (i == pairs - 1 && P.frontRaise > 0 && !L.pincers) {
                fx = body.x + 50 + 20 * P.frontRaise;
                fy = body.y - 30 * P.frontRaise;
            }
            const V foot{fx, fy};
            const V knee = Ik(root, foot, l1, l2, true);
            Tube(cr, root, knee, 6.5 * s, L.skin, shade);
            Tube(cr, knee, foot, 4.5 * s, L.skin, shade);
            Ball(cr, knee, 3.6 * s, L.skin, shade);
        }
    };
    legs(false);

    // The scorpion's tail arches over its back.
    if (L.stinger) {
        const V root = body + V{-36 * s, -2};
        const double curl = P.tail;
        // A larger curl carries the tip forward and down over the head. Relative to the root it
        // goes from (32, -68.4) when standing, with 0.2, to (65, -48.6) in the strike, with 1.3.
        std::vector<V> pts = {root, root + V{-22, -24}, root + V{-6, -62 - curl * 6},
                              root + V{26 + curl * 30, -72 + curl * 18}};
        const auto path = Spline(pts, 6);
        TaperedTube(cr, path, 9 * s, 5 * s, L.skin, 0, true);
        for (std::size_t k = 3; k + 1 < path.size(); k += 3) {
            const V d = Norm(path[k + 1] - path[k - 1]);
            // Follows the tube's own taper from 9 to 5, so the bands between the segments end at
            // its edge.
            const double r = (9.0 - 4.0 * static_cast<double>(k) / static_cast<double>(path.size())) * s;
            MoveTo(cr, path[k] + Perp(d) * r);
            LineTo(cr, path[k] - Perp(d) * r);
            SetRgb(cr, Outline(L.skin), 0.8);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        const V tip = path.back();
        const V d = Norm(path.back() - path[path.size() - 3]);
        MoveTo(cr, tip + Perp(d) * 6);
        CurveTo(cr, tip + d * 10, tip + d * 14 + Perp(d) * -6, tip + d * 8 + Perp(d) * -14);
        LineTo(cr, tip - Perp(d) * 5);
        cairo_close_path(cr);
        ShadePath(cr, L.trim, tip, tip + d * 12);
    }

    // Body: a crab's wide shell, or a thorax and an abdomen.
    if (L.shell) {
        cairo_save(cr);
        cairo_translate(cr, body.x, body.y - 8);
        cairo_rotate(cr, -P.pitch * kDeg);
        // Squashes the circle of radius 46 to a height of about 28.5, after the tilt, so the shell
        // leans as a whole. The restore comes before the shading so that the outline is not
        // squashed too.
        cairo_scale(cr, 1, 0.62);
        cairo_arc(cr, 0, 0, 46 * s, 0, 2 * M_PI);
        cairo_restore(cr);
        ShadePath(cr, L.skin, body + V{-40, -40}, body + V{40, 20});
        // Seeded from the look alone, so the marks on the shell stay put between frames.
        Random rng(L.seed);
        for (int k = 0; k < 6; ++k) {
            const V b = body + V{rng.Range(-30, 30), rng.Range(-26, -8)};
            cairo_arc(cr, b.x, b.y, rng.Range(2, 4), 0, 2 * M_PI);
            SetRgb(cr, Lighter(L.skin, 0.3));
            cairo_fill(cr);
        }
        for (int e = 0; e < 2; ++e) {
            const V base = body + V{22.0 + e * 8, -30};
            Tube(cr, base, base + V{2, -14}, 3, L.skin);
            Ball(cr, base + V{2, -16}, 4, Hex(0x101010));
        }
    } else {
        const double ax = L.stinger ? -26 : -40, ar = L.stinger ? 17 : 30;
        if (L.stinger) {
            // Goes from the front segment to the rear one, each smaller and darker than the last:
            // radius 15.5 at x = -7 down to 11 at x = -34, times the bulk. Each segment overlaps
            // the one ahead of it.
            for (int k = 3; k >= 0; --k) {
                const V c = body + V{(-34.0 + k * 9) * s, -3.0 - k};
                cairo_save(cr);
                cairo_translate(cr, c.x, c.y);
                cairo_scale(cr, 1.0, 0.7);
                cairo_arc(cr, 0, 0, (11.0 + k * 1.5) * s, 0, 2 * M_PI);
                cairo_restore(cr);
                ShadePath(cr, L.skin, c + V{-8, -8}, c + V{8, 6}, 0.05 * (3 - k));
            }
        }
        cairo_save(cr);
        cairo_translate(cr, body.x + ax * s, body.y - (L.stinger ? 2 : 12));
        cairo_rotate(cr, (-P.pitch - (L.stinger ? 0 : 12)) * kDeg);
        cairo_scale(cr, L.stinger ? 1.5 : 1.15, 0.8);
        cairo_arc(cr, 0, 0, ar * s, 0, 2 * M_PI);
        cairo_restore(cr);
        ShadePath(cr, L.skin, body + V{ax - ar, -ar * 1.4}, body + V{ax + ar, ar * 0.6});
        if (L.spots || L.stripes) {
            for (int k = 0; k < 3; ++k) {
                const V c = body + V{(ax - 12 + k * 10) * s, (-24.0 + k * 4) * (L.stinger ? 0.3 : 1)};
                Diamond(cr, c.x, c.y, 5, 3);
                SetRgb(cr, L.trim, 0.9);
                cairo_fill(cr);
            }
        }
        cairo_save(cr);
        cairo_translate(cr, body.x + 6, body.y - 2);
        cairo_rotate(cr, -P.pitch * kDeg);
        cairo_scale(cr, 1.3, 0.85);
        cairo_arc(cr, 0, 0, 17 * s, 0, 2 * M_PI);
        cairo_restore(cr);
        ShadePath(cr, L.skin, body + V{-10, -16}, body + V{22, 10}, 0.05);
        // Head with a cluster of eyes, and fangs below.
        const V head = body + V{28 * s, -4 - P.pitch * 0.3};
        cairo_arc(cr, head.x, head.y, 11 * s, 0, 2 * M_PI);
        ShadePath(cr, L.skin, head + V{-8, -8}, head + V{8, 8}, 0.1);
        for (int k = 0; k < 4; ++k) {
            // The remainder picks the column and the whole division the row, giving two rows of
            // two eyes.
            Eye(cr, L, head + V{3.0 + (k % 2) * 5, -5.0 + (k / 2) * 4}, 1.8);
        }
        // Fangs and pincers exclude each other, and both take their opening from P.claw.
        if (!L.pincers) {
            const double open = P.claw * 0.5;
            for (int k = 0; k < 2; ++k) {
                const V b = head + V{6.0 + k * 2, 6};
                MoveTo(cr, b);
                CurveTo(cr, b + V{6 + open * 8, 4}, b + V{4 + open * 10, 12}, b + V{-2 + open * 6, 16});
                SetRgb(cr, Darker(L.skin, 0.6));
                cairo_set_line_width(cr, 3.2);
                cairo_stroke(cr);
            }
        }
    }

    legs(true);

    // Pincers reach forward from the front.
    if (L.pincers) {
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the far arm. It is drawn first and shaded, so the near one overlaps it.
            const double shade = side == 0 ? far : 0;
            const V root = body + V{(L.shell ? 30 : 18) * s, (L.shell ? -16 : -4) + side * 4.0};
            // The raise is shared between the two joints: at 1.0 the far elbow rises to 30.4 above
            // the root and the wrist another 23 above that.
            const double lift = P.frontRaise * 34;
            const V elbow = root + V{20, -10 - lift * 0.6 - side * 4};
            const V wrist = elbow + V{22, -lift * 0.5 - 6};
            Tube(cr, root, elbow, 8 * s, L.skin, shade);
            Tube(cr, elbow, wrist, 7 * s, L.skin, shade);
            // Sets the gap between the two fingers. Their tips lie at -0.3 and at 4 + 0.5 times
            // this value, so a closed claw, with 10, leaves 12 units and a full one, with 26,
            // leaves 24.8.
            const double open = 10 + P.claw * 16;
            cairo_save(cr);
            cairo_translate(cr, wrist.x, wrist.y);
            cairo_rotate(cr, -(10 + lift * 0.3) * kDeg);
            MoveTo(cr, {-4, -9 * s});
            CurveTo(cr, {14, -16 * s}, {26, -10 * s}, {30 * s, -open * 0.3});
            CurveTo(cr, {18, -4}, {8, -2}, {-2, 0});
            cairo_close_path(cr);
            ShadePath(cr, L.skin, {0, -12}, {28, 0}, shade);
            MoveTo(cr, {-2, 2});
            CurveTo(cr, {8, 4}, {18, 2 + open * 0.3}, {26 * s, 4 + open * 0.5});
            CurveTo(cr, {16, 12}, {6, 10}, {-4, 8 * s});
            cairo_close_path(cr);
            ShadePath(cr, Darker(L.skin, 0.08), {0, 2}, {24, 12}, shade);
            cairo_restore(cr);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Serpents

namespace {

struct SPose {
    // headX and headY place the head, with negative y being above the ground. coil slides the rear
    // loops sideways and wave shifts two of them up or down in opposite directions.
    double headX, headY, jaw, coil, wave;
};

constexpr std::array<SPose, kFighterFrames> kSerpentPoses = {{
    {44, -128, 0.1, 0, 0},    // standing: raised
    {14, -100, 0.3, -8, 0},   // guarding: drawn back
    {-12, -132, 0.75, 4, 6},  // hurt: thrown back
    {6, -150, 0.85, -10, -4}, // swing: rearing high
    {104, -68, 1.0, 10, 0},   // strike: lunge
    {40, -150, 0.65, 0, 3},   // casting
    {70, -58, 0.3, 6, 10},    // running: low and long
}};

} // namespace

void DrawSerpent(cairo_t* cr, const FighterLook& L, int frame) {
    const SPose& P = kSerpentPoses[static_cast<std::size_t>(frame)];
    const double s = L.bulk;
    // A serpent has no legs, so legLength serves as its reach and height instead.
    const V head{P.headX * L.legLength * 0.9, P.headY * L.legLength};
    const double c = P.coil, w = P.wave;
    // Nine points from the tail tip to the head. The coil fades along them and does not touch the
    // point at (22, -20), so the body works around a fixed spot. The last points derive from the
    // head, so the neck follows wherever the pose puts it.
    const std::vector<V> pts = {{-104 + c, -6},          {-70 + c, -4 - w}, {-36 + c, -22},
                                {-4 + c * 0.5, -12 + w}, {22, -20},         {30 + c * 0.3, -48},
                                head * 0.55 + V{4, -8},  head + V{-16, 10}, head};
    const auto path = Spline(pts, 10);
    if (L.aura || frame == 5) FxGlow(cr, head.x - 20, head.y + 40, 100, L.magic, frame == 5 ? 0.32 : 0.16);
    TaperedTube(cr, path, 4 * s, 15 * s, L.skin, 0, true);
    // Belly scales along the lower side.
    for (std::size_t k = 8; k + 3 < path.size(); k += 3) {
        const V d = Norm(path[k + 1] - path[k - 1]);
        V dn = Perp(d);
        // Along the ground the y part decides and the belly faces down. Where the neck stands
        // upright y is close to zero, and the x part turns the belly forward.
        if (dn.x * 0.5 + dn.y < 0) dn = dn * -1.0; // the belly faces down and forward
        const double r = (4 + 11 * static_cast<double>(k) / static_cast<double>(path.size())) * s;
        // Each scale is a short stroke centred at 0.55 r and 0.55 r wide, so it covers 0.275 r to
        // 0.825 r and stays within the edge of the body.
        MoveTo(cr, path[k] + dn * (r * 0.55) - d * 2.5);
        LineTo(cr, path[k] + dn * (r * 0.55) + d * 2.5);
        SetRgb(cr, L.belly, 0.85);
        cairo_set_line_width(cr, r * 0.55);
        cairo_stroke(cr);
    }
    // Taken over the last three steps of the spline, so the hood and head follow the line of the
    // neck and not one short segment.
    const V d = Norm(path.back() - path[path.size() - 4]);
    const double ang = std::atan2(d.y, d.x);
    if (L.hood) {
        cairo_save(cr);
        cairo_translate(cr, head.x - d.x * 14, head.y - d.y * 14);
        cairo_rotate(cr, ang);
        // The stretch applies across the neck, since the frame has already been turned along it.
        // The hood is painted before the head, which then lies over it.
        cairo_scale(cr, 1.0, 1.7);
        cairo_arc(cr, 0, 0, 15 * s, 0, 2 * M_PI);
        cairo_restore(cr);
        ShadePath(cr, Darker(L.skin, 0.1), head + V{-20, -20}, head + V{10, 20}, 0.1);
        for (int k = -1; k <= 1; k += 2) {
            const V spot = head - d * 16 + Perp(d) * (9.0 * k * s);
            cairo_arc(cr, spot.x, spot.y, 3.2 * s, 0, 2 * M_PI);
            SetRgb(cr, L.belly);
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, head.x, head.y);
    // The head takes 0.6 of the neck's slope and so stays more level: a neck rising at 60 degrees
    // gives a head raised by 36.
    cairo_rotate(cr, ang * 0.6);
    const double hr = 13 * s;
    const double jaw = P.jaw * 34 * kDeg;
    cairo_save(cr);
    cairo_translate(cr, -hr * 0.6, hr * 0.2);
    // The jaw turns about a hinge near the back of the head, up to 34 degrees at 1.0. The skull is
    // drawn afterwards and covers the hinge.
    cairo_rotate(cr, jaw);
    RoundedRect(cr, 0, 0, hr * 2.2, hr * 0.5, hr * 0.2);
    ShadePath(cr, L.belly, {0, 0}, {hr * 2, hr * 0.5}, 0.1);
    // The comparison is strict, so guarding and running, both at exactly 0.3, show no fangs. The
    // upper fang below uses the same limit.
    if (P.jaw > 0.3) {
        MoveTo(cr, {hr * 1.6, 0});
        LineTo(cr, {hr * 1.75, -hr * 0.45});
        LineTo(cr, {hr * 1.9, 0});
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.97, 0.95, 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    MoveTo(cr, {-hr, hr * 0.3});
    CurveTo(cr, {-hr * 1.2, -hr * 0.9}, {hr * 0.8, -hr * 0.9}, {hr * 1.9, -hr * 0.25});
    CurveTo(cr, {hr * 2.2, 0}, {hr * 2.0, hr * 0.35}, {hr * 1.6, hr * 0.35});
    LineTo(cr, {-hr * 0.6, hr * 0.45});
    cairo_close_path(cr);
    ShadePath(cr, L.skin, {-hr, -hr}, {hr * 2, hr * 0.5});
    if (P.jaw > 0.3) {
        MoveTo(cr, {hr * 1.55, hr * 0.3});
        LineTo(cr, {hr * 1.7, hr * 0.85});
        LineTo(cr, {hr * 1.85, hr * 0.3});
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.97, 0.95, 0.9);
        cairo_fill(cr);
        // The tongue shows in the strike and in casting, whose jaws are both open wide enough to
        // get here. The second MoveTo starts the other prong of the fork, and one stroke draws
        // both.
        if (frame == 4 || frame == 5) {
            MoveTo(cr, {hr * 1.9, hr * 0.45});
            LineTo(cr, {hr * 2.8, hr * 0.6});
            LineTo(cr, {hr * 3.1, hr * 0.4});
            MoveTo(cr, {hr * 2.8, hr * 0.6});
            LineTo(cr, {hr * 3.1, hr * 0.85});
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.2);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    Eye(cr, L, {hr * 0.55, -hr * 0.35}, hr * 0.17);
    cairo_restore(cr);
}

} // namespace gfx::parts

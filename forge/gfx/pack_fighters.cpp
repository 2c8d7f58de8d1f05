/*
 * Draws fighters with cairo, in poses numbered by frame, and lays the poses side by side in one
 * strip image. FighterStrip calls DrawFighter once per frame; that sets up the tile's clip,
 * position and scale, then DrawRig picks the drawing routine for the look's rig. The humanoid rig
 * is worked out first and painted afterwards: PoseHumanoid turns a row of angles and the look's
 * proportions into joint positions, and the Humanoid* functions paint those from back to front.
 * FitFighter runs the same drawing on recording surfaces to find a scale and sideways offset that
 * suit every frame, so its result should be taken before the strip is drawn. Drawing and measuring
 * both switch the shared g_effects flag and leave it true.
 */
#include "forge/gfx/pack_fighters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forge/gfx/pack_parts.h"

namespace gfx {
namespace parts {
namespace {

// ---------------------------------------------------------------------------------------------
// Humanoids

struct HPose {
    // dx shifts the hip along x in figure units; lean and head are degrees. The look's hunch is
    // added to lean later, so a row holds only the pose's own share of the tilt.
    double dx, lean, head;
    // Bends add up along the limb: in the strike row the near arm has shoulder 76 and bend 8, so
    // its forearm points 84 degrees from down, almost level.
    double shB, elB, shF, elF;   // shoulder angle from down, elbow bend (forearm = shoulder + bend)
    double hipB, knB, hipF, knF; // hip angle from down, knee bend (shin = thigh + bend)
    double weapon;               // weapon angle from down
    double wing, tail, jaw;
};

// The row index is the frame number, and code further down tests some numbers directly: 5 is
// casting, and 2, 4 and 6 blow the cape back. Moving a row means changing those tests too.
// Thresholds also read the values: shB above 50 brings the shield forward, and jaw above 0.3 opens
// the mouth.
constexpr std::array<HPose, kFighterFrames> kHumanPoses = {{
    // dx  lean head  shB  elB   shF  elF  hipB knB  hipF  knF  weap wing tail jaw
    {0, 4, 0, -14, 22, 22, 42, -8, -4, 10, -8, 148, 0.25, 0, 0},           // standing
    {-4, 12, 10, 80, 18, 48, 96, -24, -22, 28, -34, 196, 0.05, -10, 0.1},  // guarding
    {-12, -24, -26, -70, 40, -40, 50, 6, -14, 26, -26, 112, 0.8, 22, 0.7}, // hurt
    {-3, -8, -6, 28, 46, 160, 62, -20, -8, 24, -18, 264, 1.0, -14, 0.35},  // swing
    {4, 22, 12, -48, 24, 76, 8, -34, -8, 40, -44, 48, 0.55, 16, 0.6},      // strike
    {0, 0, -12, 58, 50, 128, -20, -8, -4, 12, -8, 164, 0.7, 6, 0.5},       // casting / using an item
    {6, 18, 4, 46, 72, -38, 84, -30, -46, 40, -52, 112, 0.95, -22, 0.1},   // running
}};

// Limb lengths and thicknesses in figure units, before look.scale is applied by the cairo matrix.
struct HBuild {
    double thigh, shin, torso, upperArm, foreArm, headR, neck, armW, legW, shoulderW, hipW;
};

// Length factors stretch only the limbs, while bulk changes only widths, so a bulky fighter keeps
// its reach. The torso is always 50 long. A skeleton gets limbs about half as thick: 5 against 11
// for the legs at bulk 1.
HBuild BuildOf(const FighterLook& L) {
    HBuild b{};
    b.thigh = 37 * L.legLength;
    b.shin = 36 * L.legLength;
    b.torso = 50;
    b.upperArm = 30 * L.armLength;
    b.foreArm = 28 * L.armLength;
    b.headR = 14.5 * L.headSize;
    b.neck = 5;
    b.armW = (L.skeleton ? 4.5 : 9.5) * L.bulk;
    b.legW = (L.skeleton ? 5 : 11) * L.bulk;
    b.shoulderW = 30 * L.bulk;
    b.hipW = 24 * L.bulk;
    return b;
}

// Fur, stone and scales are the body itself: nothing is worn over them.
bool BareBody(const FighterLook& L) {
    return L.covering == Covering::Fur || L.covering == Covering::Stone || L.covering == Covering::Scales;
}

// Plate is tested first; a bare body then shows its skin, and what remains shows cloth.
Rgb TorsoColour(const FighterLook& L) {
    if (L.covering == Covering::Plate) return L.armour;
    return BareBody(L) ? L.skin : L.cloth;
}

// The default covers fur, stone, scales and also rags, which leave the arms bare although the
// torso under them is painted as cloth.
Rgb UpperLimbColour(const FighterLook& L) {
    switch (L.covering) {
    case Covering::Plate:
        return L.armour;
    case Covering::Cloth:
    case Covering::Robe:
    case Covering::Leather:
        return L.cloth;
    default:
        return L.skin;
    }
}

// Only plate reaches the forearm, so sleeves of cloth, robe or leather end at the elbow.
Rgb LowerArmColour(const FighterLook& L) {
    return L.covering == Covering::Plate ? L.armour : L.skin;
}

// Legs wear what the torso wears, cloth a shade darker.
Rgb LegColour(const FighterLook& L) {
    // True for every covering except plate and the bare bodies, rags included. Plate legs
    // therefore come out in armour colour and furred legs in skin colour, both through
    // TorsoColour.
    const bool odziane = L.covering != Covering::Plate && !BareBody(L);
    return odziane ? Darker(L.cloth, 0.3) : TorsoColour(L);
}

// Draws the head around the origin, facing +x, with each measure a multiple of the radius r. The
// caller has already moved and rotated the context to the head. Order matters: back hair or hood,
// then skull or face, then headgear, then horns, each overlapping what came before.
void DrawHead(cairo_t* cr, const FighterLook& L, double r, double jaw) {
    const Rgb skull = Hex(0xE6DEC8);
    // Hair, hoods and hats behind the head.
    if (L.headgear == Headgear::LongHair) {
        // Only the fall of hair behind the neck; the Headgear switch below adds the cap of hair
        // over the face, which short hair shares.
        MoveTo(cr, {-r * 0.2, -r});
        CurveTo(cr, {-r * 1.6, -r * 0.6}, {-r * 1.5, r * 1.2}, {-r * 0.9, r * 2.1});
        LineTo(cr, {-r * 0.2, r * 0.6});
        cairo_close_path(cr);
        ShadePath(cr, L.hair, {-r, -r}, {0, r * 2});
    }
    if (L.headgear == Headgear::Hood) {
        // The back and shoulders of the hood. Its front rim is painted after the face by the
        // switch, so the face sits between the two layers.
        MoveTo(cr, {r * 0.7, -r * 0.8});
        CurveTo(cr, {r * 0.2, -r * 1.7}, {-r * 1.6, -r * 1.5}, {-r * 1.45, r * 0.2});
        CurveTo(cr, {-r * 1.4, r * 1.2}, {-r * 0.8, r * 1.6}, {0, r * 1.5});
        LineTo(cr, {r * 0.35, r * 0.9});
        cairo_close_path(cr);
        ShadePath(cr, L.cloth, {-r, -r}, {r, r});
    }
    if (L.skeleton) {
        cairo_arc(cr, -r * 0.05, -r * 0.1, r * 0.95, 0, 2 * M_PI);
        ShadePath(cr, skull, {-r, -r}, {r, r});
        // The jaw hangs open with the pose.
        cairo_save(cr);
        // Moves the origin to the hinge before rotating, so the jaw swings about its back end
        // rather than about the head's centre. The angle is in radians: the hurt pose's 0.7 gives
        // 0.315, about 18 degrees.
        cairo_translate(cr, -r * 0.1, r * 0.45);
        cairo_rotate(cr, jaw * 0.45);
        RoundedRect(cr, 0, 0, r * 0.95, r * 0.5, r * 0.15);
        ShadePath(cr, skull, {0, 0}, {r, r * 0.5}, 0.1);
        cairo_restore(cr);
        cairo_arc(cr, r * 0.38, -r * 0.18, r * 0.26, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.08, 0.06, 0.06);
        cairo_fill(cr);
        if (L.glowEyes) Eye(cr, L, {r * 0.4, -r * 0.16}, r * 0.12);
        MoveTo(cr, {r * 0.82, r * 0.1});
        LineTo(cr, {r * 0.68, r * 0.3});
        LineTo(cr, {r * 0.9, r * 0.28});
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
        cairo_fill(cr);
    } else {
        if (L.pointedEars) {
            MoveTo(cr, {-r * 0.3, -r * 0.1});
            LineTo(cr, {-r * 1.1, -r * 1.0});
            LineTo(cr, {-r * 0.1, r * 0.35});
            cairo_close_path(cr);
            ShadePath(cr, L.skin, {-r, -r}, {0, r}, 0.05);
        }
        // Face, a little longer at the jaw; a nose at the front.
        MoveTo(cr, {r * 0.95, -r * 0.2});
        CurveTo(cr, {r * 1.0, -r * 1.2}, {-r * 1.1, -r * 1.25}, {-r * 1.0, -r * 0.05});
        CurveTo(cr, {-r * 0.95, r * 0.9}, {-r * 0.1, r * 1.25}, {r * 0.55, r * 1.0});
        // Ends at the tip of the nose, 1.1r forward; closing the path draws the bridge back up to
        // the starting point at 0.95r.
        CurveTo(cr, {r * 0.9, r * 0.75}, {r * 0.95, r * 0.4}, {r * 1.1, r * 0.12});
        cairo_close_path(cr);
        ShadePath(cr, L.skin, {-r * 0.6, -r}, {r * 0.6, r});
        // Ear.
        cairo_arc(cr, -r * 0.22, r * 0.05, r * 0.2, 0, 2 * M_PI);
        ShadePath(cr, L.skin, {-r * 0.4, -r * 0.2}, {0, r * 0.3}, 0.15, 1);
        Eye(cr, L, {r * 0.5, -r * 0.18}, r * 0.13);
        // Brow.
        MoveTo(cr, {r * 0.3, -r * 0.42});
        LineTo(cr, {r * 0.78, -r * 0.32});
        SetRgb(cr, Darker(L.skin, 0.55));
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
        // Mouth: a line, or open with teeth.
        if (jaw > 0.3) {
            MoveTo(cr, {r * 0.5, r * 0.52});
            LineTo(cr, {r * 0.95, r * 0.45});
            LineTo(cr, {r * 0.85, r * (0.52 + jaw * 0.35)});
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.25, 0.05, 0.05);
            cairo_fill(cr);
        } else {
            MoveTo(cr, {r * 0.55, r * 0.55});
            LineTo(cr, {r * 0.9, r * 0.5});
            SetRgb(cr, Darker(L.skin, 0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        if (L.tusks) {
            // Each x is the back edge of a tusk 0.16r wide, whose point rises to 0.25r, above the
            // mouth line.
            for (const double x : {0.55, 0.85}) {
                MoveTo(cr, {r * x, r * 0.65});
                LineTo(cr, {r * (x + 0.08), r * 0.25});
                LineTo(cr, {r * (x + 0.16), r * 0.62});
                cairo_close_path(cr);
                cairo_set_source_rgb(cr, 0.95, 0.92, 0.82);
                cairo_fill(cr);
            }
        }
        if (L.beard) {
            MoveTo(cr, {r * 1.0, r * 0.35});
            CurveTo(cr, {r * 1.1, r * 1.3}, {r * 0.5, r * 1.9}, {r * 0.05, r * 1.7});
            CurveTo(cr, {-r * 0.3, r * 1.2}, {-r * 0.5, r * 0.6}, {-r * 0.6, r * 0.3});
            CurveTo(cr, {-r * 0.1, r * 0.8}, {r * 0.4, r * 0.5}, {r * 1.0, r * 0.35});
            cairo_close_path(cr);
            ShadePath(cr, L.hair, {-r * 0.5, r * 0.3}, {r, r * 1.8});
        }
    }
    // Headgear goes over skulls and faces alike, since this switch stands outside the skeleton
    // branch. None and Skull add nothing here.
    switch (L.headgear) {
    case Headgear::Hair:
    case Headgear::LongHair:
        MoveTo(cr, {r * 0.75, -r * 0.55});
        CurveTo(cr, {r * 0.6, -r * 1.35}, {-r * 1.3, -r * 1.35}, {-r * 1.1, r * 0.35});
        CurveTo(cr, {-r * 0.7, r * 0.1}, {-r * 0.45, -r * 0.3}, {-r * 0.05, -r * 0.55});
        CurveTo(cr, {r * 0.3, -r * 0.45}, {r * 0.5, -r * 0.5}, {r * 0.75, -r * 0.55});
        cairo_close_path(cr);
        ShadePath(cr, L.hair, {-r, -r}, {r, 0});
        break;
    case Headgear::Hood:
        MoveTo(cr, {r * 0.85, -r * 0.6});
        CurveTo(cr, {r * 0.4, -r * 1.5}, {-r * 1.2, -r * 1.4}, {-r * 1.15, -r * 0.2});
        CurveTo(cr, {-r * 0.6, -r * 0.8}, {r * 0.2, -r * 0.9}, {r * 0.85, -r * 0.6});
        cairo_close_path(cr);
        ShadePath(cr, Lighter(L.cloth, 0.05), {-r, -r}, {r, 0});
        break;
    case Headgear::Helm:
    case Headgear::HornedHelm: {
        // The horns come before the bowl of the helm, so that the metal covers their roots.
        if (L.headgear == Headgear::HornedHelm) {
            Horn(cr, {-r * 0.3, -r * 0.85}, Norm({-0.2, -1}), r * 1.3, r * 0.28, Hex(0xEDE3CB));
            Horn(cr, {r * 0.25, -r * 0.9}, Norm({0.4, -1}), r * 1.2, r * 0.26, Hex(0xF2E9D2));
        }
        MoveTo(cr, {r * 1.05, -r * 0.15});
        CurveTo(cr, {r * 1.1, -r * 1.45}, {-r * 1.35, -r * 1.45}, {-r * 1.15, r * 0.4});
        LineTo(cr, {-r * 0.55, r * 0.55});
        LineTo(cr, {-r * 0.35, -r * 0.15});
        LineTo(cr, {r * 1.05, -r * 0.15});
        cairo_close_path(cr);
        ShadePath(cr, L.armour, {-r, -r * 1.2}, {r, r * 0.3});
        MoveTo(cr, {-r * 1.1, -r * 0.25});
        LineTo(cr, {r * 1.05, -r * 0.2});
        SetRgb(cr, L.trim);
        cairo_set_line_width(cr, r * 0.18);
        cairo_stroke(cr);
        // A bar hanging from the brow band over the front of the face, from 0.2r above the centre
        // to 0.55r below it.
        RoundedRect(cr, r * 0.72, -r * 0.2, r * 0.22, r * 0.75, r * 0.08);
        ShadePath(cr, L.armour, {r * 0.7, -r * 0.2}, {r, r * 0.6}, 0.1, 1);
        break;
    }
    case Headgear::Crown:
        MoveTo(cr, {-r * 0.85, -r * 0.55});
        LineTo(cr, {-r * 0.95, -r * 1.45});
        LineTo(cr, {-r * 0.5, -r * 1.0});
        LineTo(cr, {-r * 0.05, -r * 1.65});
        LineTo(cr, {r * 0.35, -r * 1.0});
        LineTo(cr, {r * 0.85, -r * 1.45});
        LineTo(cr, {r * 0.8, -r * 0.5});
        cairo_close_path(cr);
        ShadePath(cr, Hex(0xE8B830), {-r, -r * 1.6}, {r, -r * 0.5}, 0, 1.2);
        Ball(cr, {-r * 0.05, -r * 0.82}, r * 0.14, Hex(0xD02040));
        break;
    case Headgear::WizardHat:
        MoveTo(cr, {-r * 1.5, -r * 0.55});
        CurveTo(cr, {-r * 0.5, -r * 0.9}, {r * 0.8, -r * 0.85}, {r * 1.5, -r * 0.45});
        LineTo(cr, {r * 0.6, -r * 0.85});
        CurveTo(cr, {r * 0.2, -r * 1.8}, {-r * 0.6, -r * 2.4}, {-r * 1.7, -r * 2.6});
        CurveTo(cr, {-r * 0.9, -r * 1.9}, {-r * 0.9, -r * 1.2}, {-r * 0.8, -r * 0.8});
        cairo_close_path(cr);
        ShadePath(cr, L.cloth, {-r, -r * 2.4}, {r, -r * 0.5});
        MoveTo(cr, {-r * 0.82, -r * 0.95});
        LineTo(cr, {r * 0.62, -r * 0.95});
        SetRgb(cr, L.trim);
        cairo_set_line_width(cr, r * 0.2);
        cairo_stroke(cr);
        break;
    case Headgear::Bandana:
        MoveTo(cr, {r * 0.9, -r * 0.45});
        CurveTo(cr, {r * 0.8, -r * 1.3}, {-r * 1.2, -r * 1.35}, {-r * 1.05, -r * 0.1});
        // The next points run behind the head to form two loose tails, ending 1.8r and 1.9r back,
        // before the path returns to the brow.
        LineTo(cr, {-r * 1.8, r * 0.3});
        LineTo(cr, {-r * 1.55, -r * 0.15});
        LineTo(cr, {-r * 1.9, -r * 0.45});
        LineTo(cr, {-r * 1.0, -r * 0.45});
        CurveTo(cr, {-r * 0.3, -r * 0.55}, {r * 0.3, -r * 0.5}, {r * 0.9, -r * 0.45});
        cairo_close_path(cr);
        ShadePath(cr, L.cloth, {-r, -r}, {r, 0});
        break;
    case Headgear::None:
    case Headgear::Skull:
        break;
    }
    // Independent of the headgear and painted last, so these horns lie over a helm, hat or hair if
    // a look has both.
    if (L.horns) {
        Horn(cr, {-r * 0.1, -r * 0.75}, Norm({0.35, -1}), r * 1.35, r * 0.3, Hex(0x2A2020));
        Horn(cr, {r * 0.35, -r * 0.7}, Norm({0.7, -1}), r * 1.1, r * 0.26, Hex(0x3A2E2A));
    }
}

// The offsets from the ankle are not rotated with the shin, so the sole stays level in every pose,
// 0.55w below the ankle. The toe points to +x, the way the figure faces.
void Foot(cairo_t* cr, V ankle, double w, Rgb col, double shade, bool claws) {
    MoveTo(cr, ankle + V{-w * 0.55, -w * 0.3});
    LineTo(cr, ankle + V{w * 1.25, -w * 0.1});
    CurveTo(cr, ankle + V{w * 1.65, w * 0.05}, ankle + V{w * 1.6, w * 0.55}, ankle + V{w * 1.2, w * 0.55});
    LineTo(cr, ankle + V{-w * 0.55, w * 0.55});
    cairo_close_path(cr);
    ShadePath(cr, col, ankle + V{-w, -w}, ankle + V{w, w}, shade, 1.4);
    if (claws) {
        for (int k = 0; k < 3; ++k) {
            // Claws start 1.1w, 1.35w and 1.6w ahead of the ankle, at the toe end of the sole.
            const V c = ankle + V{w * (1.1 + 0.25 * k), w * 0.5};
            MoveTo(cr, c);
            LineTo(cr, c + V{w * 0.35, w * 0.2});
            cairo_set_source_rgb(cr, 0.92, 0.9, 0.82);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
}

// The geometry of a humanoid in one frame: its lean, joints and the colours of its limbs.
struct HumanoidFrame {
    // L and P are references: the frame must not outlive the look it was built from, while P
    // points into the constant pose table.
    const FighterLook& L;
    const HPose& P;
    HBuild B;
    int frame;
    double lean;
    V tdir;
    V n;
    // Height kept free between the ankle and the ground; the hem of a robe is measured from it as
    // well.
    double footH;
    V hip;
    V neck;
    V shoulderBase;
    V shF;
    V shB;
    V head;
    V elB;
    V handB;
    V elF;
    V handF;
    V hipBp;
    V hipFp;
    V kneeB;
    V ankleB;
    V kneeF;
    V ankleF;
    // From here on come choices made once per frame, so that the painting functions agree on them.
    bool casting;
    Rgb upper;
    Rgb lower;
    Rgb legs;
    Rgb boots;
    bool bareFeet;
    bool shieldFront;
};
constexpr double kFarSide = 0.32; // the shade of the far limbs

// Solves the figure from the hip outwards: hip, neck, shoulders and head, then each limb by adding
// bone vectors. Y grows downwards with the ground at 0, so heights are negative. The frame must
// already lie in the table, because the lookup has no bounds check.
HumanoidFrame PoseHumanoid(const FighterLook& L, int frame) {
    const HPose& P = kHumanPoses[static_cast<std::size_t>(frame)];
    const HBuild B = BuildOf(L);
    const double lean = P.lean + L.hunch;
    const V tdir = Up(lean);
    // A unit vector across the body, towards its front, tilting with the lean. Together with tdir
    // it forms the axes in which torso, shoulders and hips are laid out.
    const V n{std::cos(lean * kDeg), std::sin(lean * kDeg)};

    // The hip sits as high as the longer leg allows, so that a foot stays on the ground.
    auto extent = [&](double hip, double knee) {
        // Vertical reach of a bent leg. For the standing pose at leg length 1 the far leg gives
        // about 71.9 and the near one 72.4.
        return B.thigh * std::cos(hip * kDeg) + B.shin * std::cos((hip + knee) * kDeg);
    };
    const double footH = B.legW * 0.55;
    // With the standing reach of 72.4 and a foot height of 6.05 at bulk 1, the hip lands about
    // 78.5 above the ground. Taking the shorter leg instead would push the other foot through the
    // ground.
    double hipY = -std::max(extent(P.hipB, P.knB), extent(P.hipF, P.knF)) - footH;
    // A ghost floats, so its height ignores the pose: 0.8 of the straight leg length, bobbing 6
    // units between even and odd frames.
    if (L.ghost) hipY = -(B.thigh + B.shin) * 0.8 + ((frame % 2 == 0) ? -4 : 2);
    const V hip{P.dx, hipY};
    const V neck = hip + tdir * B.torso;
    const V shoulderBase = neck - tdir * 5;
    // The near shoulder sits 3 forward and the far one 5 back, which gives the side view a slight
    // turn.
    const V shF = shoulderBase + n * 3, shB = shoulderBase - n * 5;
    // Half of the head's tilt also bends the neck, so a thrown-back head moves back as well as
    // turning. The 0.9 sinks the head a little into the neck.
    const V head = neck + Up(lean + P.head * 0.5) * (B.neck + B.headR * 0.9);

    // Each joint starts from the one before it, and the lower bone adds its bend to the upper
    // bone's angle. A change to a shoulder therefore carries the elbow and hand along.
    const V elB = shB + Down(P.shB) * B.upperArm;
    const V handB = elB + Down(P.shB + P.elB) * B.foreArm;
    const V elF = shF + Down(P.shF) * B.upperArm;
    const V handF = elF + Down(P.shF + P.elF) * B.foreArm;

    // The legs start 0.2 of the hip width either side of the centre, 4.8 units at bulk 1.
    const V hipBp = hip - n * (B.hipW * 0.2), hipFp = hip + n * (B.hipW * 0.2);
    const V kneeB = hipBp + Down(P.hipB) * B.thigh;
    const V ankleB = kneeB + Down(P.hipB + P.knB) * B.shin;
    const V kneeF = hipFp + Down(P.hipF) * B.thigh;
    const V ankleF = kneeF + Down(P.hipF + P.knF) * B.shin;

    const bool casting = frame == 5;
    const Rgb upper = UpperLimbColour(L), lower = LowerArmColour(L), legs = LegColour(L);
    const Rgb boots = L.covering == Covering::Plate ? Darker(L.armour, 0.1) : Hex(0x3A2A1E);
    const bool bareFeet = BareBody(L) || L.covering == Covering::Rags;

    // True for guarding (80) and casting (58). The flag decides which of two functions draws the
    // shield, so it is drawn in one place and not twice.
    const bool shieldFront = P.shB > 50;
    // Filled by position, so this list must follow the field order of HumanoidFrame. Many
    // neighbours share the type V, and two swapped joints would still compile.
    return {L,     P,      B,       frame, lean,  tdir, n,     footH,    hip,        neck,  shoulderBase,
            shF,   shB,    head,    elB,   handB, elF,  handF, hipBp,    hipFp,      kneeB, ankleB,
            kneeF, ankleF, casting, upper, lower, legs, boots, bareFeet, shieldFront};
}

// Around and behind everything: the glow, the cape, the far wing, the tail.
void HumanoidBack(cairo_t* cr, const HumanoidFrame& H) {
    const FighterLook& L = H.L;
    const HPose& P = H.P;
    const HBuild& B = H.B;
    const int frame = H.frame;
    const V tdir = H.tdir;
    const V hip = H.hip;
    const V shoulderBase = H.shoulderBase;
    const V shF = H.shF;
    const V shB = H.shB;
    const bool casting = H.casting;
    if (L.aura || casting) {
        const V mid = hip + tdir * (B.torso * 0.4);
        // Casting overrides the steady aura with a wider, stronger glow: 95 against 80.75, and
        // 0.28 against 0.16. It appears even on a look that has no aura.
        FxGlow(cr, mid.x, mid.y, 95 * (casting ? 1.0 : 0.85), L.magic, casting ? 0.28 : 0.16);
    }

    // Behind everything: cape, far wing, tail.
    if (L.cape) {
        // Running and hurt frames blow the cape furthest. The hem's back corner sits 26 + 2 * sway
        // behind the hip, so 58 there, 46 in the strike and 26 at rest.
        const double sway = (frame == 6 || frame == 2) ? 16 : (frame == 4 ? 10 : 0);
        MoveTo(cr, shB + V{2, -2});
        CurveTo(cr, shB + V{-18 - sway, 30}, hip + V{-30 - sway * 1.6, 30}, hip + V{-26 - sway * 2, 58});
        LineTo(cr, hip + V{4, 50});
        CurveTo(cr, hip + V{2, 20}, shF + V{6, 20}, shF + V{4, 0});
        cairo_close_path(cr);
        // Both conditions, a strong red in the trim and an aura, are needed for the crimson cape;
        // otherwise it is a darker shade of the cloth.
        ShadePath(cr, L.trim.r > 0.7 && L.aura ? Hex(0x7A1020) : Darker(L.cloth, 0.15), shB, hip + V{-20, 50},
                  0.1);
    }
    // One call serves both kinds of wing. The size choice reads look.scale, which FitFighter may
    // have lowered.
    if (L.batWings || L.featherWings)
        Wing(cr, L, shoulderBase + V{-9, 6}, P.wing, L.scale < 0.85 ? 0.85 : 1.05, 0.15);
    if (L.tail) DemonTail(cr, L, hip + V{-4, 4}, P.tail, 0.05);
}

// The far arm, and its shield when it is not held up in front.
void HumanoidFarArm(cairo_t* cr, const HumanoidFrame& H) {
    const FighterLook& L = H.L;
    const HPose& P = H.P;
    const HBuild& B = H.B;
    const V shB = H.shB;
    const V elB = H.elB;
    const V handB = H.handB;
    const Rgb upper = H.upper;
    const Rgb lower = H.lower;
    const bool shieldFront = H.shieldFront;
    const double far = kFarSide;
    if (L.skeleton) {
        Tube(cr, shB, elB, B.armW, Hex(0xE6DEC8), far);
        Tube(cr, elB, handB, B.armW * 0.9, Hex(0xE6DEC8), far);
        // Drawn after both bones, so the elbow joint covers the place where they meet.
        Ball(cr, elB, B.armW * 0.6, Hex(0xE6DEC8), far);
    } else {
        Tube(cr, shB, elB, B.armW, upper, far);
        Tube(cr, elB, handB, B.armW * 0.9, lower, far);
        Ball(cr, handB, B.armW * 0.55, L.covering == Covering::Plate ? L.armour : L.skin, far);
    }
    // Claws belong on both hands. The far set is drawn here along the forearm's angle; the near
    // set comes with the near arm in HumanoidFront.
    if (L.weapon == Weapon::Claws) DrawWeapon(cr, L, handB, P.shB + P.elB, false);
    if (!shieldFront) DrawShield(cr, L, handB, far);
}

// The legs (the far one, then the near one), a ghost's wisp in their place, a robe over them.
void HumanoidLegs(cairo_t* cr, const HumanoidFrame& H) {
    const FighterLook& L = H.L;
    const HBuild& B = H.B;
    const int frame = H.frame;
    const V n = H.n;
    const double footH = H.footH;
    const V hip = H.hip;
    const V hipBp = H.hipBp;
    const V hipFp = H.hipFp;
    const V kneeB = H.kneeB;
    const V ankleB = H.ankleB;
    const V kneeF = H.kneeF;
    const V ankleF = H.ankleF;
    const Rgb legs = H.legs;
    const Rgb boots = H.boots;
    const bool bareFeet = H.bareFeet;
    const double far = kFarSide;
    // Paints one leg from hip to foot, or nothing for a ghost. Bare feet carry the leg colour down
    // the shin, while shod ones switch to the boot colour at the knee. Toe claws go to fur, stone
    // and scales, but not to rags.
    auto leg = [&](V hp, V knee, V ankle, double shade) {
        if (L.ghost) return;
        if (L.skeleton) {
            Tube(cr, hp, knee, B.legW, Hex(0xE6DEC8), shade);
            Tube(cr, knee, ankle, B.legW * 0.9, Hex(0xE6DEC8), shade);
            Ball(cr, knee, B.legW * 0.6, Hex(0xE6DEC8), shade);
            Foot(cr, ankle, B.legW * 0.9, Hex(0xE6DEC8), shade, false);
            return;
        }
        Tube(cr, hp, knee, B.legW * 1.08, legs, shade);
        Tube(cr, knee, ankle, B.legW * 0.92, bareFeet ? legs : boots, shade);
        if (L.covering == Covering::Plate) Ball(cr, knee, B.legW * 0.55, L.armour, shade);
        Foot(cr, ankle, B.legW * 0.75, bareFeet ? L.skin : boots, shade,
             bareFeet && L.covering != Covering::Rags);
    };
    leg(hipBp, kneeB, ankleB, far);
    // Under a robe only the far leg is painted, and the robe then covers most of it.
    if (!L.robe) leg(hipFp, kneeF, ankleF, 0);

    // The wisp of a ghost, in place of legs.
    if (L.ghost) {
        // Gives -6, 0 or 6 in turn, so the tip of the wisp swings from side to side as the frames
        // advance.
        const double wave = (frame % 3) * 6.0 - 6;
        MoveTo(cr, hip + n * (B.hipW * 0.7));
        CurveTo(cr, hip + V{18, 30}, hip + V{-6 + wave, 52}, hip + V{-34 + wave, 70});
        CurveTo(cr, hip + V{-18, 46}, hip + V{-34, 26}, hip - n * (B.hipW * 0.7));
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(hip.x, hip.y, hip.x - 20, hip.y + 70);
        // Same colour at both stops with alpha falling from 1 to 0, so the wisp fades out
        // downwards instead of changing hue.
        cairo_pattern_add_color_stop_rgba(g, 0, L.cloth.r, L.cloth.g, L.cloth.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, L.cloth.r, L.cloth.g, L.cloth.b, 0);
        FillWith(cr, g);
    }

    // A robe over the legs.
    if (L.robe) {
        // The hem hangs above the ground, about 7.9 units for a foot height of 6.05, leaving a
        // foot in view.
        const double hem = -footH * 1.3;
        // The outermost ankles set the hem's ends, whichever leg is in front, so the robe widens
        // with the stride.
        const V backHem{std::min(ankleB.x, ankleF.x) - 10, hem};
        const V frontHem{std::max(ankleB.x, ankleF.x) + 12, hem};
        MoveTo(cr, hip - n * (B.hipW * 0.62));
        CurveTo(cr, hip - n * (B.hipW * 0.7) + V{-4, 20}, backHem + V{-2, -20}, backHem);
        // The control points lie about a third and two thirds of the way along the hem; nudging
        // one down by 4 and the other up by 3 turns the straight line into a shallow wave.
        CurveTo(cr, backHem * 0.66 + frontHem * 0.34 + V{0, 4}, backHem * 0.34 + frontHem * 0.66 + V{0, -3},
                frontHem);
        CurveTo(cr, frontHem + V{-2, -22}, hip + n * (B.hipW * 0.7) + V{6, 18}, hip + n * (B.hipW * 0.62));
        cairo_close_path(cr);
        ShadePath(cr, L.cloth, hip + V{-20, 0}, frontHem, 0.05);
        MoveTo(cr, backHem + V{2, -1});
        LineTo(cr, frontHem + V{-2, -1});
        SetRgb(cr, L.trim);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
}

// Paints either a bare ribcage or a filled body, then the marks of its covering. Points are built
// from hip, neck and shoulders along tdir and n, so the details lean with the body. It runs after
// the legs, to cover their tops, and before the near arm.
void HumanoidTorso(cairo_t* cr, const HumanoidFrame& H) {
    const FighterLook& L = H.L;
    const HBuild& B = H.B;
    const V tdir = H.tdir;
    const V n = H.n;
    const V hip = H.hip;
    const V neck = H.neck;
    const V shF = H.shF;
    const V shB = H.shB;
    if (L.skeleton) {
        Tube(cr, hip, neck, 5, Hex(0xD8CFB8));
        for (int k = 0; k < 4; ++k) {
            // Four ribs, 8.5 apart from 9 below the neck, narrowing downwards from 13 to 8.5. They
            // curve only towards the front, as the figure is seen from the side.
            const V s = neck - tdir * (9.0 + 8.5 * k);
            const double w = 13.0 - k * 1.5;
            MoveTo(cr, s);
            CurveTo(cr, s + n * (w * 0.8) - tdir * 2, s + n * w - tdir * 8, s + n * (w * 0.5) - tdir * 10);
            SetRgb(cr, Hex(0xE6DEC8));
            cairo_set_line_width(cr, 3.2);
            cairo_stroke(cr);
        }
        Diamond(cr, hip.x, hip.y, 11, 6);
        ShadePath(cr, Hex(0xE6DEC8), hip + V{-10, -6}, hip + V{10, 6});
        if (L.covering == Covering::Plate || L.covering == Covering::Rags) {
            // Remnants of armour or a tattered tunic over the ribs.
            MoveTo(cr, neck - n * 10);
            LineTo(cr, neck + n * 12);
            LineTo(cr, hip + n * 10 - tdir * 4 + V{0, 10});
            LineTo(cr, hip + V{2, 4});
            LineTo(cr, hip - n * 9 + V{0, 14});
            cairo_close_path(cr);
            ShadePath(cr, L.covering == Covering::Plate ? L.armour : L.cloth, neck - n * 10, hip + n * 10,
                      0.1);
        }
    } else {
        // Half widths, because the outline is measured outwards from the middle of the body.
        const double sw = B.shoulderW * 0.5, hw = B.hipW * 0.5;
        // The outline climbs the back from the hip, crosses the shoulders at the neck and comes
        // down the front; closing it draws the waist. The front bulges more than the back, with
        // control points at 1.25 and 1.05 of the half hip width.
        MoveTo(cr, hip - n * hw);
        CurveTo(cr, hip - n * (hw * 1.05) + tdir * (B.torso * 0.4), shB - n * (sw * 0.8) - tdir * 8,
                shB - n * (sw * 0.45) + tdir * 3);
        CurveTo(cr, neck - n * 4 + tdir * 4, neck + n * 6 + tdir * 4, shF + n * (sw * 0.55) + tdir * 1);
        CurveTo(cr, shF + n * (sw * 1.05) - tdir * 10, hip + n * (hw * 1.25) + tdir * (B.torso * 0.5),
                hip + n * hw);
        cairo_close_path(cr);
        ShadePath(cr, TorsoColour(L), shB - n * sw, hip + n * hw);
        if (L.covering == Covering::Plate) {
            // Breastplate ridge and a pauldron.
            MoveTo(cr, neck + n * 4 - tdir * 6);
            CurveTo(cr, neck + n * 14 - tdir * 18, hip + n * 12 + tdir * 16, hip + n * 6 + tdir * 6);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else if (L.covering == Covering::Fur) {
            for (int k = 0; k < 5; ++k) {
                // Tufts climb the body in steps of 8, and every second one is shifted 3 forward so
                // that they don't form a straight row.
                const V s = hip + tdir * (8.0 + k * 8) + n * (hw * 0.6 + (k % 2) * 3);
                MoveTo(cr, s);
                LineTo(cr, s + n * 5 + tdir * 3);
                SetRgb(cr, Darker(L.skin, 0.35));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
        } else if (L.covering == Covering::Scales || L.covering == Covering::Stone) {
            // Seeded from the look rather than the frame, so the marks keep their places on the
            // body from one frame to the next. Stone draws extra numbers for each crack, so its
            // marks spread differently from scales with the same seed.
            Random rng(L.seed * 7 + 3);
            for (int k = 0; k < 9; ++k) {
                const V s = hip + tdir * rng.Range(6, B.torso - 6) + n * rng.Range(-hw * 0.6, hw * 0.8);
                if (L.covering == Covering::Scales) {
                    // With y growing downwards, the arc from 0 to pi is the lower half of the
                    // circle, which reads as the edge of a scale.
                    cairo_arc(cr, s.x, s.y, 2.4, 0, M_PI);
                } else {
                    MoveTo(cr, s);
                    LineTo(cr, s + V{rng.Range(-5, 5), rng.Range(3, 7)});
                }
                SetRgb(cr, Darker(L.skin, 0.4));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
        }
        // Belt.
        if (!L.ghost && !BareBody(L)) {
            MoveTo(cr, hip - n * (hw * 1.02) + tdir * 6);
            LineTo(cr, hip + n * (hw * 1.15) + tdir * 6);
            SetRgb(cr, L.covering == Covering::Robe ? L.trim : Hex(0x2E2014));
            cairo_set_line_width(cr, 4.2);
            cairo_stroke(cr);
            const V buckle = hip + n * (hw * 0.9) + tdir * 6;
            RoundedRect(cr, buckle.x - 2.6, buckle.y - 2.6, 5.2, 5.2, 1);
            SetRgb(cr, L.trim);
            cairo_fill(cr);
        }
        if (L.covering == Covering::Rags) {
            for (int k = 0; k < 4; ++k) {
                // Four tatters across the waist, at -1, -0.4, 0.2 and 0.8 of the half width,
                // hanging 12 and 17 units by turns.
                const V s = hip - n * (hw - k * hw * 0.6);
                MoveTo(cr, s);
                LineTo(cr, s + V{2, 12.0 + (k % 2) * 5});
                LineTo(cr, s + n * 5);
                cairo_close_path(cr);
                SetRgb(cr, Darker(L.cloth, 0.1));
                cairo_fill(cr);
            }
        }
    }
}

// The head, then the near arm with its weapon, and the light of a spell.
void HumanoidFront(cairo_t* cr, const HumanoidFrame& H) {
    const FighterLook& L = H.L;
    const HPose& P = H.P;
    const HBuild& B = H.B;
    const double lean = H.lean;
    const V shF = H.shF;
    const V head = H.head;
    const V handB = H.handB;
    const V elF = H.elF;
    const V handF = H.handF;
    const bool casting = H.casting;
    const Rgb upper = H.upper;
    const Rgb lower = H.lower;
    const bool shieldFront = H.shieldFront;
    // The head is drawn in its own rotated space. The state has to be restored before the arm,
    // whose joints are in figure space.
    cairo_save(cr);
    cairo_translate(cr, head.x, head.y);
    // The head follows only half of the body's lean. In the hurt pose without hunch that is -12 -
    // 26 = -38 degrees, tipping it backwards.
    cairo_rotate(cr, (lean * 0.5 + P.head) * kDeg);
    DrawHead(cr, L, B.headR, P.jaw);
    cairo_restore(cr);

    // A raised shield comes after the head and torso, so it covers them, but before the near arm.
    // It is lit almost fully, at 0.08 instead of the far arm's 0.32.
    if (shieldFront) DrawShield(cr, L, handB + V{6, 0}, 0.08);
    // Long shafts go under the arm and hand, so the hand appears to hold them. Other weapons are
    // drawn after the arm and lie over it.
    const bool weaponBehindHand = L.weapon == Weapon::Staff || L.weapon == Weapon::Spear ||
                                  L.weapon == Weapon::Trident || L.weapon == Weapon::Scythe;
    if (weaponBehindHand) DrawWeapon(cr, L, handF, P.weapon, casting);
    if (L.covering == Covering::Plate && !L.skeleton) Ball(cr, shF, B.armW * 0.95, L.armour);
    if (L.skeleton) {
        Tube(cr, shF, elF, B.armW, Hex(0xE6DEC8));
        Tube(cr, elF, handF, B.armW * 0.9, Hex(0xE6DEC8));
        Ball(cr, elF, B.armW * 0.6, Hex(0xE6DEC8));
        Ball(cr, handF, B.armW * 0.7, Hex(0xE6DEC8));
    } else {
        Tube(cr, shF, elF, B.armW, upper);
        Tube(cr, elF, handF, B.armW * 0.9, lower);
        Ball(cr, handF, B.armW * 0.58, L.covering == Covering::Plate ? L.armour : L.skin);
    }
    if (!weaponBehindHand) DrawWeapon(cr, L, handF, P.weapon, casting);
    if (L.weapon != Weapon::Claws && L.weapon != Weapon::None) {
        // The fingers close over the grip.
        Ball(cr, handF, B.armW * 0.45, L.covering == Covering::Plate ? L.armour : L.skin);
    }
    if (casting) {
        // The light sits 50 units along a staff from the near hand. Without a staff it floats 8
        // units beyond the far hand, which the casting pose stretches forward.
        const V orb =
            (L.weapon == Weapon::Staff) ? handF + Down(P.weapon) * 50 : handB + Down(P.shB + P.elB) * 8;
        FxGlow(cr, orb.x, orb.y, 30, L.magic, 0.85);
        Star(cr, orb.x, orb.y, 13, 4, 4, 0.3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    }
}

} // namespace

// Calls the painters from back to front; each relies on the ones before it having been drawn, so
// their order is the depth order. The frame must be within the pose table, which DrawFighter
// ensures by clamping.
void DrawHumanoid(cairo_t* cr, const FighterLook& L, int frame) {
    const HumanoidFrame H = PoseHumanoid(L, frame);
    // A ghost is first painted opaque into a group and then faded as a whole. Fading each shape by
    // itself would let overlapping limbs show through one another. The push and the pop below must
    // stay paired under the same condition.
    if (L.ghost) cairo_push_group(cr);
    HumanoidBack(cr, H);
    HumanoidFarArm(cr, H);
    HumanoidLegs(cr, H);
    HumanoidTorso(cr, H);
    HumanoidFront(cr, H);
    if (L.ghost) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.8);
    }
}

} // namespace parts

using namespace parts;

namespace {

// The figure of its rig, at the current origin of `cr`.
void DrawRig(cairo_t* cr, const FighterLook& look, int frame) {
    // Each rig draws about the same origin, with the ground at y = 0, so callers need not know
    // which one they get.
    switch (look.rig) {
    case Rig::Humanoid:
        DrawHumanoid(cr, look, frame);
        break;
    case Rig::Beast:
        DrawBeast(cr, look, frame);
        break;
    case Rig::Crawler:
        DrawCrawler(cr, look, frame);
        break;
    case Rig::Serpent:
        DrawSerpent(cr, look, frame);
        break;
    }
}

} // namespace

// Draws one frame into the tile at the context's current origin and restores the context
// afterwards.
void DrawFighter(cairo_t* cr, const FighterLook& look, int frame, bool effects) {
    // Frames out of range show the nearest end of the table: -1 draws frame 0, and too large a
    // number draws the last one.
    frame = std::clamp(frame, 0, kFighterFrames - 1);
    g_effects = effects;
    cairo_save(cr);
    // The clip is set in tile coordinates, before the figure's own translation and scale, so that
    // nothing spills into the neighbouring tile of a strip.
    cairo_rectangle(cr, 0, 0, kFighterTile, kFighterTile);
    cairo_clip(cr);
    // Applied before the scale, so offsetX counts tile pixels rather than figure units; FitFighter
    // computes it on that basis.
    cairo_translate(cr, kFighterTile / 2.0 + look.offsetX, kFighterGround);
    cairo_scale(cr, look.scale, look.scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DrawRig(cr, look, frame);
    cairo_restore(cr);
    // Set to true whatever the argument was, so a drawing without effects doesn't affect the next
    // one.
    g_effects = true;
}

// Returns an adjusted copy of the look. A single scale and offset come from the combined bounds of
// all frames; fitting each frame separately would make the figure change size and jump during an
// animation.
FighterLook FitFighter(FighterLook look) {
    look.offsetX = 0;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (int f = 0; f < kFighterFrames; ++f) {
        // A null extents pointer makes the recording surface unbounded, so even parts that reach
        // far outside a tile are measured.
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* cr = cairo_create(rec);
        // Measured on an unclipped canvas: the figure's own origin, ground at 0.
        g_effects = false;
        // Measuring at the look's present scale puts the extents in tile pixels, ready to compare
        // with the room available.
        cairo_scale(cr, look.scale, look.scale);
        DrawRig(cr, look, f);
        g_effects = true;
        cairo_destroy(cr);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        cairo_surface_destroy(rec);
        // A frame without ink adds nothing to the bounds. Context and surface are already released
        // at this point, so skipping ahead leaks nothing.
        if (w <= 0 || h <= 0) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    // Still at the starting values when no frame had ink; the look goes back with its scale
    // unchanged and no offset.
    if (right <= left) return look;
    // Room: 4 pixels at the sides, 10 at the top, the ground line at the bottom.
    const double roomW = kFighterTile - 8, roomH = kFighterGround - 10;
    // Height is counted from the ground line up, as the ground stays fixed in the tile. The floor
    // of 1 keeps the division below from meeting zero or a negative height.
    const double above = std::max(1.0, -top), wide = right - left;
    // The tighter of width and height wins, and the 1.0 means that a figure is only ever shrunk,
    // never enlarged.
    const double k = std::min({1.0, roomW / wide, roomH / above});
    look.scale *= k;
    // Brings the middle of the bounds to the tile's centre, multiplied by k because the bounds
    // were measured before shrinking. With bounds from -60 to 40 and k = 0.5, the middle at -10
    // becomes -5 and the offset is 5.
    look.offsetX = -(left + right) / 2 * k;
    return look;
}

// Frame f fills the tile starting at x = f * kFighterTile. The look is drawn as given; it is not
// fitted here.
Image FighterStrip(const FighterLook& look) {
    Canvas canvas(kFighterTile * kFighterFrames, kFighterTile);
    for (int f = 0; f < kFighterFrames; ++f) {
        // Saving and restoring around each tile keeps the translations from adding up.
        cairo_save(canvas.cr());
        cairo_translate(canvas.cr(), f * kFighterTile, 0);
        DrawFighter(canvas.cr(), look, f);
        cairo_restore(canvas.cr());
    }
    return canvas.ToImage();
}

} // namespace gfx

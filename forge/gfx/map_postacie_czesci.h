#pragma once
// What the map figures are drawn from (an aura, outlines, lit bodies, what a figure holds, heads)
// and the drawing of each build of figure.
#include "forge/gfx/map_wyglad.h"
#include "forge/kit/canvas.h"

namespace mapgfx::postacie {
using namespace kit;

void Aura(Canvas& c, double cx, double cy, double r, Rgb moc);
void Outline(Canvas& c, double width = 0.9, double alpha = 0.55);
// Fill with lit shading and a dark rim that keeps the figure readable on any ground.
void Body(Canvas& c, double cx, double cy, double r, Rgb colour);
void Weapon(Canvas& c, Bron bron, double hx, double hy, double s, bool special, const Wyglad& w);
void Head(Canvas& c, const Wyglad& w, double cx, double cy, double s, bool special);
// A long weapon or tool carried over the shoulder rather than held forward.
void WeaponOverShoulder(Canvas& c, Bron bron, double hx, double hy, double s, bool special, const Wyglad& w);
void TowerShield(Canvas& c, const Wyglad& w, double sx, double sy, double s, bool special);
// The marks of a trade (map_wyglad.h's Znak): those worn on the body, drawn over it before the
// head, and those worn on the head, drawn after it.
void MarkOnBody(Canvas& c, const Wyglad& w, double cx, double cy, double s);
void MarkOnHead(Canvas& c, const Wyglad& w, double cx, double cy, double s, int frame);

void DrawHuman(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawBeast(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawSpider(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawScorpion(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawSnake(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawWinged(Canvas& c, const Wyglad& w, int frame, bool special, bool dragon);
void DrawSlime(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawCrab(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawElemental(Canvas& c, const Wyglad& w, int frame, bool special);
void DrawGhost(Canvas& c, const Wyglad& w, int frame, bool special);

} // namespace mapgfx::postacie

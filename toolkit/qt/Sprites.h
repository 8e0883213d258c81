#pragma once
// Shapes drawn with the painter, and the particles' circles, drawn once into
// small images and copied after that.
#include <QPainter>

#include "toolkit/Controls.h"

namespace tk::view {

// A shape drawn straight with the painter: the border lies inside the shape's box,
// borderPx wide when given, else the shape's width at the scale.
void drawShape(QPainter& p, const Shape& s, const QRectF& r, double k, double borderPx = -1);

// How far a particle's drawing may reach outside its box, in pixels.
double circleReach(const Shape& s, double width);

// A circle of box `box` at k pixels a twip, made legible and copied from its
// image at dpr device pixels a pixel.
void drawCircleSprite(QPainter& p, const Shape& s, const QRectF& box, double k, double dpr);

}  // namespace tk::view

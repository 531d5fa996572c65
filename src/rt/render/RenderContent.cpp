/*
 * Measures how far a matrix stretches each unit axis and returns the longer length, so rotation
 * alone leaves it at 1.
 */
#include "rt/render/RenderContent.h"

#include <algorithm>
#include <cmath>

namespace rt {

double matrixScale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

}  // namespace rt

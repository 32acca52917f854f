#pragma once

#include <QSize>

namespace qm {

// The picture size rule: a picture w × h brought to a target width W is W wide and
// ⌊s × h⌋ high, where s = W / w kept to 11 decimal places (rounded half up). The
// arithmetic is exact decimal arithmetic, so 0.29 × 100 is 29, never 28.99999…
// Narrower pictures are enlarged. A height that would be 0 (a very thin strip) is 1.
// An empty source or a width below 1 gives an invalid size.
QSize widthScaledSize(QSize source, int targetWidth);

} // namespace qm

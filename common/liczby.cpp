/*
 * Clamps before printing, so three digits and the terminator fill the buffer exactly: 7 gives
 * "007".
 */
#include "common/liczby.h"

#include <algorithm>
#include <cstdio>

std::string TrzyCyfry(int n) {
    char text[4];
    std::snprintf(text, sizeof text, "%03d", std::clamp(n, 0, 999));
    return text;
}

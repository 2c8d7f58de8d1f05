/*
 * Splits a text held in memory into lines in one pass, dropping the line ends.
 */
#include "common/linie_tekstu.h"

#include <utility>

std::vector<std::string> LinieTekstu(std::span<const std::uint8_t> plik) {
    std::vector<std::string> linie;
    std::string linia;
    for (std::size_t i = 0; i < plik.size(); ++i) {
        const char z = static_cast<char>(plik[i]);
        if (z == '\n') {
            linie.push_back(std::move(linia));
            // A moved-from string has unspecified contents, so it is emptied before reuse.
            linia.clear();
        } else if (z == '\r' && i + 1 < plik.size() && plik[i + 1] == '\n') {
            continue;
        } else {
            linia.push_back(z);
        }
    }
    if (!linia.empty()) linie.push_back(std::move(linia));
    return linie;
}

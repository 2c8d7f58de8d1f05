#pragma once
// The game's texts (.tpp, code page 1250) are read line by line.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The lines of a .tpp text: lines end with CR LF or a lone LF; a last line without an end counts.
std::vector<std::string> LinieTekstu(std::span<const std::uint8_t> plik);

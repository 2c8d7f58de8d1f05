#pragma once
#include <string>

// A number as exactly three decimal digits, "000".."999"; above 999 "999", below 0 "000".
std::string TrzyCyfry(int n);

/*
 * Defines the one settings object that the header's reference names are bound to.
 */
#include "common/srodowisko.h"

TSrodowisko Srodowisko;

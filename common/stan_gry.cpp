/*
 * Defines the one game state; reset assigns in place, so the header's references stay bound.
 */
#include "common/stan_gry.h"

TStanGry StanGry;

#pragma once
// The linked soak: two games over loopback, the host and the client, each a process of its own
// with its own game folder, both driven by random input.
#include <string>

// Writes the Ustaw.dat of one half into its game folder: the host, or the client of 127.0.0.1.
void PrzygotujPolaczenie(const std::string& folder, bool host);

// Starts this program twice (`--role host`, then `--role klient`, with the other options as
// given) and waits for both; the worse exit status of the two is returned.
int GrajPolaczone(const char* program, int argc, char** argv);

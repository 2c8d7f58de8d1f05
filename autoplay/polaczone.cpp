/*
 * Runs one program as two child processes that differ only in the role added to their arguments,
 * then waits for both and folds their results into one exit status.
 */
#include "autoplay/polaczone.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "persistence/ustawienia.h"

extern char** environ;

void PrzygotujPolaczenie(const std::string& folder, bool host) {
    TUstawienia u = TUstawienia::Domyslne(TUstawienia::Program::Gra);
    u.TrybSieci = host ? TRolaSieci::Gospodarz : TRolaSieci::Klient;
    u.UstawAdres("127.0.0.1");
    ZapiszUstawienia(folder + "/Ustaw.dat", u);
}

namespace {

pid_t Uruchom(const char* program, int argc, char** argv, const char* rola) {
    std::vector<std::string> slowa;
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]) != "--link") slowa.emplace_back(argv[i]);
    slowa.emplace_back("--role");
    slowa.emplace_back(rola);
    // These pointers lead into `slowa`, so they are taken only once it is complete: a later append
    // could move the strings. The null entry ends the list for posix_spawn.
    std::vector<char*> args;
    for (std::string& s : slowa)
        args.push_back(s.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program, nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

// A failed start (-1) gives 2 before waitpid, which would take -1 as any child. Death by signal 9
// gives 137.
int Status(pid_t pid) {
    int s = 0;
    if (pid < 0 || waitpid(pid, &s, 0) < 0) return 2;
    if (WIFSIGNALED(s)) {
        std::cerr << "autoplay: a linked game died of signal " << WTERMSIG(s) << "\n";
        return 128 + WTERMSIG(s);
    }
    return WIFEXITED(s) ? WEXITSTATUS(s) : 2;
}

} // namespace

int GrajPolaczone(const char* program, int argc, char** argv) {
    const pid_t host = Uruchom(program, argc, argv, "host");
    ::usleep(300'000); // the host listens before the client knocks
    const pid_t klient = Uruchom(program, argc, argv, "klient");
    // Both are reaped even if the first failed; 0 and 137 return 137.
    const int a = Status(host), b = Status(klient);
    return std::max(a, b);
}

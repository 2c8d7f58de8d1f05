#pragma once
// Joins the subsystems that read each other's state through links (the character rules, the save
// slots): which fight runs, which adventure, which region, the hero's route, the quests in a save.
void PodlaczLacza();

// What ResetujCalyStan does with the links (the TLacza… hooks) once the state is back.
enum class Lacza {
    Podlaczone, // joined again, as the running game has them
    Puste,      // left empty: a layer's tests run without the layers above it
};

// Every subsystem's state and the class table back to the program-start values, the links joined
// again or left empty. Every test fixture starts from it, so that no test depends on another.
void ResetujCalyStan(Lacza lacza = Lacza::Podlaczone);

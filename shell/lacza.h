#pragma once
// Joins the subsystems that read each other's state through links (the character rules, the save
// slots): which fight runs, which adventure, which region, the hero's route, the quests in a save.
void PodlaczLacza();

// Every subsystem's state and the class table back to the program-start values, and the links
// joined again (tests call it before each case).
void ResetujCalyStan();

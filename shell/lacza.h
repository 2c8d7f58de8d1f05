#pragma once
// Joins the subsystems that read each other's state through links (the character rules, the save
// slots): which fight runs, which adventure, which region, the hero's route, the quests in a save.
void PodlaczLacza();

#pragma once
// Wires crafting's, the run reset's and the save's hooks to the tasks and blueprints. Call once per App, after it is
// created (creating an App empties every hook). The task manager fills its own hooks while it lives.
namespace cb {

void InstallGoalsHooks();
// The save's view of tasks and blueprints (part of InstallGoalsHooks).
void InstallGoalsSaveSections();

}  // namespace cb

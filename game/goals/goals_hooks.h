#pragma once
// Wires crafting's and the run reset's hooks to the blueprints. Call once per App, after it is
// created (creating an App empties every hook). The task manager fills its own hooks while it lives.
namespace cb {

void InstallGoalsHooks();

}  // namespace cb

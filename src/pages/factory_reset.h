#pragma once
// ZOUT on the software information page: the unit leaves the factory as it
// should reach the shop. The contrast reading is kept, Demo Mode is ended
// while the settings are cleared (settings items 0..111 and every layout
// group), then the Demo Mode flag is set, the store is written to its file
// and the unit powers off. Every later start therefore runs Demo Mode and
// its start-up reset until the first real use clears the flag.

void FactoryResetAndPowerOff();

#pragma once

// Becomes readable when a second instance has asked this one to come forward. -1 until ClaimSingleInstance succeeds.
int InstanceSignalDescriptor();

// Takes the requests that have come, so that the descriptor is quiet again.
void DrainInstanceSignal();

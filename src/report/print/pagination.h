#pragma once

// Computes the current document's page breaks for the printer in force.
void Repaginate();

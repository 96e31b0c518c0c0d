#pragma once

// Computes the current document's page breaks for the printer in force.
void Repaginate();

// Asks for the page breaks to be computed in the background, which report design refuses, or takes that back.
enum class Repagination { kRequest, kCancel };
void SetRepagination(Repagination wish);

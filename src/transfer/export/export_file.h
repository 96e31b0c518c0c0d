#pragma once

// The export commands. The save-changes gate has been passed before each.

void ExportCurrentDocument();
void ExportEntireFile();
void ExportTaggedDocument();

// Asks for a multiple search request, and exports what it selects.
void ExportSelectedDocuments();

// Asks for a saved report, and exports its output.
void ExportReport();

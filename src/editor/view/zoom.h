#pragma once

inline int nZoomPercent = 100;

// Scales the view of all documents, and repaints them.
void SetZoom(int percent);

void ZoomIn();
void ZoomOut();
void RunZoomDialog();

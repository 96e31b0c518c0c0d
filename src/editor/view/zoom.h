/*
 * Declares the zoom commands and the percentage shared by all documents.
 */
#pragma once

inline int nZoomPercent = 100;

void ZoomIn();
void ZoomOut();
void RunZoomDialog();

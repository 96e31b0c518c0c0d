// Empty bodies for the routines of features that are still to be built. Their commands stay greyed.

// ---- Pack, Convert, Recover and the word index

// ---- Search dialogs

// ---- Reports and printing

// ---- Import and export

// ---- Links, bookmarks, objects, OCR and the dialler

// ---- Spelling

// ---- Help

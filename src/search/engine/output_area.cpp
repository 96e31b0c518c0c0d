/*
 * Lends out the shared output's own rows, which its Clear empties.
 */
#include "search/engine/output_area.h"

#include "search/engine/output.h"

const std::vector<std::string>& OutputAreaRows() { return search::requestOutput.rows(); }

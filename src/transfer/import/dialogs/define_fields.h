#pragma once

#include "transfer/import/field_table.h"

// Define Fields: lets the user name and order the columns. False when cancelled; else the named ones, at least one,
// remain.
bool RunDefineFields(FieldTable& fields);

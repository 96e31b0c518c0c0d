#pragma once

// Each replaces the selection by today's date, the time or the weekday, in the formats of the current file.
void StampDate();
void StampTime();
void StampWeekday();

// The stamp button: what the "Stamp button type" setting names.
void StampByButtonType();

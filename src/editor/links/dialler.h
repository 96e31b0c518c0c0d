#pragma once

// The Dial Phone Number command: dials the selected text, or says why that is no phone number.
void DialSelectedNumber();

#pragma once

// Asks for a prefix and has the modem dial the selected text, or says why that is no phone number.
void DialPhoneNumber();

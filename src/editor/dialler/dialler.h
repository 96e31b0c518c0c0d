#pragma once

// Says why the selected text is no phone number, or asks for a prefix and has the modem dial it. A selection that is
// empty or too long is refused before the prefix is asked for.
void DialPhoneNumber();

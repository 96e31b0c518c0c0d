#pragma once

// The program's one exception: a failure that has already been reported returns to the main loop with it. It never
// passes through the toolkit; when raised under a call from there, the layer holds it and raises it again from the
// next call that takes a message.
struct Unwind {
    enum Code { kAbandonDocument = -1, kPackFile = -2 };
    Code code;
};

#ifndef PLUGIN_CEECALLBACKERROR_H
#define PLUGIN_CEECALLBACKERROR_H

class CEEvqxDll;

// Called from the catch-all of an event callback, after the event wrappers are gone: an error
// must not unwind into the library's own frames. Writes the error's description (or
// "Unhandled Exception") and a newline to COLcerr and returns the error to the library as one of
// its error objects, so the engine sees the event fail; returns null when no error object can be
// made. Nothing escapes.
void* CEEcallbackError(CEEvqxDll& dll) noexcept;

#endif

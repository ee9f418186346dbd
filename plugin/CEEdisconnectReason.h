#ifndef PLUGIN_CEEDISCONNECTREASON_H
#define PLUGIN_CEEDISCONNECTREASON_H

#include "COL/COLstring.h"

class CEEvqxDll;

// Why a plugin's connection ended: a value holding one reference on the library's
// disconnect-reason object for as long as it lives. An empty value holds nothing.
class CEEdisconnectReason
{
public:
   CEEdisconnectReason();
   CEEdisconnectReason(CEEvqxDll& dll, void* handle);
   CEEdisconnectReason(const CEEdisconnectReason& Orig);
   CEEdisconnectReason& operator=(const CEEdisconnectReason& Orig);
   ~CEEdisconnectReason();

   bool dueToError() const;
   bool dueToOstrel() const;
   bool dueToPlugin() const;
   // The library's text, valid while the reason lives; may be null.
   const char* description() const;

private:
   CEEvqxDll* Dll;
   void* Handle;
};

// One line, without a line break: the phrase of the first cause that holds, then "." or ": " and
// the description.
COLstring CEUformatDisconnectReason(const CEEdisconnectReason& reason);

#endif

#include "plugin/CEEdisconnectReason.h"

#include "COL/COLassert.h"
#include "COL/COLostream.h"
#include "plugin/CEEdisconnectReasonDll.h"
#include "plugin/CEEhandle.h"
#include "plugin/CEEvqxDll.h"

CEEdisconnectReason::CEEdisconnectReason() : Dll(nullptr), Handle(nullptr) {}

CEEdisconnectReason::CEEdisconnectReason(CEEvqxDll& dll, void* handle) : Dll(nullptr), Handle(nullptr)
{
   if (!handle)
      return;
   dll.disconnectReason().addRef(handle);
   Handle = handle;
   Dll = &dll;
}

CEEdisconnectReason::CEEdisconnectReason(const CEEdisconnectReason& Orig) : Dll(nullptr), Handle(nullptr)
{
   if (!Orig.Handle)
      return;
   COL_ASSERT(Orig.Dll, 55);
   Orig.Dll->disconnectReason().addRef(Orig.Handle);
   Dll = Orig.Dll;
   Handle = Orig.Handle;
}

CEEdisconnectReason& CEEdisconnectReason::operator=(const CEEdisconnectReason& Orig)
{
   if (&Orig == this)
      return *this;
   void* OldHandle = Handle;
   CEEvqxDll* OldDll = Dll;
   // The new reference is taken before the old one goes, so the same object never reaches zero.
   if (Orig.Handle)
   {
      COL_ASSERT(Orig.Dll, 72);
      Orig.Dll->disconnectReason().addRef(Orig.Handle);
   }
   Dll = Orig.Dll;
   Handle = Orig.Handle;
   if (OldHandle)
   {
      COL_ASSERT(OldDll, 81);
      OldDll->disconnectReason().release(OldHandle);
   }
   return *this;
}

CEEdisconnectReason::~CEEdisconnectReason()
{
   if (!Handle)
      return;
   COL_ASSERT(Dll, 93);
   CEEreleaseHandle(Dll->disconnectReason(), Handle);
}

bool CEEdisconnectReason::dueToError() const
{
   if (!Handle)
      return false;
   COL_ASSERT(Dll, 102);
   return Dll->disconnectReason().dueToError(Handle);
}

bool CEEdisconnectReason::dueToOstrel() const
{
   if (!Handle)
      return false;
   COL_ASSERT(Dll, 115);
   return Dll->disconnectReason().dueToOstrel(Handle);
}

bool CEEdisconnectReason::dueToPlugin() const
{
   if (!Handle)
      return false;
   COL_ASSERT(Dll, 128);
   return Dll->disconnectReason().dueToPlugin(Handle);
}

const char* CEEdisconnectReason::description() const
{
   if (!Handle)
      return nullptr;
   COL_ASSERT(Dll, 141);
   return Dll->disconnectReason().description(Handle);
}

COLstring CEUformatDisconnectReason(const CEEdisconnectReason& reason)
{
   COLstring Text;
   COLostream Stream(Text);
   COLstring Detail;
   if (COLstring(reason.description()).isEmpty())
      Detail = ".";
   else
   {
      Detail = ": ";
      Detail.append(COLstring(reason.description()));
   }
   if (reason.dueToError())
      Stream << "Disconnected due to error";
   else if (reason.dueToPlugin())
      Stream << "Plugin requested disconnection";
   else if (reason.dueToOstrel())
      Stream << "Ostrel disconnected";
   else
      Stream << "Disconnected";
   Stream << Detail;
   return Text;
}

#ifndef PLUGIN_CEEPLUGINCOMPONENT_H
#define PLUGIN_CEEPLUGINCOMPONENT_H

#include "COL/COLstring.h"
#include "plugin/CEEdisconnectReason.h"
#include "plugin/CEEhandle.h"
#include "plugin/CEEplugin.h"
#include "plugin/CEEvqxDll.h"

// The operations of a plugin component on the library's object behind Handle, through the
// function table that TableOf picks from the loaded library. Source and destination differ
// only in their table and their events; the derived class creates Handle and registers its
// callbacks.
template <class Table, const Table& (CEEvqxDll::*TableOf)() const> class CEEpluginComponent : public CEEplugin
{
public:
   // Gives back the component's reference; a library error is dropped.
   ~CEEpluginComponent() override
   {
      if (Handle)
         CEEreleaseHandle(table(), Handle);
   }
   CEEpluginComponent(const CEEpluginComponent&) = delete;
   CEEpluginComponent& operator=(const CEEpluginComponent&) = delete;

   void enableDebugLogging(const COLstring& file) override { table().enableDebugLogging(Handle, file.c_str()); }
   unsigned connectTimeout(unsigned) const override { return table().connectTimeout(Handle); }
   void setConnectTimeout(unsigned timeout) override { table().setConnectTimeout(Handle, timeout); }
   void connect(const COLstring& host, unsigned short port, const COLstring& channel) override
   {
      table().connect(Handle, host.c_str(), static_cast<unsigned>(port), channel.c_str());
   }
   void disconnect() override { table().disconnect(Handle); }
   void waitForDisconnect() const override { table().waitForDisconnect(Handle); }
   bool waitForDisconnectWithTimeout(unsigned timeout) const override
   {
      return table().waitForDisconnectWithTimeout(Handle, timeout);
   }
   CEEdisconnectReason disconnectReason() const override
   {
      return CEEdisconnectReason(*Dll, table().disconnectReason(Handle));
   }

   // The loaded library this component calls.
   CEEvqxDll& vqxDll() const { return *Dll; }

protected:
   explicit CEEpluginComponent(CEEvqxDll& dll) : Dll(&dll), Handle(nullptr) {}
   const Table& table() const { return (Dll->*TableOf)(); }

   CEEvqxDll* Dll;
   void* Handle;
};

#endif

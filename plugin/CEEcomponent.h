#ifndef PLUGIN_CEECOMPONENT_H
#define PLUGIN_CEECOMPONENT_H

// Plumbing shared by the two plugin components (source and destination), which differ only
// in their function table and their events. Internal to the binding.

#include "COL/COLerror.h"
#include "plugin/CEEcallbackError.h"
#include "plugin/CEEhandle.h"

class CEEvqxDll;

// Creates the library's component object for Listener: takes one reference, then adds the
// listener. When adding the listener fails, the reference is given back before the error
// leaves, since the component's destructor will not run.
template <class Table> void* CEEcreateComponent(const Table& table, void* Listener)
{
   void* Handle = table.create();
   table.addRef(Handle);
   try
   {
      table.addListener(Handle, Listener);
   }
   catch (COLerror&)
   {
      try
      {
         table.release(Handle);
      }
      catch (COLerror&)
      {
      }
      throw;
   }
   return Handle;
}

// Runs one event handler of the component behind Listener with wrappers of the event's
// inputs and outputs. An error raised there must not unwind through the library's frames:
// it is caught once the wrappers have released their handles (outputs first) and handed to
// the library as its error object (CEEcallbackError).
template <class Component, class Inputs, class Outputs>
void* CEEdispatchEvent(void* Listener, void* InputsHandle, void* OutputsHandle,
                       void (Component::*pHandler)(Inputs&, Outputs&))
{
   if (!Listener)
      return nullptr;
   Component& Target = *static_cast<Component*>(Listener);
   CEEvqxDll& Dll = Target.vqxDll();
   try
   {
      Inputs EventInputs(Dll, InputsHandle);
      Outputs EventOutputs(Dll, OutputsHandle);
      (Target.*pHandler)(EventInputs, EventOutputs);
   }
   catch (...)
   {
      return CEEcallbackError(Dll);
   }
   return nullptr;
}

// The disconnection event: no inputs or outputs.
template <class Component> void* CEEdispatchDisconnected(void* Listener)
{
   if (!Listener)
      return nullptr;
   Component& Target = *static_cast<Component*>(Listener);
   try
   {
      Target.onDisconnected();
   }
   catch (...)
   {
      return CEEcallbackError(Target.vqxDll());
   }
   return nullptr;
}

#endif

#ifndef PLUGIN_CEEVQX_H
#define PLUGIN_CEEVQX_H

// Callback types of the plugin client library. A callback returns an error handle (null for
// success); the library passes back the listener pointer given to ...AddListener.
extern "C"
{
   typedef void* (*VQXmessageEventCallback)(void* listener, void* inputsHandle, void* outputsHandle);
   typedef void* (*VQXdisconnectedCallback)(void* listener);
}

#endif
